// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/page_frame.h"

namespace web::widgets {

// Assembles a page from the three parts its callers have filled: the bar's end, the column and the
// footer. The parts are moved into the result, so a frame serves for one call of page() and must
// be filled before it.
Json PageFrame::page(std::string_view title, std::string scrollKey)
{
    Json made = element("div", { { "class", "page framed" } });
    Json bar = element("header", { { "class", "bar" } });
    bar.push_back(textElement("h1", "bar-title", std::string(title)));
    bar.push_back(std::move(barEnd));
    made.push_back(std::move(bar));
    Json body = element("main", { { "class", "body" }, { "data-key", std::move(scrollKey) } });
    body.push_back(std::move(column));
    made.push_back(std::move(body));
    // An element is its tag, its attributes and its children.
    if (footer.size() > 2) {
        Json row = element("footer", { { "class", "footer" } });
        row.push_back(std::move(footer));
        made.push_back(std::move(row));
    }
    return made;
}

std::string scrollKeyOf(const model::Screen& screen)
{
    // -1 stands for no package: a kind of value 3 without a package, at item 7, gives "3/-1/7".
    // The slashes keep neighbouring numbers from running together.
    const int package = screen.package ? static_cast<int>(*screen.package) : -1;
    return std::to_string(static_cast<int>(screen.kind)) + '/' + std::to_string(package) + '/'
        + std::to_string(screen.item);
}

} // namespace web::widgets
