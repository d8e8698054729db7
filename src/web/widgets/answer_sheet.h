// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/widgets/controls.h"

namespace web::widgets {

// The package's answer sheet while its marks are live: one cell per question with its number
// and the letter chosen, the current question's marked. Null without marks.
Json answerSheet(const ViewContext& context);

} // namespace web::widgets
