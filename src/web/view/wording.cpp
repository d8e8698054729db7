/*
 * Puts together the view's Indonesian labels from catalogue entries, option indexes, points and
 * seconds, keeping no state.
 */
#include "web/view/wording.h"

#include <cmath>

namespace web::view::wording {

std::string packageName(const packages::PackageInfo& package)
{
    return (package.exam == packages::Exam::UN ? "UN Paket " : "USBN ")
        + std::string(package.edition);
}

std::string examName(packages::Exam exam)
{
    return exam == packages::Exam::UN ? "Ujian Nasional" : "Ujian Sekolah Berstandar Nasional";
}

std::string packageContents(const packages::PackageInfo& package)
{
    std::string text = std::to_string(package.questionCount) + " soal pilihan ganda";
    if (package.essayCount > 0)
        text += " dan " + std::to_string(package.essayCount) + " soal uraian";
    return text;
}

std::string points(double value)
{
    // Rounding to whole tenths first keeps the carry right: 2.96 becomes 30 and prints "3", while
    // 2.5 becomes 25 and prints "2,5".
    const long long tenths = std::llround(value * 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "," + std::to_string(tenths % 10);
    return text;
}

std::string optionLetter(int option)
{
    return std::string(1, static_cast<char>('A' + option));
}

std::string timeInWords(int secondsLeft)
{
    if (secondsLeft <= 0)
        return "Waktu habis";
    std::string text = "Sisa waktu";
    const int parts[] = { secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60 };
    const char* units[] = { " jam", " menit", " detik" };
    // Parts that are zero are left out, so 3603 seconds read "Sisa waktu 1 jam 3 detik". The early
    // return above ensures that at least one part is left.
    for (int i = 0; i < 3; ++i) {
        if (parts[i] > 0)
            text += " " + std::to_string(parts[i]) + units[i];
    }
    return text;
}

} // namespace web::view::wording
