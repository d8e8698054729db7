// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/scene.h"
#include "web/widgets/element.h"

namespace web::widgets {

// The answer sheet: one cell per question with its number, the letter chosen and, once right
// and wrong are known, the legend's mark for its state beside the colour; the current
// question's cell marked. It scrolls on a small screen, so it takes the focus.
// With the sheet the page shows, each cell that stands as it is is drawn as 0.
Json answerSheet(const scene::Sheet& sheet, const scene::Sheet* shown = nullptr);

} // namespace web::widgets
