// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/widgets/controls.h"

namespace web::widgets {

// The dialogs over a screen: the exit dialog, the stop dialog of an attempt and the time-up
// notice, each an overlay while its panel is shown, else null.
Json exitOrStopDialog(const ViewContext& context);
Json timeUpNotice(const ViewContext& context);

// A prompt's card: its title, its message (none when empty) and the row of its buttons.
Json promptCard(
    std::string_view cls, const std::string& title, const std::string& message, Json actions);
Json actionRow();

} // namespace web::widgets
