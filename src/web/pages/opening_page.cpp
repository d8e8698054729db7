// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include <algorithm>

namespace web::pages {

using namespace widgets;

namespace {

    // The globe the opening draws: its rim, then its lines, then the islands, as the
    // stylesheet reveals them along the progress in --p.
    constexpr const char* kGlobe
        = "<svg viewBox=\"0 0 200 200\">"
          "<circle class=\"g-sea\" cx=\"100\" cy=\"100\" r=\"88\"/>"
          "<g class=\"g-lines\"><ellipse cx=\"100\" cy=\"100\" rx=\"36\" ry=\"88\"/>"
          "<ellipse cx=\"100\" cy=\"100\" rx=\"70\" ry=\"88\"/>"
          "<path d=\"M12 100h176M24 58h152M24 142h152M100 12v176\"/></g>"
          "<g class=\"g-land\">"
          "<path d=\"M38 78c10 4 22 16 30 28s10 18 4 18-18-10-26-22-14-26-8-24z\"/>"
          "<path d=\"M72 128c14-2 34 0 44 4s2 8-12 7-36-3-38-6 0-4 6-5z\"/>"
          "<path d=\"M84 74c10-8 26-8 32 2s2 26-8 30-22-2-26-12-4-14 2-20z\"/>"
          "<path d=\"M126 82c6-4 12 0 10 8s-6 10-2 16 2 12-4 8-6-14-8-20 0-10 4-12z\"/>"
          "<path d=\"M150 100c10-2 24 4 28 12s-8 10-18 8-18-6-16-12 2-7 6-8z\"/>"
          "</g><circle class=\"g-rim\" cx=\"100\" cy=\"100\" r=\"88\" "
          "pathLength=\"100\"/></svg>";

} // namespace

Json openingPage(const ViewContext& context)
{
    // The globe over the whole opening; the title from its middle, the subtitle after it.
    const model::Screen& screen = context.screen;
    const double progress = screen.steps > 0 ? double(screen.step) / screen.steps : 1;
    Json made = element("div", { { "class", "page opening" } });
    made.push_back(element("div",
        { { "class", "globe" }, { "style", "--p:" + styleNumber(progress) },
            { "aria-hidden", "true" }, { "html", kGlobe } }));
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
