// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/window_fill.h"

#include <QColor>
#include <QGuiApplication>
#include <QWidget>

#if LATIHAN_WITH_XCB
#include <xcb/xcb.h>
#endif

namespace qt::platform {

using namespace Qt::StringLiterals;

void fillUncoveredWith([[maybe_unused]] QWidget& window, [[maybe_unused]] const QColor& colour)
{
#if LATIHAN_WITH_XCB
    // Only a window of the xcb platform is an X window; others may still hold an X connection.
    const auto* gui = qobject_cast<const QGuiApplication*>(QCoreApplication::instance());
    if (!gui || QGuiApplication::platformName() != u"xcb"_s)
        return;
    const auto* x11 = gui->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection())
        return;
    // Qt's windows use the screen's 24-bit true-colour visual, whose pixel is 0xRRGGBB.
    const uint32_t pixel = colour.rgb() & 0xffffffU;
    xcb_change_window_attributes(
        x11->connection(), static_cast<xcb_window_t>(window.winId()), XCB_CW_BACK_PIXEL, &pixel);
    xcb_flush(x11->connection());
#endif
}

} // namespace qt::platform
