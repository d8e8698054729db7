// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/startup_error.h"

#include "qt/widgets/strings.h"
#include "scene/words.h"

#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <ostream>

namespace qt::platform {

using namespace Qt::StringLiterals;

namespace {

    // Qt takes a plain function as its message handler, so the handler to pass messages on to is
    // kept here and not in the object. Null until the first install has returned, which
    // endOnFatalMessage() allows for.
    QtMessageHandler s_previousHandler = nullptr;

    void endOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        // Leaves the process here, since Qt aborts once a handler returns from a fatal message.
        // _Exit runs no destructors or exit handlers.
        if (type == QtFatalMsg)
            std::_Exit(logStartupError(displayErrorText(text), std::cerr));
        if (s_previousHandler)
            s_previousHandler(type, context, text);
        else
            std::cerr << qFormatLogMessage(type, context, text).toStdString() << std::endl;
    }

} // namespace

DisplayFailureReport::DisplayFailureReport()
{
    s_previousHandler = qInstallMessageHandler(endOnFatalMessage);
}

DisplayFailureReport::~DisplayFailureReport()
{
    qInstallMessageHandler(s_previousHandler);
}

QString bankErrorText(const std::string& cause)
{
    return widgets::toQString(scene::words::bankError(cause));
}

QString fontErrorText(const QStringList& triedFamilies)
{
    return widgets::toQString(scene::words::fontError(triedFamilies.join(u", "_s).toStdString()));
}

QString displayErrorText(const QString& cause)
{
    // Qt's message may end in a line break, which must not land inside the sentence.
    return widgets::toQString(scene::words::displayError(cause.trimmed().toStdString()));
}

int logStartupError(const QString& text, std::ostream& log)
{
    log << "latihan-geografi: " << text.toStdString() << '\n';
    // Needed because endOnFatalMessage() leaves by _Exit, which need not flush streams.
    log.flush();
    return 1;
}

int reportStartupError(const QString& text, std::ostream& log)
{
    // Logged first, as exec() blocks until the box is closed.
    logStartupError(text, log);
    QMessageBox box(QMessageBox::Critical, widgets::toQString(scene::words::kAppName), text);
    box.addButton(widgets::toQString(scene::words::kClose), QMessageBox::AcceptRole);
    box.exec();
    return 1;
}

} // namespace qt::platform
