// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/buttons.h"
#include "web/widgets/content.h"
#include "web/widgets/page_frame.h"

namespace web::pages {

using namespace widgets;

namespace {

    // KeyChosen carries both `key` and `chosen`, so a style written for either one matches it.
    // Plain leaves the switch and gets the bare class, as would a value outside the enum. The
    // views point at string literals, so they stay valid after the return.
    std::string_view stateClass(scene::KeyOption::State state)
    {
        switch (state) {
        case scene::KeyOption::State::Key:
            return "key-option key";
        case scene::KeyOption::State::Chosen:
            return "key-option chosen";
        case scene::KeyOption::State::KeyChosen:
            return "key-option key chosen";
        case scene::KeyOption::State::Plain:
            break;
        }
        return "key-option";
    }

    // Unanswered shares the final return. With no default label, a compiler that checks enum
    // switches can point out a verdict added later and not handled here.
    std::string_view verdictClass(scene::KeyQuestion::Verdict verdict)
    {
        switch (verdict) {
        case scene::KeyQuestion::Verdict::Right:
            return "verdict right";
        case scene::KeyQuestion::Verdict::Wrong:
            return "verdict wrong";
        case scene::KeyQuestion::Verdict::Unanswered:
            break;
        }
        return "verdict unanswered";
    }

    // All five options, the key's and the one chosen tagged in words as well as in colour; a
    // tag stands after the text, so every option's text starts at the same place.
    Json keyOptions(const scene::KeyQuestion& question)
    {
        Json list = element("ol", { { "class", "key-options" } });
        for (const scene::KeyOption& option : question.options) {
            Json line = element(
                "li", { { "class", stateClass(option.state) }, { "aria-label", option.name } });
            line.push_back(textElement("span", "badge", option.letter));
            line.push_back(markupElement("span", "option-text", option.text.html));
            // An option without tags gets no span at all, rather than an empty one.
            if (!option.tags.empty())
                line.push_back(textElement("span", "tags", option.tags));
            list.push_back(std::move(line));
        }
        return list;
    }

    // The empty container that both overloads below start from, and the whole content when the
    // variant holds nothing. It has to stay above them, since their calls with std::monostate need
    // it already declared.
    Json content(const std::monostate&)
    {
        return element("div", { { "class", "content" } });
    }

    Json content(const scene::KeyQuestion& question)
    {
        Json made = content(std::monostate {});
        made.push_back(textElement("h2", "subheading", question.heading));
        made.push_back(rich(question.stem));
        // Without a picture the key line follows the stem directly.
        if (question.picture)
            made.push_back(picture(*question.picture));
        made.push_back(textElement("p", "key-line", question.keyLine));
        made.push_back(keyOptions(question));
        made.push_back(textElement("p", verdictClass(question.verdict), question.verdictLine));
        made.push_back(textElement("h3", "subheading", question.solutionTitle));
        made.push_back(rich(question.solution));
        return made;
    }

    // The answer goes straight into the content, while the points are gathered in a box of their
    // own and moved in once complete, so the note ends up below the box.
    Json content(const scene::KeyEssay& essay)
    {
        Json made = content(std::monostate {});
        made.push_back(textElement("h2", "subheading", essay.heading));
        made.push_back(rich(essay.question));
        made.push_back(textElement("h3", "subheading", essay.answerTitle));
        made.push_back(rich(essay.answer));
        Json points = element("section", { { "class", "box key" } });
        points.push_back(textElement("h3", "subheading", essay.pointsTitle));
        Json list = element("ul", { { "class", "points" } });
        for (const scene::Rich& point : essay.points)
            list.push_back(markupElement("li", "rich", point.html));
        points.push_back(std::move(list));
        made.push_back(std::move(points));
        made.push_back(textElement("p", "muted", essay.note));
        return made;
    }

} // namespace

// From page 1 on, the type held in the variant picks the `content` overload that fills the pane.
// At page 0 or below no pane is added, yet the footer still gets its previous button, indicator
// and next button, in that order.
Json page(const scene::Scene& scene, const scene::AnswerKeyScreen& answerKey)
{
    PageFrame frame;
    if (answerKey.page > 0) {
        Json made = std::visit([](const auto& shown) { return content(shown); }, answerKey.content);
        frame.column.push_back(inPane(answerKey.pane, std::move(made)));
    }
    appendButton(frame.footer, answerKey.previous);
    // The status role makes this a live region, so a screen reader can announce the new position
    // when the text changes.
    Json indicator = element("span",
        { { "class", "muted indicator" }, { "role", "status" },
            { "aria-label", answerKey.indicatorName } });
    indicator.push_back(answerKey.indicator);
    frame.footer.push_back(std::move(indicator));
    appendButton(frame.footer, answerKey.next);
    // The page number is part of the scroll key, so pages of the same screen have different keys:
    // page 3 ends in "/3", page 4 in "/4".
    return frame.page(scene, scrollKeyOf(scene.screen) + '/' + std::to_string(answerKey.page));
}

} // namespace web::pages
