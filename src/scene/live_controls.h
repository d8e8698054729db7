// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/face.h"

#include <string>
#include <vector>

namespace scene {

// One live control of the current screen, with the path a tap on it takes.
struct LiveControl {
    const stage::Control* control;
    const LiveControl* owner; // the control whose nested sequence holds it; null on the main one
    std::string path;
    model::ControlRole role;
    bool shown; // visible, and so is every owner
};

// The live controls of the main sequence and the sequences nested in it, in the stage's
// order, found by role. It reads the stage once per scene and never changes it.
class LiveControls {
public:
    explicit LiveControls(const stage::Sequence& main);
    LiveControls(const LiveControls&) = delete;
    LiveControls& operator=(const LiveControls&) = delete;

    // The first control with this role anywhere, or null.
    const LiveControl* find(model::RoleKind kind) const;
    // The first control with this role on the main sequence, or right inside `owner`'s.
    const LiveControl* findOnMain(model::RoleKind kind) const;
    const LiveControl* findIn(const LiveControl& owner, model::RoleKind kind) const;
    // The first control with this role about `package`.
    const LiveControl* find(model::RoleKind kind, model::PackageId package) const;
    std::vector<const LiveControl*> all(model::RoleKind kind) const;

private:
    void collect(const stage::Sequence& sequence, const LiveControl* owner);
    const LiveControl* findOwnedBy(const LiveControl* owner, model::RoleKind kind) const;

    std::vector<LiveControl> m_controls; // reserved up front: owners point into it
};

} // namespace scene
