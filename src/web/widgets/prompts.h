// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/scene.h"
#include "web/widgets/element.h"

namespace web::widgets {

// A prompt's card with this class and role, named by its title: the title, the message and
// the row of its buttons, the safe one first. `extra` stands between the message and the row.
Json promptCard(
    const scene::Prompt& prompt, std::string_view cls, std::string_view role, Json extra = nullptr);
// A dialog or notice over the whole screen, which nothing beneath it takes a tap from.
Json overlay(const scene::Prompt& prompt);

} // namespace web::widgets
