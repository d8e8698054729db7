// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

namespace web::pages {

using namespace widgets;

namespace {

    // Contour lines that drift across as a map slid along, as the window draws them.
    constexpr const char* kContours
        = "<svg viewBox=\"0 0 150 100\" preserveAspectRatio=\"none\">"
          "<ellipse cx=\"70\" cy=\"55\" rx=\"18\" ry=\"9\"/><ellipse cx=\"70\" cy=\"55\" rx=\"36\" "
          "ry=\"18\"/><ellipse cx=\"70\" cy=\"55\" rx=\"54\" ry=\"27\"/><ellipse cx=\"70\" "
          "cy=\"55\" rx=\"72\" ry=\"36\"/><ellipse cx=\"70\" cy=\"55\" rx=\"90\" ry=\"45\"/>"
          "<ellipse cx=\"70\" cy=\"55\" rx=\"108\" ry=\"54\"/></svg>";
    constexpr int kDots = 9;

} // namespace

Json page(const scene::Scene&, const scene::RunScreen& run)
{
    // The heading it leaves slides out as the one it leads to slides in; a row of dots fills.
    Json made = element(
        "main", { { "class", "page run" }, { "style", "--p:" + styleNumber(run.progress) } });
    Json art = element("div", { { "class", "run-art" }, { "aria-hidden", "true" } });
    art.push_back(element("div", { { "class", "contours" }, { "html", kContours } }));
    art.push_back(textElement("p", "run-from", run.from));
    art.push_back(textElement("p", "run-to", run.to));
    Json dots = element("div", { { "class", "dots" } });
    const int filled = static_cast<int>(run.progress * kDots + 0.5);
    for (int dot = 0; dot < kDots; ++dot)
        dots.push_back(element("span", { { "class", dot < filled ? "dot filled" : "dot" } }));
    art.push_back(std::move(dots));
    made.push_back(std::move(art));
    return made;
}

} // namespace web::pages
