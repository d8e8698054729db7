// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/facts.h"
#include "model/ids.h"

#include <string>

namespace web::widgets::wording {

// The texts the web view writes itself, in Indonesian, as the window writes them.

// "UN Paket 01", "USBN 2013".
std::string packageName(const model::PackageFacts& package);
// "Ujian Nasional", "Ujian Sekolah Berstandar Nasional".
std::string examName(model::Exam exam);
// "50 soal pilihan ganda", "40 soal pilihan ganda dan 5 soal uraian".
std::string packageContents(const model::PackageFacts& package);
// "2", "2,5": points as Indonesian writes decimals.
std::string points(double value);
// "A" … "E".
std::string optionLetter(model::Option option);
// "Sisa waktu 1 jam 59 menit 3 detik"; "Waktu habis" when none is left.
std::string timeInWords(int secondsLeft);

} // namespace web::widgets::wording
