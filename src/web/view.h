// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/face.h"
#include "scene/scene.h"
#include "web/widgets/element.h"

#include <optional>
#include <string>

namespace web {

// The drawing of a scene: a tree of elements in JSON (see widgets/element.h) that the page's
// script patches into the document. A button carries the path of its control in "data-tap".
// It decides nothing the scene does not say.
std::string sceneJson(const scene::Scene& scene);
// The same drawing as HTML, for the page to show before its script has run.
std::string sceneHtml(const scene::Scene& scene);

// The shared layout rules for a page `width` by `height` CSS pixels, as the style declarations
// of the custom properties the stylesheet reads: "--body:16px;--leading:1.45;…".
std::string layoutStyle(int width, int height);

// What the page is sent after an event: the whole scene, or when only the clock moved (a
// clock tick at rest, every second of an attempt), just the clock's element, so a resting
// question costs the page almost nothing. A view that sends changes sends the whole scene
// once, then the drawing with each element the page already shows as it is given as 0: a tap
// costs the page only the parts it changed.
class View {
public:
    enum class Kind { Scene, Clock, Changes };
    enum class Sends { WholeScenes, Changes };
    struct Drawing {
        Kind kind;
        std::string json;
    };

    // Takes the stage's changes at each update: a tick of the clock needs no scene composed.
    View(const app::Face& face, stage::Stage& stage, Sends sends = Sends::WholeScenes);

    // What changed since the last drawing, or none when the page already shows it all.
    std::optional<Drawing> update();
    // The same for a scene of the face composed already, by a host that composes it in one
    // turn and draws it in the next.
    std::optional<Drawing> update(scene::Scene now);

private:
    Drawing clockDrawing(scene::Clock clock);

    const app::Face& m_face;
    stage::Stage& m_stage;
    Sends m_sends;
    std::optional<scene::Scene> m_shown; // without its clock
    std::optional<scene::Clock> m_clock;
    // What the page shows, when the view sends changes; a part drawn as 0 stands as before.
    widgets::Json m_drawn;
};

} // namespace web
