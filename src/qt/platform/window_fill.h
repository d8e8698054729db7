// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QColor;
class QWidget;

namespace qt::platform {

// Has the window server fill the part of the top-level `window` that a larger size uncovers with
// `colour` at once. An X server without a compositor otherwise shows the screen beneath there
// (black) until the window has laid itself out again and painted. Does nothing on other window
// systems, and paints nothing itself.
void fillUncoveredWith(QWidget& window, const QColor& colour);

} // namespace qt::platform
