// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/widgets/controls.h"

namespace web::widgets {

// The corner menu: its round button, and while it opens or closes the panel growing out of
// the button's place; open, the panel of its scene: the packages, the exit panel, a
// confirmation or a start panel. Null on screens without the menu.
Json cornerMenu(const ViewContext& context);

} // namespace web::widgets
