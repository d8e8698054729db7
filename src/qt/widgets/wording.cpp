/*
 * Puts the model's values into the Indonesian phrases the student reads. Each function builds its
 * text from its arguments alone. Those that list amounts collect only the parts above zero and
 * then join them, so no phrase mentions a zero. UTF-8 text from the model comes in through
 * `fromUtf8`.
 */
#include "qt/widgets/wording.h"

#include <QStringList>
#include <QTextDocumentFragment>

namespace qt::widgets::wording {

using namespace Qt::StringLiterals;

QString packageName(const model::PackageFacts& package)
{
    const QString edition = fromUtf8(package.edition);
    // Any exam other than UN is named as USBN.
    return package.exam == model::Exam::UN ? u"UN Paket "_s + edition : u"USBN "_s + edition;
}

QString examName(model::Exam exam)
{
    return exam == model::Exam::UN ? u"Ujian Nasional"_s : u"Ujian Sekolah Berstandar Nasional"_s;
}

QString packageContents(const model::PackageFacts& package)
{
    QString text = u"%1 soal pilihan ganda"_s.arg(package.questionCount);
    if (package.essayCount > 0)
        text += u" dan %1 soal uraian"_s.arg(package.essayCount);
    return text;
}

QString points(double value)
{
    // Three significant digits, with the decimal comma of Indonesian: 2.5 becomes 2,5 and 66.667
    // becomes 66,7. A value of 1000 would come out in exponent form, as 1e+03.
    return QString::number(value, 'g', 3).replace(u'.', u',');
}

QString optionLetter(model::Option option)
{
    return QString(QChar(char16_t(model::letterOf(option))));
}

QString timeInWords(int secondsLeft)
{
    if (secondsLeft <= 0)
        return u"Waktu habis"_s;
    const int hours = secondsLeft / 3600;
    // Whole minutes with the full hours taken off: 3725 seconds are 62 minutes, so 2 beside 1
    // hour, and the text reads "Sisa waktu 1 jam 2 menit 5 detik". Since zero and less returned
    // above, at least one part is there to join.
    const int minutes = secondsLeft / 60 % 60;
    const int seconds = secondsLeft % 60;
    QStringList parts;
    if (hours > 0)
        parts << u"%1 jam"_s.arg(hours);
    if (minutes > 0)
        parts << u"%1 menit"_s.arg(minutes);
    if (seconds > 0)
        parts << u"%1 detik"_s.arg(seconds);
    return u"Sisa waktu "_s + parts.join(u' ');
}

QString workLeft(int questions, int essays)
{
    QStringList parts;
    if (questions > 0)
        parts << u"%1 soal pilihan ganda"_s.arg(questions);
    if (essays > 0)
        parts << u"%1 soal uraian"_s.arg(essays);
    // Nothing left needs a sentence of its own, as the one below would have a gap where the
    // amounts go.
    if (parts.isEmpty())
        return u"Semua soal sudah dikerjakan."_s;
    return u"Masih ada %1 yang belum dikerjakan."_s.arg(parts.join(u" dan "_s));
}

QString timeWarning(model::ClockWarning warning)
{
    switch (warning) {
    case model::ClockWarning::None:
        break;
    case model::ClockWarning::TenMinutes:
        return u"Waktu tinggal 10 menit lagi."_s;
    case model::ClockWarning::FiveMinutes:
        return u"Waktu tinggal 5 menit lagi."_s;
    case model::ClockWarning::OneMinute:
        return u"Waktu tinggal 1 menit lagi!"_s;
    }
    // No warning gives an empty text.
    return {};
}

QString plainText(std::string_view html)
{
    // Parsing as HTML drops the tags and decodes entities; `simplified` then turns line and
    // paragraph breaks into single spaces, leaving one line.
    return QTextDocumentFragment::fromHtml(fromUtf8(html)).toPlainText().simplified();
}

QString fromUtf8(std::string_view text)
{
    // Passes the length along because a `string_view` need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace qt::widgets::wording
