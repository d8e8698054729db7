// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/scene.h"
#include "web/widgets/element.h"

#include <string>

namespace web::widgets {

// The frame of most pages: a bar with the scene's header, the time warning, a scrolling main
// body holding one column, and a footer row, left out when nothing stands in it. The body is
// named by the bar's title and takes the focus, so that a keyboard can scroll it.
struct PageFrame {
    Json column = element("div", { { "class", "column" } });
    Json footer = element("div", { { "class", "footer-row" } });
    // Stands in the body after the column, over its lower edge.
    Json overBody = nullptr;
    // A short screen whose content and button stand together in the middle of a tall window.
    bool together = false;

    // The page of `scene`; `scrollKey` names its body, which a new key scrolls to the top.
    Json page(const scene::Scene& scene, const std::string& scrollKey);
};

// An attempt's progress line with the answer just recorded, said once on the next screen.
Json headingRow(const std::string& progress, const std::string& recorded);

// A key that changes with the screen, for a body that starts at the top on every screen.
std::string scrollKeyOf(const model::Screen& screen);

} // namespace web::widgets
