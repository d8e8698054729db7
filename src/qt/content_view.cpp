/*
 * Builds the widgets that show questions, essays and answer keys from the bank. Each builder
 * starts from an empty column, adds labels from top to bottom and returns the widget without a
 * parent, so the caller must place it in a layout or delete it. Bank markup passes through
 * richText before it reaches a label. makeSourceContent is the way in by name: it splits a path,
 * finds the package and item, and hands over to the same builders. No state is kept between calls.
 */
#include "qt/content_view.h"

#include "app/app.h"
#include "qt/picture_view.h"
#include "qt/reading.h"
#include "qt/wording.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace window {

using namespace Qt::StringLiterals;

namespace {

    // The length is passed along because a string_view need not end in a null character.
    QString fromUtf8(std::string_view text)
    {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // The layout is a QVBoxLayout in every case; the builders below rely on that when they cast
    // layout() back.
    QWidget* column(QWidget* parent = nullptr)
    {
        auto* widget = new QWidget(parent);
        auto* layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(10);
        return widget;
    }

    // A question that names no picture, or one that is not embedded, simply adds nothing, so its
    // text still shows.
    void addPicture(QVBoxLayout& layout, const content::Question& question)
    {
        if (question.picture.empty())
            return;
        const auto bytes = content::embeddedFile(question.picture);
        if (!bytes)
            return;
        // This QByteArray constructor copies the bytes, so the view does not depend on the
        // embedded data staying in place.
        auto* picture
            = new PictureView(QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size())),
                u"Gambar soal %1"_s.arg(question.number));
        layout.addWidget(picture);
    }

    // A framed box with a heading line and a text.
    QFrame* box(const char* role, const QString& heading, const QString& text)
    {
        auto* frame = new QFrame;
        // Set before the frame is first shown: a style sheet does not follow a later change of a
        // property by itself.
        frame->setProperty("role", QString::fromLatin1(role));
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(12, 10, 12, 10);
        layout->setSpacing(4);
        layout->addWidget(makeTextLabel(heading, "subheading"));
        // With an empty text the box is just its heading, as for an unanswered question.
        if (!text.isEmpty())
            layout->addWidget(makeTextLabel(text));
        return frame;
    }

} // namespace

// Only the bare tags are matched. A table or th tag that already has attributes passes through
// with its own look.
QString richText(std::string_view html)
{
    QString text = fromUtf8(html);
    text.replace(u"<table>"_s,
        u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"5\" "
        "style=\"border-collapse: collapse; border-color: #9db7b3; margin: 6px 0;\">"_s);
    text.replace(u"<th>"_s, u"<th bgcolor=\"#e7efe9\">"_s);
    return text;
}

// The text is parsed as markup even when it has no tags, so a literal < or & must arrive escaped.
QLabel* makeTextLabel(const QString& text, const char* role)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setTextFormat(Qt::RichText);
    label->setProperty("role", QString::fromLatin1(role));
    // The label then ignores mouse presses, which go on to the widget around it.
    label->setTextInteractionFlags(Qt::NoTextInteraction);
    return label;
}

QWidget* makeQuestionContent(const content::Question& question)
{
    QWidget* widget = column();
    auto& layout = static_cast<QVBoxLayout&>(*widget->layout());
    layout.addWidget(makeTextLabel(richText(question.text)));
    addPicture(layout, question);
    return widget;
}

QWidget* makeEssayContent(const content::Essay& essay)
{
    QWidget* widget = column();
    auto& layout = static_cast<QVBoxLayout&>(*widget->layout());
    layout.addWidget(makeTextLabel(richText(essay.question)));
    layout.addWidget(makeTextLabel(
        u"Tulis jawabanmu di kertas. Soal uraian tidak dinilai di aplikasi ini; bandingkan "
        "jawabanmu dengan jawaban model di kunci jawaban setelah tes."_s,
        "muted"));
    return widget;
}

// Pages count from 1, the questions first and then the essays. With 40 questions, page 40 reads
// question index 39 and page 41 reads essay index 41 - 40 - 1 = 0. The caller keeps `page` within
// the two lists together.
QWidget* makeReviewContent(
    const packages::PackageInfo& package, const content::PackageItems& items, int page, int chosen)
{
    QWidget* widget = column();
    auto& layout = static_cast<QVBoxLayout&>(*widget->layout());
    if (page <= static_cast<int>(items.questions.size())) {
        const content::Question& question = items.questions[static_cast<std::size_t>(page - 1)];
        layout.addWidget(
            makeTextLabel(u"Soal %1 dari %2"_s.arg(page).arg(package.itemCount()), "subheading"));
        layout.addWidget(makeTextLabel(richText(question.text)));
        addPicture(layout, question);
        const QString keyLetter = wording::optionLetter(question.key);
        layout.addWidget(box("key", u"Kunci jawaban: %1"_s.arg(keyLetter),
            richText(question.options[static_cast<std::size_t>(question.key)])));
        if (chosen < 0) {
            layout.addWidget(box("chosen-none", u"Kamu tidak menjawab soal ini."_s, {}));
        } else {
            const bool right = chosen == question.key;
            // A right answer shows the same option twice, once as the key and once as the
            // student's choice.
            layout.addWidget(box(right ? "chosen-right" : "chosen-wrong",
                u"Jawabanmu: %1 — %2"_s.arg(
                    wording::optionLetter(chosen), right ? u"benar"_s : u"salah"_s),
                richText(question.options[static_cast<std::size_t>(chosen)])));
        }
        layout.addWidget(makeTextLabel(u"Pembahasan"_s, "subheading"));
        layout.addWidget(makeTextLabel(richText(question.solution)));
        return widget;
    }
    // The unsigned subtraction cannot wrap, because only pages beyond the last question get here.
    const content::Essay& essay
        = items.essays[static_cast<std::size_t>(page) - items.questions.size() - 1];
    layout.addWidget(makeTextLabel(u"Soal uraian %1"_s.arg(essay.number), "subheading"));
    layout.addWidget(makeTextLabel(richText(essay.question)));
    layout.addWidget(makeTextLabel(u"Jawaban model"_s, "subheading"));
    layout.addWidget(makeTextLabel(richText(essay.answer)));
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

// "geo06/review/41" splits into suffix "geo06", page "review" and number 41.
QWidget* makeSourceContent(const app::App& app, std::string_view source)
{
    // "<suffix>/<question|review>/<number>"
    const auto first = source.find('/');
    // Without a first slash the search starts at npos and fails too; adding 1 to npos would wrap
    // to 0 and search from the start.
    const auto second = source.find('/', first == std::string_view::npos ? first : first + 1);
    if (first == std::string_view::npos || second == std::string_view::npos)
        return nullptr;
    const std::string_view suffix = source.substr(0, first);
    const std::string_view page = source.substr(first + 1, second - first - 1);
    // toInt gives 0 for text that is not a number, and the range check below turns that into null.
    const int number = fromUtf8(source.substr(second + 1)).toInt();
    for (std::size_t i = 0; i < packages::kCatalogue.size(); ++i) {
        const auto& info = packages::kCatalogue[i];
        if (info.suffix != suffix)
            continue;
        const auto& items = app.packages().items(static_cast<int>(i));
        if (number < 1 || number > info.itemCount())
            return nullptr;
        if (page == "question" && number <= info.questionCount)
            return makeQuestionContent(items.questions[static_cast<std::size_t>(number - 1)]);
        if (page == "review") {
            // Essays have no marks, so their pages get -1. For a question the mark is read once,
            // now; the widget does not follow later changes.
            const int chosen = number <= info.questionCount
                ? markedOption(app.stage().main(), info, number)
                : -1;
            return makeReviewContent(info, items, number, chosen);
        }
        return nullptr;
    }
    return nullptr;
}

} // namespace window
