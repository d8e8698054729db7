// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace qt::platform {

// Gives the application its id, name and version, by which the desktop (X11 class, Wayland app
// id, menu entry) matches its windows. Creates no window.
void applyAppIdentity();

// The app's emblem, drawn from its SVG at the sizes window decorations and task bars ask for;
// the app sets it once its first frame is out, as the frame needs none of it.
QIcon appIcon();

} // namespace qt::platform
