// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/content.h"

#include "web/widgets/wording.h"

namespace web::widgets {

namespace {

    // Gives null for a question without a picture, which is why callers add the result with
    // appendIf.
    Json picture(const content::Question& question)
    {
        if (question.picture.empty())
            return nullptr;
        // The site serves the bank's pictures under the bank's own paths.
        return element("img",
            { { "class", "picture" }, { "src", question.picture },
                { "alt", "Gambar soal " + std::to_string(question.number) } });
    }

    // A framed box with a heading line and a text.
    Json box(std::string_view cls, std::string heading, std::string html)
    {
        // The class passed in is added to "box" and sets the variant, such as "key" or
        // "chosen-wrong". With empty html the box is just its heading, as for an unanswered
        // question.
        Json made = element("section", { { "class", "box " + std::string(cls) } });
        made.push_back(textElement("h3", "subheading", std::move(heading)));
        if (!html.empty())
            made.push_back(htmlElement("div", "rich", std::move(html)));
        return made;
    }

    Json column()
    {
        return element("div", { { "class", "content" } });
    }

} // namespace

Json questionContent(const content::Question& question)
{
    Json made = column();
    made.push_back(htmlElement("div", "rich", question.text));
    appendIf(made, picture(question));
    return made;
}

Json essayContent(const content::Essay& essay)
{
    Json made = column();
    made.push_back(htmlElement("div", "rich", essay.question));
    made.push_back(textElement("p", "muted",
        "Tulis jawabanmu di kertas. Soal uraian tidak dinilai di aplikasi ini; bandingkan "
        "jawabanmu dengan jawaban model di kunci jawaban setelah tes."));
    return made;
}

Json reviewContent(const app::Face& face, model::PackageId package, int page)
{
    Json made = column();
    const model::PackageFacts facts = app::Face::facts(package);
    // Pages count questions first and essays after them: with 40 questions, page 40 is the last
    // question and page 41 the first essay. The total in the heading below takes in both.
    if (page <= facts.questionCount) {
        const content::Question& question = face.question(package, page);
        made.push_back(textElement("h2", "subheading",
            "Soal " + std::to_string(page) + " dari " + std::to_string(facts.itemCount())));
        made.push_back(htmlElement("div", "rich", question.text));
        appendIf(made, picture(question));
        // The key and the chosen option are both turned into an index by indexOf, so each box
        // shows the text of the option its letter names.
        const model::Option key = app::Face::keyOf(question);
        made.push_back(box("key", "Kunci jawaban: " + wording::optionLetter(key),
            question.options[model::indexOf(key)]));
        // The option declared here is still in scope in the else branch, where it is certain to
        // hold a value and can be dereferenced.
        if (const auto chosen = face.chosenOption(package, page); !chosen) {
            made.push_back(box("chosen-none", "Kamu tidak menjawab soal ini.", {}));
        } else {
            const bool right = *chosen == key;
            made.push_back(box(right ? "chosen-right" : "chosen-wrong",
                "Jawabanmu: " + wording::optionLetter(*chosen) + " — "
                    + (right ? "benar" : "salah"),
                question.options[model::indexOf(*chosen)]));
        }
        made.push_back(textElement("h3", "subheading", "Pembahasan"));
        made.push_back(htmlElement("div", "rich", question.solution));
        return made;
    }
    // The essay is looked up by the page itself, without subtracting the question count, while the
    // heading shows the essay's own number.
    const content::Essay& essay = face.essay(package, page);
    made.push_back(textElement("h2", "subheading", "Soal uraian " + std::to_string(essay.number)));
    made.push_back(htmlElement("div", "rich", essay.question));
    made.push_back(textElement("h3", "subheading", "Jawaban model"));
    made.push_back(htmlElement("div", "rich", essay.answer));
    // The points are joined into one HTML list because a box takes a single HTML text. They go in
    // as they stand, so they are read as HTML like the bank's other texts.
    std::string points = "<ul>";
    for (const auto& point : essay.points)
        points += "<li>" + point + "</li>";
    points += "</ul>";
    made.push_back(box("key", "Yang perlu ada dalam jawabanmu", points));
    made.push_back(textElement(
        "p", "muted", "Soal uraian tidak dinilai: skor hanya dihitung dari soal pilihan ganda."));
    return made;
}

Json pane(const LiveControl& live, Json content)
{
    const stage::PaneSettings& settings = live.control->paneSettings();
    // The height setting is used as a percentage of the window's height, through the vh unit. The
    // tabindex lets the keyboard reach the region and scroll it.
    Json made = element("div",
        { { "class", settings.scrollbarAlwaysOn ? "pane pane-scroll" : "pane" },
            { "role", "region" }, { "aria-label", "Isi soal" }, { "tabindex", "0" },
            // Settings applied anew make a new pane, scrolled back to the top.
            { "data-key", std::to_string(live.control->timesApplied()) },
            { "style", "height:" + std::to_string(settings.heightPercent) + "vh" } });
    made.push_back(std::move(content));
    return made;
}

} // namespace web::widgets
