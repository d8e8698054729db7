// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include <algorithm>

namespace web::pages {

using namespace widgets;

Json openingPage(const ViewContext& context)
{
    // The globe over the whole opening; the title from its middle, the subtitle after it.
    const model::Screen& screen = context.screen;
    const double progress = screen.steps > 0 ? double(screen.step) / screen.steps : 1;
    Json made = element("div", { { "class", "page opening" } });
    made.push_back(element("div",
        { { "class", "globe" }, { "style", "--p:" + styleNumber(progress) },
            { "aria-hidden", "true" } }));
    Json title = element("h1",
        { { "class", "title" },
            { "style", "opacity:" + styleNumber(std::clamp((progress - 0.5) * 2, 0.0, 1.0)) } });
    title.push_back("Latihan Geografi");
    made.push_back(std::move(title));
    Json subtitle = element("p",
        { { "class", "subtitle" },
            { "style", "opacity:" + styleNumber(std::clamp((progress - 0.7) / 0.3, 0.0, 1.0)) } });
    subtitle.push_back("Persiapan UN & USBN Geografi SMA/MA");
    made.push_back(std::move(subtitle));
    appendIf(made,
        boldButton(
            context.controls.findOnMain(model::RoleKind::TitleStart), "Mulai", "accent wide"));
    return made;
}

} // namespace web::pages
