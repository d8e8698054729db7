// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/face.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace web {

// The whole drawing of what the face shows: a tree of elements in JSON (see
// widgets/element.h) that the page's script patches into the document. A button carries the
// path of its control in "data-tap". It reads the face and never changes the app.
std::string sceneJson(const app::Face& face);
// The same drawing as HTML.
std::string sceneHtml(const app::Face& face);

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

    explicit View(const app::Face& face);

    // What changed since the last drawing, or none when the page already shows it all.
    std::optional<Drawing> update();

private:
    // Everything the page shows but the clock: the screen, and each live control's identity,
    // visibility, position, applied settings and text (the clock label's text left out).
    struct Structure {
        std::vector<std::int64_t> numbers;
        std::string texts;
        bool operator==(const Structure&) const = default;
    };
    Structure structure() const;
    std::string clockJson() const;

    const app::Face& m_face;
    std::optional<Structure> m_structure;
    std::string m_scene;
    std::string m_clock;
};

} // namespace web
