// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "scene/scene.h"
#include "web/widgets/element.h"

namespace web::widgets {

// A scene's button as a real button that taps its control's path ("data-tap"), styled by its
// look. Its face is the label (bold where the scene says so) with the line below or the note
// beside it; the scene's name is given as its label wherever the face says something else.
Json button(const scene::Button& button);
// The same button with another face, named by the scene's name: an option's letter and text.
Json button(const scene::Button& button, Json face);
// Appends the button if there is one.
void appendButton(Json& parent, const std::optional<scene::Button>& button);

} // namespace web::widgets
