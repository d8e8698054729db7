// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/scene.h"
#include "web/widgets/element.h"

namespace web::widgets {

// The corner menu: its round button, and while it opens or closes the panel growing out of
// the button's place over a backdrop; open, its panel: the packages and the version, the exit
// panel, a confirmation or a start panel.
Json cornerMenu(const scene::Menu& menu);

} // namespace web::widgets
