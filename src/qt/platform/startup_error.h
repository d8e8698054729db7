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
QString displayErrorText(const QString& cause);

// Writes `text` to `log`, for a start from a terminal. Returns the exit status the app should
// end with. It alone is used where a message box could not be read (no font) or not be shown.
int logStartupError(const QString& text, std::ostream& log);

// Shows `text` in a modal message box and writes it to `log`, for a start from the menu and a
// start from a terminal alike. Returns the exit status the app should end with.
int reportStartupError(const QString& text, std::ostream& log);

// While it lives, a fatal message from Qt, which Qt gives when it finds no display or no
// platform plugin to open one with, ends the app with displayErrorText() in the standard error
// and exit status 1 instead of Qt's abort. Other messages pass on as before.
class DisplayFailureReport {
public:
    DisplayFailureReport();
    ~DisplayFailureReport();
    DisplayFailureReport(const DisplayFailureReport&) = delete;
    DisplayFailureReport& operator=(const DisplayFailureReport&) = delete;
};

} // namespace qt::platform
