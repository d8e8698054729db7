// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <iosfwd>
#include <string>

namespace qt::platform {

// The texts a student sees when the app cannot open: what went wrong, the precise cause and
// whom to tell. They only build the text; reportStartupError() shows it.
QString bankErrorText(const std::string& cause);
QString fontErrorText(const QStringList& triedFamilies);

// Shows `text` in a modal message box and writes it to `log`, for a start from the menu and a
// start from a terminal alike. Returns the exit status the app should end with.
int reportStartupError(const QString& text, std::ostream& log);

} // namespace qt::platform
