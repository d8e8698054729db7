// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/content.h"

#include <algorithm>
#include <vector>

namespace web::widgets {

namespace {

    // The width and height of an SVG's view box, "480" and "320", or none: they keep the
    // picture's room before it has loaded, so the options below it do not move.
    std::optional<std::pair<std::string, std::string>> viewBoxSize(std::string_view svg)
    {
        constexpr std::string_view kViewBox = "viewBox=\"";
        const std::size_t start = svg.find(kViewBox);
        if (start == std::string_view::npos)
            return std::nullopt;
        // Without a closing quote `end` is npos; the count is then past the end and substr cuts it
        // to the rest of the text.
        const std::size_t end = svg.find('"', start + kViewBox.size());
        std::string_view box = svg.substr(start + kViewBox.size(), end - start - kViewBox.size());
        std::vector<std::string> numbers;
        for (std::size_t at = 0; at < box.size();) {
            // Capping at the size turns npos into a normal end; otherwise `next + 1` would wrap to
            // 0 and the loop would start over.
            const std::size_t next = std::min(box.find_first_of(" ,", at), box.size());
            // Two separators in a row, as in "0, 0", give an empty piece, which is skipped.
            if (next > at)
                numbers.emplace_back(box.substr(at, next - at));
            at = next + 1;
        }
        if (numbers.size() != 4)
            return std::nullopt;
        // A view box lists min-x, min-y, width and height, so "0 0 480 320" gives "480" and "320".
        // The pieces stay text and are not checked to be numbers.
        return std::pair { numbers[2], numbers[3] };
    }

} // namespace

Json rich(const scene::Rich& text, std::string_view cls)
{
    return markupElement("div", cls, text.html);
}

// The figure holds a button with the picture in the page and, after it, a dialog with the same
// file at full size. "data-picture" tells the two apart as "open" and "close".
Json picture(const scene::Picture& picture)
{
    const std::string file(picture.file);
    Json figure = element("figure", { { "class", "figure" } });
    Json open = element("button",
        { { "type", "button" }, { "class", "picture-open" }, { "data-picture", "open" },
            { "aria-label", picture.description }, { "aria-description", picture.hint } });
    Json image = element(
        "img", { { "class", "picture" }, { "src", file }, { "alt", picture.description } });
    // With no usable view box the image goes without width and height, and its room is not kept
    // while it loads.
    if (const auto size = viewBoxSize(picture.svg)) {
        image[1]["width"] = size->first;
        image[1]["height"] = size->second;
    }
    open.push_back(std::move(image));
    open.push_back(textElement("span", "picture-hint", picture.hint));
    figure.push_back(std::move(open));
    // It starts hidden; the tabindex of -1 lets a script focus it while the Tab key passes it by.
    Json full = element("div",
        { { "class", "full-picture" }, { "role", "dialog" }, { "aria-modal", "true" },
            { "aria-label", picture.description }, { "tabindex", "-1" }, { "hidden", "" },
            { "data-picture", "close" } });
    full.push_back(element("img", { { "src", file }, { "alt", picture.description } }));
    full.push_back(textElement("p", "picture-hint", picture.closeHint));
    figure.push_back(std::move(full));
    return figure;
}

// The tabindex of 0 lets the keyboard reach the pane and scroll it. A changed "data-key" makes the
// view send the pane whole instead of patching its children. A heightPercent of 60 becomes
// "height:60vh".
Json pane(const scene::Pane& pane, Json content)
{
    Json made = element("div",
        { { "class", pane.scrollbarAlwaysOn ? "pane pane-scroll" : "pane" }, { "role", "region" },
            { "aria-label", pane.name }, { "tabindex", "0" },
            // Settings applied anew make a new pane, scrolled back to the top.
            { "data-key", std::to_string(pane.timesApplied) },
            { "style", "height:" + std::to_string(pane.heightPercent) + "vh" } });
    made.push_back(std::move(content));
    return made;
}

Json inPane(const std::optional<scene::Pane>& pane, Json content)
{
    // With no pane the content is returned unwrapped.
    return pane ? widgets::pane(*pane, std::move(content)) : content;
}

} // namespace web::widgets
