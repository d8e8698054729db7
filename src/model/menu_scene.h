#pragma once

#include "model/ids.h"

#include <optional>

namespace model {

enum class MenuPhase { Closed, Opening, Open, Closing };
// What the open menu's panel holds.
enum class MenuPanel { None, Items, ExitPanel, Confirm, StartPanel };

// What the corner menu shows at its current position.
struct MenuScene {
    MenuPhase phase = MenuPhase::Closed;
    double openness = 0; // how far the panel has grown, 0 closed to 1 open
    MenuPanel panel = MenuPanel::None;
    std::optional<PackageId> target; // the package a confirmation or start panel is about

    bool operator==(const MenuScene&) const = default;
};

} // namespace model
