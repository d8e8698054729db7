// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/view.h"

#include "web/pages/pages.h"
#include "web/widgets/answer_sheet.h"
#include "web/widgets/clock.h"
#include "web/widgets/corner_menu.h"
#include "web/widgets/prompts.h"

#include <utility>

namespace web {

using widgets::Json;

namespace {

    Json drawing(const scene::Scene& scene)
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
            root.push_back(widgets::answerSheet(*scene.sheet));
        // The menu over the screen, the time-up notice over the menu, the dialog over everything.
        if (scene.menu)
            root.push_back(widgets::cornerMenu(*scene.menu));
        for (const auto* prompt : { &scene.notice, &scene.dialog }) {
            if (*prompt)
                root.push_back(widgets::overlay(**prompt));
        }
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

View::View(const app::Face& face, stage::Stage& stage)
    : m_face(face)
    , m_stage(stage)
{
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
            m_clock = std::move(clock);
            return Drawing { Kind::Clock, widgets::clock(*m_clock).dump() };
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
        if (clock && m_clock) {
            m_clock = std::move(clock);
            return Drawing { Kind::Clock, widgets::clock(*m_clock).dump() };
        }
    }
    m_shown = std::move(rest);
    m_clock = std::move(clock);
    return Drawing { Kind::Scene, sceneJson(now) };
}

} // namespace web
