// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/face.h"
#include "scene/scene.h"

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
// question costs the page almost nothing.
class View {
public:
    enum class Kind { Scene, Clock };
    struct Drawing {
        Kind kind;
        std::string json;
    };

    // Takes the stage's changes at each update: a tick of the clock needs no scene composed.
    View(const app::Face& face, stage::Stage& stage);

    // What changed since the last drawing, or none when the page already shows it all.
    std::optional<Drawing> update();
    // The same for a scene of the face composed already, by a host that composes it in one
    // turn and draws it in the next.
    std::optional<Drawing> update(scene::Scene now);

private:
    const app::Face& m_face;
    stage::Stage& m_stage;
    std::optional<scene::Scene> m_shown; // without its clock
    std::optional<scene::Clock> m_clock;
};

} // namespace web
