/*
 * Turns the bank's questions, essays and answer key pages into widget trees. Each content function
 * builds a fresh column, adds labels, pictures and framed boxes from top to bottom, and returns it
 * without a parent, so the caller has to take ownership. Markup from the bank passes through
 * richText before it reaches a label. Nothing is remembered between calls: a page is built anew
 * rather than updated.
 */
#include "qt/widgets/content_view.h"

#include "qt/widgets/labels.h"
#include "qt/widgets/picture_view.h"
#include "qt/widgets/rich_text.h"
#include "qt/widgets/wording.h"

#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

namespace {

    using wording::fromUtf8;

    // Callers fetch the layout back through layout() and cast it to QVBoxLayout without a check,
    // so the layout's type here must change together with those casts.
    QWidget* column(QWidget* parent = nullptr)
    {
        auto* widget = new QWidget(parent);
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        return widget;
    }

    // Adds nothing at all for a question without a picture, so the column has no empty gap.
    void addPicture(QVBoxLayout& layout, const content::Question& question)
    {
        const auto bytes = app::Face::picture(question);
        if (!bytes)
            return;
        // QByteArray copies the bytes here, so the view does not depend on the memory they came
        // from.
        auto* picture
            = new PictureView(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())),
                u"Gambar soal %1"_s.arg(question.number));
        layout.addWidget(picture);
    }

    // A framed box with a heading line and a text.
    QFrame* box(const char* role, const QString& heading, const QString& text)
    {
        // The frame gets its parent when the caller adds it to a layout. An empty heading or text
        // makes no label, which lets a box hold one of them alone without a blank line or extra
        // spacing.
        auto* frame = new QFrame;
        frame->setProperty("role", QString::fromLatin1(role));
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(12, 10, 12, 10);
        layout->setSpacing(4);
        if (!heading.isEmpty())
            layout->addWidget(makeTextLabel(heading, "subheading"));
        if (!text.isEmpty())
            layout->addWidget(makeTextLabel(text));
        return frame;
    }

} // namespace

QString richText(std::string_view html)
{
    QString text = fromUtf8(html);
    // Only the bare, lower-case tags match: a tag that already carries attributes passes through
    // unchanged.
    text.replace(u"<table>"_s,
        u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" "
        "style=\"border-collapse: collapse; border-color: #9db7b3; margin: 6px 0;\">"_s);
    text.replace(u"<th>"_s, u"<th bgcolor=\"#e7efe9\">"_s);
    return text;
}

QLabel* makeTextLabel(const QString& text, const char* role)
{
    // The text is always read as rich text, so a literal "<" or "&" in it has to be escaped by the
    // caller.
    auto* label = new TextLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setProperty("role", QString::fromLatin1(role));
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

RichText* makeBankText(const QString& html)
{
    auto* label = new RichText(html);
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QWidget* makeQuestionContent(const content::Question& question)
{
    QWidget* widget = column();
    auto& layout = static_cast<QVBoxLayout&>(*widget->layout());
    layout.addWidget(makeBankText(richText(question.text)));
    addPicture(layout, question);
    return widget;
}

QWidget* makeEssayContent(const content::Essay& essay)
{
    QWidget* widget = column();
    auto& layout = static_cast<QVBoxLayout&>(*widget->layout());
    layout.addWidget(box("key", u"Tulis jawabanmu di kertas."_s,
        u"Soal uraian tidak dinilai di aplikasi ini; bandingkan jawabanmu dengan jawaban model "
        "di kunci jawaban setelah tes."_s));
    layout.addWidget(makeBankText(richText(essay.question)));
    return widget;
}

QWidget* makeReviewContent(const app::Face& face, model::PackageId package, int page)
{
    QWidget* widget = column();
    auto& layout = static_cast<QVBoxLayout&>(*widget->layout());
    // Pages count from 1, questions first and essays after them. With 25 questions, page 25 is the
    // last question and page 26 falls through to the essay part below.
    const model::PackageFacts facts = app::Face::facts(package);
    if (page <= facts.questionCount) {
        const content::Question& question = face.question(package, page);
        layout.addWidget(
            makeTextLabel(u"Soal %1 dari %2"_s.arg(page).arg(facts.itemCount()), "subheading"));
        layout.addWidget(makeBankText(richText(question.text)));
        addPicture(layout, question);
        const model::Option key = app::Face::keyOf(question);
        // Empty when the student marked nothing; the comparison in the loop is then false for
        // every option, so no row is tagged as chosen.
        const auto chosen = face.chosenOption(package, page);
        layout.addWidget(
            makeTextLabel(u"Kunci jawaban: %1"_s.arg(wording::optionLetter(key)), "subheading"));
        // All five options, the key and the student's own choice marked.
        for (const model::Option option : model::kOptions) {
            const bool isKey = option == key;
            const bool isChosen = chosen == option;
            QStringList tags;
            if (isKey)
                tags << u"kunci"_s;
            if (isChosen)
                tags << u"jawabanmu"_s;
            // The key wins over the choice. If B is the key and was chosen, its row is "key" with
            // "B · kunci, jawabanmu"; a wrong choice of C gives "chosen-wrong" with "C ·
            // jawabanmu".
            const char* role = isKey ? "key" : isChosen ? "chosen-wrong" : "option-line";
            const QString letter = tags.isEmpty()
                ? wording::optionLetter(option)
                : u"%1 · %2"_s.arg(wording::optionLetter(option), tags.join(u", "_s));
            // Both values go into one arg call on purpose: in a chain of calls, a "%1" or "%2"
            // inside the first value would be taken for a placeholder by the second.
            layout.addWidget(box(role, {},
                u"<b>%1</b>&nbsp;&nbsp; %2"_s.arg(
                    letter, richText(question.options[model::indexOf(option)]))));
        }
        if (!chosen) {
            layout.addWidget(box("chosen-none", u"Kamu tidak menjawab soal ini."_s, {}));
        } else {
            const bool right = *chosen == key;
            layout.addWidget(makeTextLabel(u"<b>Jawabanmu: %1 — %2</b>"_s.arg(
                wording::optionLetter(*chosen), right ? u"benar"_s : u"salah"_s)));
        }
        layout.addWidget(makeTextLabel(u"Pembahasan"_s, "subheading"));
        layout.addWidget(makeBankText(richText(question.solution)));
        return widget;
    }
    // The essay is looked up with the same page number, not one that starts again at 1 after the
    // questions.
    const content::Essay& essay = face.essay(package, page);
    layout.addWidget(makeTextLabel(u"Soal uraian %1"_s.arg(essay.number), "subheading"));
    layout.addWidget(makeBankText(richText(essay.question)));
    layout.addWidget(makeTextLabel(u"Jawaban model"_s, "subheading"));
    layout.addWidget(makeBankText(richText(essay.answer)));
    // Even without points this is a non-empty "<ul></ul>", so the box below still gets its text
    // label.
    QString points = u"<ul>"_s;
    for (const auto& point : essay.points)
        points += u"<li>"_s + richText(point) + u"</li>"_s;
    points += u"</ul>"_s;
    layout.addWidget(box("key", u"Yang perlu ada dalam jawabanmu"_s, points));
    layout.addWidget(makeTextLabel(u"Soal uraian tidak dinilai: skor hanya dihitung dari soal "
                                   "pilihan ganda."_s,
        "muted"));
    return widget;
}

} // namespace qt::widgets
