// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/buttons.h"

namespace web::pages {

using namespace widgets;

namespace {

    // The window's globe: the sea, its lines, the land from Natural Earth's coastlines (the
    // site serves the window's own drawing) and the rim traced from the top, each revealed
    // by the stylesheet along the opening's progress in --p.
    constexpr const char* kGlobe
        = "<svg viewBox=\"-100 -100 200 200\">"
          "<defs><clipPath id=\"globe-clip\"><circle r=\"84\"/></clipPath></defs>"
          "<circle class=\"g-sea\" r=\"84\"/>"
          "<g clip-path=\"url(#globe-clip)\">"
          "<g class=\"g-lines\"><ellipse rx=\"29.4\" ry=\"84\"/><ellipse rx=\"58.8\" ry=\"84\"/>"
          "<path d=\"M0-84V84M-76.1-35.5H76.1M-76.1 35.5H76.1M-54-64.3H54M-54 64.3H54\"/>"
          "<path class=\"g-equator\" d=\"M-84 0H84\"/></g>"
          "<image class=\"g-land\" href=\"art/globe-land.svg\" x=\"-84\" y=\"-84\" width=\"168\" "
          "height=\"168\"/></g>"
          "<circle class=\"g-rim\" r=\"84\" pathLength=\"100\"/></svg>";

} // namespace

Json page(const scene::Scene&, const scene::OpeningScreen& opening)
{
    Json made = element("main",
        { { "class", "page opening" }, { "style", "--p:" + styleNumber(opening.progress) } });
    made.push_back(element("div",
        { { "class", "globe" }, { "role", "img" }, { "aria-label", opening.artName },
            { "html", kGlobe } }));
    made.push_back(textElement("h1", "title", opening.title));
    made.push_back(textElement("p", "subtitle", opening.subtitle));
    appendButton(made, opening.start);
    return made;
}

} // namespace web::pages
