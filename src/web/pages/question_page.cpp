// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/buttons.h"
#include "web/widgets/content.h"
#include "web/widgets/page_frame.h"

namespace web::pages {

using namespace widgets;

namespace {

    Json option(const scene::Option& option)
    {
        Json face = element("span", { { "class", "option-face" } });
        face.push_back(textElement("span", "badge", option.letter));
        face.push_back(markupElement("span", "option-text", option.text.html));
        if (option.button)
            return button(*option.button, std::move(face));
        Json still = element("div", { { "class", "option still" } });
        still.push_back(std::move(face));
        return still;
    }

} // namespace

Json page(const scene::Scene& scene, const scene::QuestionScreen& question)
{
    PageFrame frame;
    frame.column[1]["class"] = question.wide ? "column question wide" : "column question";
    frame.column.push_back(headingRow(question.progress, question.recorded));
    Json content = element("div", { { "class", "content" } });
    content.push_back(rich(question.stem));
    if (question.picture)
        content.push_back(picture(*question.picture));
    frame.column.push_back(inPane(question.pane, std::move(content)));
    Json options = element("div", { { "class", "options" } });
    for (const scene::Option& each : question.options)
        options.push_back(option(each));
    if (question.asked.html.empty()) {
        frame.column.push_back(std::move(options));
    } else {
        // The paragraph that asks stands with the options, so it shows beside them.
        Json ask = element("div", { { "class", "ask" } });
        ask.push_back(rich(question.asked));
        ask.push_back(std::move(options));
        frame.column.push_back(std::move(ask));
    }
    // Shown by the page's script while an option lies below the fold; a tap on it scrolls the
    // options into view and reaches no option beneath it.
    frame.overBody = element(
        "button", { { "type", "button" }, { "class", "scroll-cue" }, { "data-cue", "options" } });
    frame.overBody.push_back(question.scrollCue);
    return frame.page(scene, scrollKeyOf(scene.screen));
}

} // namespace web::pages
