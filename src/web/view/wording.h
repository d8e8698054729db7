#pragma once

#include "packages/catalogue.h"

#include <string>

namespace web::view::wording {

// The texts the web view writes itself, in Indonesian as the window writes them.

// "UN Paket 01", "USBN 2013".
std::string packageName(const packages::PackageInfo& package);
std::string examName(packages::Exam exam);
// "50 soal pilihan ganda", "40 soal pilihan ganda dan 5 soal uraian".
std::string packageContents(const packages::PackageInfo& package);
// "2", "2,5": points as Indonesian writes decimals.
std::string points(double value);
std::string optionLetter(int option);
// "Sisa waktu 1 jam 59 menit 3 detik", "Waktu habis".
std::string timeInWords(int secondsLeft);

} // namespace web::view::wording
