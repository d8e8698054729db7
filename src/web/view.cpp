// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/view.h"

#include "web/pages/pages.h"
#include "web/widgets/answer_sheet.h"
#include "web/widgets/clock.h"
#include "web/widgets/corner_menu.h"
#include "web/widgets/dialogs.h"

namespace web {

using widgets::appendIf;
using widgets::Json;

namespace {

    // Builds the whole screen from the face's present state. Later children lie over earlier ones,
    // so the order of the calls matters.
    Json scene(const app::Face& face)
    {
        const widgets::LiveControls controls(face.stage().main());
        const widgets::ViewContext context { face, controls, face.screen() };
        Json root = widgets::element("div", { { "class", "app" } });
        Json page = pages::page(context);
        // A page function may return null; an empty page keeps the page as the root's first child.
        root.push_back(
            page.is_null() ? widgets::element("div", { { "class", "page" } }) : std::move(page));
        appendIf(root, widgets::answerSheet(context));
        // The menu over the screen, the time-up notice over the menu, the dialog over everything.
        appendIf(root, widgets::cornerMenu(context));
        appendIf(root, widgets::timeUpNotice(context));
        appendIf(root, widgets::exitOrStopDialog(context));
        return root;
    }

} // namespace

std::string sceneJson(const app::Face& face)
{
    return scene(face).dump();
}

// The same tree as sceneJson(), written as HTML.
std::string sceneHtml(const app::Face& face)
{
    return widgets::htmlOf(scene(face));
}

View::View(const app::Face& face)
    : m_face(face)
{
}

namespace {

    // Walks the controls depth first, nested sequences included, and records what can change the
    // drawing: position, ids, visibility and how often each was applied.
    void addStructure(
        const stage::Sequence& sequence, std::vector<std::int64_t>& numbers, std::string& texts)
    {
        numbers.push_back(sequence.position());
        for (const auto& control : sequence.controls()) {
            numbers.push_back(static_cast<std::int64_t>(control->id()));
            numbers.push_back(control->isVisible());
            numbers.push_back(control->timesApplied());
            // The clock's text is left out, so a passing second does not count as a change of
            // structure and update() can send the clock alone.
            if (app::Face::roleOf(*control).kind != model::RoleKind::ClockLabel) {
                texts += control->text();
                // The separator keeps neighbouring texts apart: "ab", "c" would otherwise equal
                // "a", "bc".
                texts += '\0';
            }
            if (const stage::Sequence* nested = control->sequence())
                addStructure(*nested, numbers, texts);
        }
    }

} // namespace

View::Structure View::structure() const
{
    Structure made;
    addStructure(m_face.stage().main(), made.numbers, made.texts);
    // A time warning appears on the page, not only in the clock.
    if (const auto package = m_face.screen().package)
        made.numbers.push_back(static_cast<std::int64_t>(m_face.clockWarning(*package)));
    return made;
}

// The text "null" stands for no clock, so update() can compare plain strings.
std::string View::clockJson() const
{
    const auto package = m_face.screen().package;
    return package ? widgets::clock(m_face, *package).dump() : std::string("null");
}

// Returns the smallest drawing that brings the page up to date: nothing, the clock or the whole
// scene. The cheap structure comparison comes first, so the scene is built only when something
// other than the clock has moved.
std::optional<View::Drawing> View::update()
{
    Structure now = structure();
    // The first call has no stored structure and goes on to the full scene.
    if (m_structure && now == *m_structure) {
        std::string clock = clockJson();
        if (clock == m_clock)
            return std::nullopt;
        m_clock = std::move(clock);
        m_scene.clear(); // the page's scene is no longer the one drawn last
        return Drawing { Kind::Clock, m_clock };
    }
    m_structure = std::move(now);
    // The scene is built from the same state, so the clock is noted as well and is not sent again
    // by the next call.
    m_clock = clockJson();
    std::string scene = sceneJson(m_face);
    // A change of structure may leave the drawing the same. After a clock drawing m_scene is
    // empty, matches no scene, and the full one is sent.
    if (scene == m_scene)
        return std::nullopt;
    m_scene = std::move(scene);
    return Drawing { Kind::Scene, m_scene };
}

} // namespace web
