// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/scene.h"
#include "web/widgets/element.h"

namespace web::widgets {

// A text of the bank, as its markup.
Json rich(const scene::Rich& text, std::string_view cls = "rich");
// A picture of the bank with its hint; a tap opens it over the whole window ("data-picture"),
// where a tap or Escape closes it again. The site serves the pictures under the bank's paths.
Json picture(const scene::Picture& picture);
// A scrolling pane around `content`, as tall and with the scroll bar its settings ask for; it
// takes the focus, so that a keyboard can scroll it.
Json pane(const scene::Pane& pane, Json content);
// `content`, in its pane where the scene gives one.
Json inPane(const std::optional<scene::Pane>& pane, Json content);

} // namespace web::widgets
