// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/content.h"

namespace web::widgets {

Json rich(const scene::Rich& text, std::string_view cls)
{
    return htmlElement("div", cls, std::string(text.html));
}

Json picture(const scene::Picture& picture)
{
    const std::string file(picture.file);
    Json figure = element("figure", { { "class", "figure" } });
    Json open = element("button",
        { { "type", "button" }, { "class", "picture-open" }, { "data-picture", "open" } });
    open.push_back(element(
        "img", { { "class", "picture" }, { "src", file }, { "alt", picture.description } }));
    open.push_back(textElement("span", "picture-hint", picture.hint));
    figure.push_back(std::move(open));
    Json full = element("div",
        { { "class", "full-picture" }, { "role", "dialog" }, { "aria-modal", "true" },
            { "aria-label", picture.description }, { "tabindex", "-1" }, { "hidden", "" },
            { "data-picture", "close" } });
    full.push_back(element("img", { { "src", file }, { "alt", picture.description } }));
    full.push_back(textElement("p", "picture-hint", picture.closeHint));
    figure.push_back(std::move(full));
    return figure;
}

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
    return pane ? widgets::pane(*pane, std::move(content)) : content;
}

} // namespace web::widgets
