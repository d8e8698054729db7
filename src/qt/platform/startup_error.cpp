// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/startup_error.h"

#include "qt/widgets/strings.h"
#include "scene/words.h"

#include <QMessageBox>

#include <ostream>

namespace qt::platform {

using namespace Qt::StringLiterals;

QString bankErrorText(const std::string& cause)
{
    return widgets::toQString(scene::words::bankError(cause));
}

QString fontErrorText(const QStringList& triedFamilies)
{
    return widgets::toQString(scene::words::fontError(triedFamilies.join(u", "_s).toStdString()));
}

int reportStartupError(const QString& text, std::ostream& log)
{
    log << "latihan-geografi: " << text.toStdString() << '\n';
    log.flush();
    QMessageBox box(QMessageBox::Critical, widgets::toQString(scene::words::kAppName), text);
    box.addButton(widgets::toQString(scene::words::kClose), QMessageBox::AcceptRole);
    box.exec();
    return 1;
}

} // namespace qt::platform
