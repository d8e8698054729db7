#pragma once

#include "model/facts.h"
#include "model/ids.h"

#include <QString>

#include <string_view>

namespace qt::widgets::wording {

// "UN Paket 01", "USBN 2013".
QString packageName(const model::PackageFacts& package);
// "Ujian Nasional", "Ujian Sekolah Berstandar Nasional".
QString examName(model::Exam exam);
// "50 soal pilihan ganda", "40 soal pilihan ganda dan 5 soal uraian".
QString packageContents(const model::PackageFacts& package);
// "2", "2,5": points as Indonesian writes numbers.
QString points(double value);
// "A" … "E".
QString optionLetter(model::Option option);
// "Sisa waktu 1 jam 59 menit 30 detik"; "Waktu habis" when none is left.
QString timeInWords(int secondsLeft);
// "Masih ada 3 soal pilihan ganda dan 5 soal uraian yang belum dikerjakan."
QString workLeft(int questions, int essays);
// "Sisa waktu 10 menit lagi." for a warning; empty for none.
QString timeWarning(model::ClockWarning warning);
// The bank's markup as plain text, for accessible descriptions.
QString plainText(std::string_view html);
QString fromUtf8(std::string_view text);

} // namespace qt::widgets::wording
