/*
 * Builds the widgets that show a question, an essay item or an answer key page, each from its
 * scene value and with no link back to it. The three content makers at the end start from an empty
 * column and append labels, pictures and framed boxes from top to bottom, so the order of the
 * calls is the order on screen. Bank markup goes through richText on its way into a label, while
 * the scene's plain strings are escaped first, since the labels read their text as rich text.
 * Looks are given as role names for the style sheet to match.
 */
#include "qt/widgets/content_view.h"

#include "qt/widgets/labels.h"
#include "qt/widgets/picture_view.h"
#include "qt/widgets/rich_text.h"
#include "qt/widgets/strings.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

namespace {

    // Callers cast this widget's layout to QVBoxLayout without a check, so it must stay one.
    QWidget* column(QWidget* parent = nullptr)
    {
        auto* widget = new QWidget(parent);
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        return widget;
    }

    void addPicture(QVBoxLayout& layout, const std::optional<scene::Picture>& picture)
    {
        if (!picture)
            return;
        // The byte array copies the SVG data, so the view's bytes do not depend on the scene's
        // string.
        layout.addWidget(new PictureView(
            QByteArray(picture->svg.data(), static_cast<qsizetype>(picture->svg.size())),
            *picture));
    }

    // A framed box in the look `role` picks.
    QFrame* box(const char* role, QBoxLayout* layout)
    {
        // The frame has no parent until the caller adds it to a layout. Setting the layout also
        // moves any widgets already in it under the frame, so a caller may fill the layout before
        // or after this call.
        auto* frame = new QFrame;
        frame->setProperty("role", QString::fromLatin1(role));
        frame->setLayout(layout);
        layout->setContentsMargins(12, 10, 12, 10);
        layout->setSpacing(4);
        return frame;
    }

    // An option's letter, as wide as the widest of the five, so every option's text starts at
    // the same place.
    class LetterLabel final : public QLabel {
    public:
        explicit LetterLabel(const std::string& letter)
            : QLabel(toQString(letter))
        {
            setProperty("role", u"subheading"_s);
            setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            // With a fixed policy the hinted width is the exact width, which keeps the column of
            // letters even.
            setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        }
        QSize sizeHint() const override { return { widest(), QLabel::sizeHint().height() }; }
        QSize minimumSizeHint() const override
        {
            return { widest(), QLabel::minimumSizeHint().height() };
        }

    private:
        // Measured anew on each call, so it follows a change of font. If the five letters were 10,
        // 9, 9, 11 and 8 pixels wide, each label would take 11 plus its margins.
        int widest() const
        {
            int width = 0;
            for (const QChar letter : u"ABCDE"_s)
                width = qMax(width, fontMetrics().horizontalAdvance(letter));
            return width + contentsMargins().left() + contentsMargins().right();
        }
    };

    // A key option looks the same whether or not it was chosen; only a wrong choice gets a look of
    // its own.
    const char* lookOf(scene::KeyOption::State state)
    {
        switch (state) {
        case scene::KeyOption::State::Key:
        case scene::KeyOption::State::KeyChosen:
            return "key";
        case scene::KeyOption::State::Chosen:
            return "chosen-wrong";
        case scene::KeyOption::State::Plain:
            break;
        }
        return "option-line";
    }

    // An option of an answer key page: its letter, its text and its tags, the box named as the
    // scene names it.
    QFrame* keyOption(const scene::KeyOption& option)
    {
        auto* row = new QHBoxLayout;
        QFrame* frame = box(lookOf(option.state), row);
        frame->setAccessibleName(toQString(option.name));
        // Must come after box(), which sets the spacing to 4.
        row->setSpacing(10);
        row->addWidget(new LetterLabel(option.letter), 0, Qt::AlignTop);
        row->addWidget(makeBankText(option.text), 1);
        if (!option.tags.empty()) {
            QLabel* tags = makePlainLabel(option.tags, "tag");
            // The tags stay on one line, and the option's text, which has the row's stretch, wraps
            // in the width left over.
            tags->setWordWrap(false);
            row->addWidget(tags, 0, Qt::AlignVCenter);
        }
        return frame;
    }

    void addKeyQuestion(QVBoxLayout& layout, const scene::KeyQuestion& question)
    {
        layout.addWidget(makePlainLabel(question.heading, "subheading"));
        layout.addWidget(makeBankText(question.stem));
        addPicture(layout, question.picture);
        layout.addWidget(makePlainLabel(question.keyLine, "subheading"));
        for (const scene::KeyOption& option : question.options)
            layout.addWidget(keyOption(option));
        // Only an unanswered question gets its verdict in a box; any other verdict is a bold line.
        if (question.verdict == scene::KeyQuestion::Verdict::Unanswered) {
            auto* verdict = new QVBoxLayout;
            verdict->addWidget(makePlainLabel(question.verdictLine, "subheading"));
            layout.addWidget(box("chosen-none", verdict));
        } else {
            // The verdict is escaped by hand here because the bold markup rules out
            // makePlainLabel.
            layout.addWidget(makeTextLabel(u"<b>%1</b>"_s.arg(escaped(question.verdictLine))));
        }
        layout.addWidget(makePlainLabel(question.solutionTitle, "subheading"));
        layout.addWidget(makeBankText(question.solution));
    }

    void addKeyEssay(QVBoxLayout& layout, const scene::KeyEssay& essay)
    {
        layout.addWidget(makePlainLabel(essay.heading, "subheading"));
        layout.addWidget(makeBankText(essay.question));
        layout.addWidget(makePlainLabel(essay.answerTitle, "subheading"));
        layout.addWidget(makeBankText(essay.answer));
        // All points share one label as a single list. With no points the list is empty, yet the
        // box and its title still show.
        QString points = u"<ul>"_s;
        for (const scene::Rich& point : essay.points)
            points += u"<li>"_s + richText(point.html) + u"</li>"_s;
        points += u"</ul>"_s;
        auto* pointsBox = new QVBoxLayout;
        pointsBox->addWidget(makePlainLabel(essay.pointsTitle, "subheading"));
        pointsBox->addWidget(makeTextLabel(points));
        layout.addWidget(box("key", pointsBox));
        layout.addWidget(makePlainLabel(essay.note, "muted"));
    }

} // namespace

// Matches only bare lower-case tags, closing bracket included: a table tag that already has
// attributes stays as it is, and thead is not mistaken for th. A second pass over the result
// therefore changes nothing.
QString richText(std::string_view html)
{
    QString text = toQString(html);
    text.replace(u"<table>"_s,
        u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" "
        "style=\"border-collapse: collapse; border-color: #9db7b3; margin: 6px 0;\">"_s);
    text.replace(u"<th>"_s, u"<th bgcolor=\"#e7efe9\">"_s);
    return text;
}

// The text is always read as markup, so a caller with plain text must escape it or use
// makePlainLabel.
QLabel* makeTextLabel(const QString& text, const char* role)
{
    auto* label = new TextLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setProperty("role", QString::fromLatin1(role));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QLabel* makePlainLabel(const std::string& text, const char* role)
{
    return makeTextLabel(escaped(text), role);
}

RichText* makeBankText(const scene::Rich& text)
{
    auto* label = new RichText(richText(text.html));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QWidget* makeQuestionContent(const scene::Rich& stem, const std::optional<scene::Picture>& picture)
{
    QWidget* widget = column();
    auto& layout = static_cast<QVBoxLayout&>(*widget->layout());
    layout.addWidget(makeBankText(stem));
    addPicture(layout, picture);
    return widget;
}

QWidget* makeEssayContent(const scene::EssayScreen& essay)
{
    QWidget* widget = column();
    auto& layout = static_cast<QVBoxLayout&>(*widget->layout());
    auto* paper = new QVBoxLayout;
    paper->addWidget(makePlainLabel(essay.paperTitle, "subheading"));
    paper->addWidget(makePlainLabel(essay.paperNote));
    layout.addWidget(box("key", paper));
    layout.addWidget(makeBankText(essay.question));
    return widget;
}

// Content that is neither a question nor an essay gives an empty column, never null.
QWidget* makeReviewContent(const scene::AnswerKeyScreen& page)
{
    QWidget* widget = column();
    auto& layout = static_cast<QVBoxLayout&>(*widget->layout());
    if (const auto* question = std::get_if<scene::KeyQuestion>(&page.content))
        addKeyQuestion(layout, *question);
    else if (const auto* essay = std::get_if<scene::KeyEssay>(&page.content))
        addKeyEssay(layout, *essay);
    return widget;
}

} // namespace qt::widgets
