// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/screen.h"
#include "web/widgets/element.h"

#include <string>
#include <string_view>

namespace web::widgets {

// The frame of most pages: a bar with the title and the controls at its end, a scrolling
// body holding one column, and a footer row, left out when nothing stands in it.
struct PageFrame {
    Json barEnd = element("div", { { "class", "bar-end" } });
    Json column = element("div", { { "class", "column" } });
    Json footer = element("div", { { "class", "footer-row" } });

    // The page; `scrollKey` names its body, which a new key scrolls back to the top.
    Json page(std::string_view title, std::string scrollKey);
};

// A key that changes with the screen, for a body that starts at the top on every screen.
std::string scrollKeyOf(const model::Screen& screen);

} // namespace web::widgets
