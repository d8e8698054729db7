// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/widgets/controls.h"

namespace web::widgets {

// What a question, an essay and an answer key page show from the bank.
Json questionContent(const content::Question& question);
Json essayContent(const content::Essay& essay);
Json reviewContent(const app::Face& face, model::PackageId package, int page);
// A scrolling pane around `content`, as tall and with the scroll bar its settings ask for.
Json pane(const LiveControl& live, Json content);

} // namespace web::widgets
