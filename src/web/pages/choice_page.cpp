// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/buttons.h"
#include "web/widgets/page_frame.h"

namespace web::pages {

using namespace widgets;

// Stacks a heading, a lead line and one button per choice, in the order the scene lists them; with
// no choices the container is still there, empty. The footer gets nothing here, so the choices are
// the column's only buttons.
Json page(const scene::Scene& scene, const scene::ChoiceScreen& choice)
{
    PageFrame frame;
    frame.column.push_back(textElement("h2", "heading", choice.heading));
    frame.column.push_back(textElement("p", "muted", choice.lead));
    Json list = element("div", { { "class", "choices" } });
    for (const scene::Button& each : choice.choices)
        list.push_back(button(each));
    frame.column.push_back(std::move(list));
    frame.together = true;
    return frame.page(scene, scrollKeyOf(scene.screen));
}

} // namespace web::pages
