// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/corner_menu.h"

#include "web/widgets/buttons.h"
#include "web/widgets/prompts.h"

namespace web::widgets {

namespace {

    // Builds the corner menu as a nav element that grows with the menu's state: the round button
    // alone when closed, a backdrop and a growing shape while it moves, the panel's card once the
    // scene gives one. The rows of packages are made first and handed to promptCard, which sets
    // them between the message and the buttons.
    Json items(const scene::Menu& menu)
    {
        // Null and not an empty div: promptCard hands this to appendIf, which skips null.
        if (menu.items.empty())
            return nullptr;
        Json list = element("div", { { "class", "menu-items" } });
        for (const scene::MenuItem& item : menu.items) {
            Json made = button(item.button);
            if (item.current)
                made[1]["class"] = made[1]["class"].get<std::string>() + " current";
            list.push_back(std::move(made));
        }
        return list;
    }

} // namespace

Json cornerMenu(const scene::Menu& menu)
{
    Json nav = element("nav", { { "class", "corner" }, { "aria-label", menu.name } });
    if (menu.button)
        nav.push_back(button(*menu.button, textElement("span", "burger", menu.button->label)));
    if (menu.phase == model::MenuPhase::Closed)
        return nav;
    nav[1]["class"] = "corner expanded";
    if (menu.backdrop) {
        Json backdrop = button(*menu.backdrop, Json(""));
        // An openness of 0.4 gives "opacity:0.400".
        backdrop[1]["style"] = "opacity:" + styleNumber(menu.openness);
        nav.push_back(std::move(backdrop));
    }
    if (!menu.panel) {
        // The panel grows out of the round button's place.
        nav.push_back(element("div",
            { { "class", "menu-grow" }, { "aria-hidden", "true" },
                { "style", "--t:" + styleNumber(menu.openness) } }));
        return nav;
    }
    Json card = promptCard(*menu.panel, "menu-panel", "dialog", items(menu));
    // promptCard has already added the row of buttons, so the version stands below it.
    if (!menu.version.empty())
        card.push_back(textElement("p", "muted version", menu.version));
    nav.push_back(std::move(card));
    return nav;
}

} // namespace web::widgets
