// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/words.h"

#include <array>
#include <cmath>

namespace scene::words {

// The parentheses around the choice matter: without them the edition would be joined to the "USBN
// " branch alone. Any exam other than `UN` takes that branch.
std::string packageName(const model::PackageFacts& package)
{
    return (package.exam == model::Exam::UN ? "UN Paket " : "USBN ") + std::string(package.edition);
}

std::string examName(model::Exam exam)
{
    return exam == model::Exam::UN ? "Ujian Nasional" : "Ujian Sekolah Berstandar Nasional";
}

// The essay clause is left out at a count of zero, so 50 questions and no essays give "50 soal
// pilihan ganda".
std::string packageContents(const model::PackageFacts& package)
{
    std::string text = std::to_string(package.questionCount) + " soal pilihan ganda";
    if (package.essayCount > 0)
        text += " dan " + std::to_string(package.essayCount) + " soal uraian";
    return text;
}

std::string points(double value)
{
    // Rounds to whole tenths first, so the digits come from integers and no locale's decimal point
    // gets in. 2.5 becomes 25 and gives "2,5"; 2.96 becomes 30 and gives "3", as a zero tenth is
    // dropped.
    const long long tenths = std::llround(value * 10);
    std::string text = std::to_string(tenths / 10);
    if (tenths % 10 != 0)
        text += "," + std::to_string(tenths % 10);
    return text;
}

std::string letter(model::Option option)
{
    // The count-and-character constructor needs round brackets; with braces the 1 would become a
    // character of its own.
    return std::string(1, model::letterOf(option));
}

std::string recorded(int question, model::Option option)
{
    return "Soal " + std::to_string(question) + ": " + letter(option) + " tercatat";
}

std::string timeInWords(int secondsLeft)
{
    if (secondsLeft <= 0)
        return "Waktu habis";
    std::string text = "Sisa waktu";
    // Hours are not wrapped, minutes and seconds are taken modulo 60: 7143 seconds give 1, 59 and
    // 3.
    const std::array parts { secondsLeft / 3600, secondsLeft / 60 % 60, secondsLeft % 60 };
    const std::array units { " jam", " menit", " detik" };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Zero parts are skipped, so 3600 reads "Sisa waktu 1 jam". The early return leaves at
        // least one second here, so some part is above zero.
        if (parts[i] > 0)
            text += " " + std::to_string(parts[i]) + units[i];
    }
    return text;
}

std::string workLeft(int questions, int essays)
{
    std::string parts;
    if (questions > 0)
        parts = std::to_string(questions) + " soal pilihan ganda";
    // " dan " joins the two counts only when the first was written; with 0 questions and 5 essays
    // the list is just "5 soal uraian".
    if (essays > 0)
        parts += (parts.empty() ? "" : " dan ") + std::to_string(essays) + " soal uraian";
    return parts.empty() ? "Semua soal sudah dikerjakan."
                         : "Masih ada " + parts + " yang belum dikerjakan.";
}

std::string timeWarning(model::ClockWarning warning)
{
    switch (warning) {
    case model::ClockWarning::TenMinutes:
        return "Waktu tinggal 10 menit lagi.";
    case model::ClockWarning::FiveMinutes:
        return "Waktu tinggal 5 menit lagi.";
    case model::ClockWarning::OneMinute:
        return "Waktu tinggal 1 menit lagi!";
    case model::ClockWarning::None:
        break;
    }
    // Reached for `None`. With no default case, a compiler can warn when a new warning lacks its
    // sentence.
    return {};
}

std::string bankError(std::string_view cause)
{
    // `kAppName` and `cause` are views, turned into strings so that `+` can join them. The cause
    // goes in word for word.
    return std::string(kAppName) + " tidak dapat dibuka karena bank soalnya rusak.\n\n"
        + "Keterangan teknis: " + std::string(cause) + "\n\n"
        + "Beri tahu guru atau pengelola komputer dan sebutkan keterangan di atas.";
}

std::string packageUnreachable(std::string_view path)
{
    return std::string(kAppName) + " tidak dapat memuat paket soal ini.\n\n"
        + "Keterangan teknis: " + std::string(path) + " tidak dapat diambil.\n\n"
        + "Periksa sambungan internet, lalu muat ulang halaman.";
}

std::string fontError(std::string_view families)
{
    // `families` is printed as given, so the caller chooses how the names are separated; the full
    // stop is added here.
    return std::string(kAppName)
        + " tidak dapat dibuka karena tidak ada huruf (font) terpasang yang dapat menampilkan "
          "teksnya.\n\n"
        + "Keterangan teknis: font yang dicoba: " + std::string(families) + ".\n\n"
        + "Minta pengelola komputer memasang paket fonts-dejavu-core atau fonts-noto-core.";
}

std::string displayError(std::string_view cause)
{
    return std::string(kAppName)
        + " tidak dapat dibuka karena tidak ada layar yang dapat dipakai untuk menampilkan "
          "jendelanya.\n\n"
        + "Keterangan teknis: " + std::string(cause) + "\n\n" + "Buka " + std::string(kAppName)
        + " dari desktop, bukan dari sesi teks, atau beri tahu pengelola komputer dan sebutkan "
          "keterangan di atas.";
}

std::string fontSample()
{
    // Holds the marks beyond plain letters too, such as the dashes, the arrow and the ticks, so a
    // font with letters alone does not cover it. A new mark in the app's texts has to be added
    // here to be part of the check.
    return "Latihan Geografi · Persiapan UN & USBN Geografi SMA/MA · Soal 12 dari 50 · "
           "Waktu habis! · 0123456789 : , . ? – — ▾ ✓ ✗";
}

} // namespace scene::words
