// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/platform/startup_error.h"

#include <QMessageBox>

#include <cstdlib>
#include <iostream>
#include <ostream>

namespace qt::platform {

using namespace Qt::StringLiterals;

namespace {

    QtMessageHandler s_previousHandler = nullptr;

    void endOnFatalMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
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
    return u"Latihan Geografi tidak dapat dibuka karena bank soalnya rusak.\n\n"
           "Keterangan teknis: %1\n\n"
           "Beri tahu guru atau pengelola komputer dan sebutkan keterangan di atas."_s.arg(
               QString::fromStdString(cause));
}

QString fontErrorText(const QStringList& triedFamilies)
{
    return u"Latihan Geografi tidak dapat dibuka karena tidak ada huruf (font) terpasang yang "
           "dapat menampilkan teksnya.\n\n"
           "Keterangan teknis: font yang dicoba: %1.\n\n"
           "Minta pengelola komputer memasang paket fonts-dejavu-core atau fonts-noto-core."_s.arg(
               triedFamilies.join(u", "_s));
}

QString displayErrorText(const QString& cause)
{
    return u"Latihan Geografi tidak dapat dibuka karena tidak ada layar yang dapat dipakai untuk "
           "menampilkan jendelanya.\n\n"
           "Keterangan teknis: %1\n\n"
           "Buka Latihan Geografi dari desktop, bukan dari sesi teks, atau beri tahu pengelola "
           "komputer dan sebutkan keterangan di atas."_s.arg(cause.trimmed());
}

int logStartupError(const QString& text, std::ostream& log)
{
    log << "latihan-geografi: " << text.toStdString() << '\n';
    log.flush();
    return 1;
}

int reportStartupError(const QString& text, std::ostream& log)
{
    logStartupError(text, log);
    QMessageBox box(QMessageBox::Critical, u"Latihan Geografi"_s, text);
    box.addButton(u"Tutup"_s, QMessageBox::AcceptRole);
    box.exec();
    return 1;
}

} // namespace qt::platform
