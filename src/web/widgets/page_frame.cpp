// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/page_frame.h"

#include "web/widgets/buttons.h"
#include "web/widgets/clock.h"

namespace web::widgets {

namespace {

    // Puts a page together in a fixed order: the header bar, the main body with its column, the
    // warning and the footer. The caller fills the frame's column, footer and overBody first, and
    // page() then joins them with what the scene gives. This id ties the bar's title to the body
    // that is labelled by it.
    constexpr const char* kTitleId = "page-title";

    Json bar(const scene::Header& header)
    {
        Json made = element("header", { { "class", "bar" } });
        made.push_back(element("h1", { { "class", "bar-title" }, { "id", kTitleId } }));
        made.back().push_back(header.title);
        Json end = element("div", { { "class", "bar-end" } });
        if (header.clock)
            end.push_back(clock(*header.clock));
        appendButton(end, header.action);
        made.push_back(std::move(end));
        return made;
    }

    Json warning(const scene::Warning& warning)
    {
        Json made = element("p",
            { { "class", "time-warning" }, { "role", "alert" }, { "aria-label", warning.name } });
        made.push_back(warning.text);
        return made;
    }

} // namespace

// Moves column, overBody and footer out of the frame, so a frame makes one page and has to be
// filled anew before another call.
Json PageFrame::page(const scene::Scene& scene, const std::string& scrollKey)
{
    Json made = element("div", { { "class", "page framed" } });
    if (scene.header)
        made.push_back(bar(*scene.header));
    Json body
        = element("main", { { "class", "body" }, { "data-key", scrollKey }, { "tabindex", "0" } });
    // Without a header no element carries this id, and the label would point at nothing.
    if (scene.header)
        body[1]["aria-labelledby"] = kTitleId;
    // Has to come before the column is moved into the body.
    if (together)
        column[1]["class"] = "column together";
    body.push_back(std::move(column));
    appendIf(body, std::move(overBody));
    made.push_back(std::move(body));
    // Below the body, which gives up its lower edge: nothing in it moves as the warning comes.
    if (scene.warning)
        made.push_back(warning(*scene.warning));
    // An element is its tag, its attributes and its children.
    if (footer.size() > 2) {
        // An untouched footer has size 2 and is dropped; one button makes it 3.
        Json row = element("footer", { { "class", "footer" } });
        row.push_back(std::move(footer));
        made.push_back(std::move(row));
    }
    return made;
}

Json headingRow(const std::string& progress, const std::string& recorded)
{
    Json row = element("div", { { "class", "heading-row" } });
    row.push_back(textElement("h2", "subheading", progress));
    if (!recorded.empty()) {
        // The status role lets a screen reader announce the text without taking the focus.
        Json said = element("span", { { "class", "recorded" }, { "role", "status" } });
        said.push_back(recorded);
        row.push_back(std::move(said));
    }
    return row;
}

// Joins kind, package and item: kind 2 without a package at item 0 gives "2/-1/0". The slashes
// keep 1 and 12 apart from 11 and 2.
std::string scrollKeyOf(const model::Screen& screen)
{
    const int package = screen.package ? static_cast<int>(*screen.package) : -1;
    return std::to_string(static_cast<int>(screen.kind)) + '/' + std::to_string(package) + '/'
        + std::to_string(screen.item);
}

} // namespace web::widgets
