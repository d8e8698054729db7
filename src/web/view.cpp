// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/view.h"

#include "web/pages/pages.h"
#include "web/widgets/answer_sheet.h"
#include "web/widgets/clock.h"
#include "web/widgets/corner_menu.h"
#include "web/widgets/prompts.h"

#include <string>
#include <utility>

namespace web {

using widgets::Json;

namespace {

    // With the scene the page shows, the parts that stand as they are may be drawn as 0.
    Json drawing(const scene::Scene& scene, const scene::Scene* shown = nullptr)
    {
        // The page's script wraps a bank table too wide for its column in a box of its own.
        Json root = widgets::element("div",
            { { "class", "app" }, { "data-table-name", scene.wideTable.name },
                { "data-table-cue", scene.wideTable.cue } });
        // The page fetches the next question's picture once this screen is painted.
        if (!scene.nextPicture.empty())
            root[1]["data-next-picture"] = std::string(scene.nextPicture);
        root.push_back(pages::page(scene));
        if (scene.sheet)
            root.push_back(widgets::answerSheet(
                *scene.sheet, shown && shown->sheet ? &*shown->sheet : nullptr));
        // A part stands in its place on the page while the parts before it are those shown.
        bool inPlace = shown && shown->sheet.has_value() == scene.sheet.has_value();
        const auto draw = [&](const auto member, const auto& widget) {
            const auto& part = scene.*member;
            const bool wasShown = shown && ((*shown).*member).has_value();
            if (part)
                root.push_back(inPlace && (*shown).*member == part ? Json(0) : widget(*part));
            inPlace = inPlace && wasShown == part.has_value();
        };
        // The menu over the screen, the time-up notice over the menu, the dialog over everything.
        draw(&scene::Scene::menu, widgets::cornerMenu);
        draw(&scene::Scene::notice, widgets::overlay);
        draw(&scene::Scene::dialog, widgets::overlay);
        return root;
    }

    // The scene's clock, the one a tick moves, taken out of it.
    std::optional<scene::Clock> takeClock(scene::Scene& scene)
    {
        std::optional<scene::Clock> taken;
        if (scene.header && scene.header->clock)
            taken = std::exchange(scene.header->clock, std::nullopt);
        if (auto* score = std::get_if<scene::ScoreScreen>(&scene.body); score && score->clock)
            taken = std::exchange(score->clock, std::nullopt);
        return taken;
    }

    bool isElement(const Json& node)
    {
        return node.is_array();
    }

    bool holdsTable(const Json& node)
    {
        for (std::size_t i = 2; i < node.size(); ++i) {
            if (isElement(node[i]) && node[i][0] == "table")
                return true;
        }
        return false;
    }

    // `now` as the page needs it over `was`: an element it shows as it is becomes 0, and a part
    // `now` draws as 0 already stands as before.
    void appendChanges(std::string& out, const Json& was, const Json& now)
    {
        if (was == now) {
            out += '0';
            return;
        }
        // Below an element that stands for another screen the page takes the focus anew, markup
        // is replaced at once, and beside a table the page has boxed, children do not match by
        // place: these go whole.
        const bool whole = !isElement(was) || !isElement(now) || was[0] != now[0]
            || now[1].contains("html")
            || was[1].value("data-key", "") != now[1].value("data-key", "") || holdsTable(was)
            || holdsTable(now);
        if (whole) {
            out += now.dump();
            return;
        }
        out += '[';
        out += now[0].dump();
        out += ',';
        out += now[1].dump();
        for (std::size_t i = 2; i < now.size(); ++i) {
            out += ',';
            if (i < was.size())
                appendChanges(out, was[i], now[i]);
            else
                out += now[i].dump();
        }
        out += ']';
    }

    bool replaceClock(Json& node, const Json& clock)
    {
        if (!isElement(node))
            return false;
        if (node[1].value("data-part", "") == "clock") {
            node = clock;
            return true;
        }
        for (std::size_t i = 2; i < node.size(); ++i) {
            if (replaceClock(node[i], clock))
                return true;
        }
        return false;
    }

} // namespace

std::string sceneJson(const scene::Scene& scene)
{
    return drawing(scene).dump();
}

std::string sceneHtml(const scene::Scene& scene)
{
    return widgets::htmlOf(drawing(scene));
}

std::string layoutStyle(int width, int height)
{
    const scene::Layout layout = scene::layoutFor(width, height);
    const auto px = [](int value) { return std::to_string(value) + "px"; };
    return "--body:" + px(layout.bodyPx) + ";--leading:" + widgets::styleNumber(layout.lineHeight)
        + ";--column:" + px(layout.columnWidth) + ";--wide-column:" + px(layout.wideColumnWidth)
        + ";--wide-split:" + (layout.sideBySide ? "minmax(0,1fr) minmax(0,1fr)" : "minmax(0,1fr)")
        + ";--sheet-cells:"
        + (layout.sheetRows > 0 ? "calc(" + std::to_string(layout.sheetRows) + " * var(--cell-row))"
                                : std::string("none"));
}

View::View(const app::Face& face, stage::Stage& stage, Sends sends)
    : m_face(face)
    , m_stage(stage)
    , m_sends(sends)
{
}

View::Drawing View::clockDrawing(scene::Clock clock)
{
    m_clock = std::move(clock);
    Json drawn = widgets::clock(*m_clock);
    std::string json = drawn.dump();
    if (m_sends == Sends::Changes)
        replaceClock(m_drawn, drawn);
    return { Kind::Clock, std::move(json) };
}

std::optional<View::Drawing> View::update()
{
    const stage::Changes changes = m_stage.takeChanges();
    if (m_shown && m_clock && app::Face::isClockTick(changes)) {
        // A tick moves the clock, and at a threshold the time warning, which needs the page.
        const auto package = m_face.screen().package;
        auto clock = package ? scene::clock(m_face, *package) : std::nullopt;
        if (clock && scene::warning(m_face) == m_shown->warning) {
            if (clock == m_clock)
                return std::nullopt;
            return clockDrawing(std::move(*clock));
        }
    }
    return update(scene::compose(m_face));
}

std::optional<View::Drawing> View::update(scene::Scene now)
{
    scene::Scene rest = now;
    std::optional<scene::Clock> clock = takeClock(rest);
    if (m_shown && rest == *m_shown) {
        if (clock == m_clock)
            return std::nullopt;
        // A clock that comes or goes changes the page around it.
        if (clock && m_clock)
            return clockDrawing(std::move(*clock));
    }
    if (m_sends == Sends::WholeScenes) {
        m_shown = std::move(rest);
        m_clock = std::move(clock);
        return Drawing { Kind::Scene, sceneJson(now) };
    }
    const bool first = m_drawn.is_null();
    Json drawn = drawing(now, first || !m_shown ? nullptr : &*m_shown);
    m_shown = std::move(rest);
    m_clock = std::move(clock);
    std::string json;
    if (first)
        json = drawn.dump();
    else
        appendChanges(json, m_drawn, drawn);
    m_drawn = std::move(drawn);
    return Drawing { first ? Kind::Scene : Kind::Changes, std::move(json) };
}

} // namespace web
