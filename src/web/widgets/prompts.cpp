// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/prompts.h"

#include "web/widgets/buttons.h"

namespace web::widgets {

// Turns a scene's prompt into a card of heading, message, extra content and buttons, in that
// order, and wraps such a card in an overlay for a modal dialog. An empty message or a null extra
// leaves no element behind, but the row of buttons is added even when it is empty.
Json promptCard(
    const scene::Prompt& prompt, std::string_view cls, std::string_view role, Json extra)
{
    Json card
        = element("div", { { "class", cls }, { "role", role }, { "aria-label", prompt.title } });
    card.push_back(textElement("h2", "heading", prompt.title));
    if (!prompt.message.empty())
        card.push_back(textElement("p", "", prompt.message));
    appendIf(card, std::move(extra));
    Json actions = element("div", { { "class", "actions" } });
    for (const scene::Button& button : prompt.buttons)
        actions.push_back(widgets::button(button));
    card.push_back(std::move(actions));
    return card;
}

Json overlay(const scene::Prompt& prompt)
{
    Json card = promptCard(prompt, "dialog-card", "alertdialog");
    // Set here and not in promptCard, because the corner menu's panel uses that card too and is
    // not marked modal.
    card[1]["aria-modal"] = "true";
    Json made = element("div", { { "class", "overlay" } });
    made.push_back(std::move(card));
    return made;
}

} // namespace web::widgets
