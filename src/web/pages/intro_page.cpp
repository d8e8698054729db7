// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/buttons.h"
#include "web/widgets/page_frame.h"

namespace web::pages {

using namespace widgets;

// Builds the rules card completely before moving it into the column, then adds the how-to text and
// the start button below it.
Json page(const scene::Scene& scene, const scene::IntroScreen& intro)
{
    PageFrame frame;
    frame.column.push_back(textElement("h2", "heading", intro.heading));
    Json card = element("section", { { "class", "card" } });
    card.push_back(textElement("h3", "subheading", intro.rulesTitle));
    Json rules = element("ul", { { "class", "rules" } });
    // Rules, like the how-to text, go in as markup while the titles go in as text, so a rule's
    // string must already be valid HTML, with any literal `<` or `&` escaped.
    for (const std::string& rule : intro.rules)
        rules.push_back(markupElement("li", "", rule));
    card.push_back(std::move(rules));
    frame.column.push_back(std::move(card));
    frame.column.push_back(markupElement("p", "", intro.howTo));
    appendButton(frame.column, intro.start);
    frame.together = true;
    return frame.page(scene, scrollKeyOf(scene.screen));
}

} // namespace web::pages
