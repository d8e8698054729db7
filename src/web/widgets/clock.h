// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/scene.h"
#include "web/widgets/element.h"

namespace web::widgets {

// The clock: its text, coloured by how near time-up is, read out as the time left in words.
// It is the one element a tick at rest redraws ("data-part": "clock").
Json clock(const scene::Clock& clock);

} // namespace web::widgets
