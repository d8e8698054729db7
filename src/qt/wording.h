#pragma once

#include "packages/catalogue.h"

#include <QString>

#include <string_view>

namespace window::wording {

// "UN Paket 01", "USBN 2013".
QString packageName(const packages::PackageInfo& package);
// "Ujian Nasional", "Ujian Sekolah Berstandar Nasional".
QString examName(packages::Exam exam);
// "50 soal pilihan ganda", "40 soal pilihan ganda dan 5 soal uraian".
QString packageContents(const packages::PackageInfo& package);
// "2", "2,5": points as Indonesian writes numbers.
QString points(double value);
// "A" … "E".
QString optionLetter(int option);
// "Sisa waktu 1 jam 59 menit 30 detik" for a clock text "01:59:30"; "Waktu habis" for any
// other text.
QString timeInWords(const QString& clockText);
// The bank's markup as plain text, for accessible descriptions.
QString plainText(std::string_view html);

} // namespace window::wording
