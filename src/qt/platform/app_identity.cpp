// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/app_identity.h"

#include "app/version.h"
#include "scene/words.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace qt::platform {

using namespace Qt::StringLiterals;

namespace {

    QString fromView(std::string_view text)
    {
        return QString::fromUtf8(text.data(), qsizetype(text.size()));
    }

} // namespace

void applyAppIdentity()
{
    // The id doubles as the X11 class, so the desktop file's StartupWMClass can name it.
    QApplication::setApplicationName(fromView(app::kAppId));
    QApplication::setApplicationDisplayName(fromView(scene::words::kAppName));
    QApplication::setApplicationVersion(fromView(app::kVersion));
    QGuiApplication::setDesktopFileName(fromView(app::kAppId));
}

QIcon appIcon()
{
    // Drawn here rather than through Qt's SVG icon plugin, which the package would then need.
    QSvgRenderer renderer(u":/latihan/icon.svg"_s);
    QIcon icon;
    if (!renderer.isValid())
        return icon;
    for (const int size : { 16, 24, 32, 48, 64, 128, 256 }) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace qt::platform
