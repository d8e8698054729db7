// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/answer_sheet.h"

#include <algorithm>

namespace web::widgets {

namespace {

    std::string_view stateClass(scene::Cell::State state)
    {
        switch (state) {
        case scene::Cell::State::Answered:
            return "answered";
        case scene::Cell::State::Right:
            return "right";
        case scene::Cell::State::Wrong:
            return "wrong";
        case scene::Cell::State::Unanswered:
            return "unanswered";
        case scene::Cell::State::Blank:
            break;
        }
        return "blank";
    }

    Json legend(const scene::Sheet& sheet)
    {
        Json list = element("ul", { { "class", "legend" } });
        for (const scene::Sheet::LegendItem& item : sheet.legend) {
            Json entry = element("li");
            entry.push_back(
                textElement("span", "mark " + std::string(stateClass(item.state)), item.mark));
            entry.push_back(textElement("span", "", item.text));
            list.push_back(std::move(entry));
        }
        return list;
    }

    // The cell's number, chosen letter and verdict's mark, added to `into`.
    Json withFace(const scene::Sheet& sheet, const scene::Cell& cell, Json into)
    {
        into.push_back(textElement("span", "cell-number", std::to_string(cell.number)));
        if (!cell.letter.empty())
            into.push_back(textElement("b", "cell-letter", cell.letter));
        const auto mark = std::find_if(sheet.legend.begin(), sheet.legend.end(),
            [&](const scene::Sheet::LegendItem& item) { return item.state == cell.state; });
        if (mark != sheet.legend.end())
            into.push_back(textElement("span", "cell-mark", mark->mark));
        return into;
    }

    // A cell that opens its page holds a button with the cell's face and name, whose tap the
    // page's script sends to the app with the cell's number.
    Json cell(const scene::Sheet& sheet, const scene::Cell& cell)
    {
        Json named { { "aria-label", cell.name } };
        if (cell.current)
            named["aria-current"] = "step";
        const std::string cls = "cell " + std::string(stateClass(cell.state))
            + (cell.current ? " current" : "") + (cell.opensPage ? " opens" : "");
        if (!cell.opensPage) {
            named["class"] = cls;
            return withFace(sheet, cell, element("li", std::move(named)));
        }
        named["type"] = "button";
        named["class"] = "cell-open";
        named["data-page"] = std::to_string(cell.number);
        Json made = element("li", { { "class", cls } });
        made.push_back(withFace(sheet, cell, element("button", std::move(named))));
        return made;
    }

} // namespace

Json answerSheet(const scene::Sheet& sheet, const scene::Sheet* shown)
{
    // A cell's look depends on the legend too.
    const bool kept
        = shown && shown->legend == sheet.legend && shown->cells.size() == sheet.cells.size();
    // With marks the cells are wider.
    const std::string cls = sheet.legend.empty() ? "sheet" : "sheet marked";
    Json made = element("section", { { "class", cls }, { "aria-label", sheet.title } });
    Json head = element("div", { { "class", "sheet-head" } });
    head.push_back(textElement("h2", "sheet-title", sheet.title));
    if (!sheet.legend.empty())
        head.push_back(legend(sheet));
    made.push_back(std::move(head));
    // The cells scroll under the title and legend, so the keyboard can reach them.
    Json cells = element(
        "ol", { { "class", "cells" }, { "aria-label", sheet.title }, { "tabindex", "0" } });
    for (std::size_t i = 0; i < sheet.cells.size(); ++i) {
        const scene::Cell& each = sheet.cells[i];
        cells.push_back(kept && shown->cells[i] == each ? Json(0) : cell(sheet, each));
    }
    made.push_back(std::move(cells));
    return made;
}

} // namespace web::widgets
