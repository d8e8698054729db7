/*
 * Builds the Indonesian phrases shown or read out for packages, points and remaining time, and
 * reduces markup to plain text. The functions share no state and each works from its arguments
 * alone.
 */
#include "qt/wording.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTextDocumentFragment>

namespace window::wording {

using namespace Qt::StringLiterals;

QString packageName(const packages::PackageInfo& package)
{
    const QString edition
        = QString::fromUtf8(package.edition.data(), static_cast<qsizetype>(package.edition.size()));
    return package.exam == packages::Exam::UN ? u"UN Paket "_s + edition : u"USBN "_s + edition;
}

QString examName(packages::Exam exam)
{
    return exam == packages::Exam::UN ? u"Ujian Nasional"_s
                                      : u"Ujian Sekolah Berstandar Nasional"_s;
}

QString packageContents(const packages::PackageInfo& package)
{
    QString text = u"%1 soal pilihan ganda"_s.arg(package.questionCount);
    if (package.essayCount > 0)
        text += u" dan %1 soal uraian"_s.arg(package.essayCount);
    return text;
}

QString points(double value)
{
    // Three significant digits without trailing zeros: 2.0 gives "2", 2.25 gives "2,25" and 33.333
    // gives "33,3".
    return QString::number(value, 'g', 3).replace(u'.', u',');
}

QString optionLetter(int option)
{
    // Options count from 0, so 0 is "A" and 4 is "E".
    return QString(QChar(u'A' + option));
}

QString timeInWords(const QString& clockText)
{
    // Static, so the pattern is built once and reused by later calls.
    static const QRegularExpression clock(u"^(\\d+):(\\d\\d):(\\d\\d)$"_s);
    const auto match = clock.match(clockText);
    if (!match.hasMatch())
        return u"Waktu habis"_s;
    const int hours = match.captured(1).toInt();
    const int minutes = match.captured(2).toInt();
    const int seconds = match.captured(3).toInt();
    // No part can be negative, so the sum is 0 only for "00:00:00".
    if (hours + minutes + seconds == 0)
        return u"Waktu habis"_s;
    QStringList parts;
    // Parts that are zero are left out: "01:00:30" becomes "Sisa waktu 1 jam 30 detik".
    if (hours > 0)
        parts << u"%1 jam"_s.arg(hours);
    if (minutes > 0)
        parts << u"%1 menit"_s.arg(minutes);
    if (seconds > 0)
        parts << u"%1 detik"_s.arg(seconds);
    return u"Sisa waktu "_s + parts.join(u' ');
}

QString plainText(std::string_view html)
{
    const QString text = QTextDocumentFragment::fromHtml(
        QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())))
                             .toPlainText();
    // Line breaks and runs of spaces left by the markup become single spaces.
    return text.simplified();
}

} // namespace window::wording
