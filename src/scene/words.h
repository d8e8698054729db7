// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/facts.h"
#include "model/ids.h"

#include <array>
#include <string>
#include <string_view>

// The app's own words, in Indonesian, each written once; the scenes compose screens from them.
namespace scene::words {

inline constexpr std::string_view kAppName = "Latihan Geografi";
// The window's title and the start-up error's button.
inline constexpr std::string_view kClose = "Tutup";
// What a clock shows at its widest: a time, and the word the logic writes when time is up.
inline constexpr std::array<std::string_view, 2> kClockWidest = { "00:00:00", "Rampung" };

// "UN Paket 01", "USBN 2013".
std::string packageName(const model::PackageFacts& package);
// "Ujian Nasional", "Ujian Sekolah Berstandar Nasional".
std::string examName(model::Exam exam);
// "50 soal pilihan ganda", "40 soal pilihan ganda dan 5 soal uraian".
std::string packageContents(const model::PackageFacts& package);
// "2", "2,5": points as Indonesian writes decimals.
std::string points(double value);
// "A" … "E".
std::string letter(model::Option option);
// "Soal 4: D tercatat": the answer just recorded.
std::string recorded(int question, model::Option option);
// "Sisa waktu 1 jam 59 menit 3 detik"; "Waktu habis" when none is left.
std::string timeInWords(int secondsLeft);
// "Masih ada 3 soal pilihan ganda dan 5 soal uraian yang belum dikerjakan."
std::string workLeft(int questions, int essays);
// "Waktu tinggal 10 menit lagi."; empty for none.
std::string timeWarning(model::ClockWarning warning);
// What the student sees when the app cannot start: the bank is broken (`cause` says where), or
// no installed font draws its letters (`families` were tried).
std::string bankError(std::string_view cause);
std::string fontError(std::string_view families);
// A package's file the web app could not fetch, named by its path.
std::string packageUnreachable(std::string_view path);
// No display to open the window on; `cause` is Qt's own message.
std::string displayError(std::string_view cause);
// What the web app's tab says once the app has left, as a browser may keep the tab open.
inline constexpr std::string_view kLeftHeading = "Aplikasi sudah ditutup";
inline constexpr std::string_view kLeftMessage = "Jawaban dan skor tidak disimpan. Tab ini boleh "
                                                 "ditutup; muat ulang halaman untuk mulai lagi.";
inline constexpr std::string_view kLeftTitle = "Latihan Geografi (ditutup)";
// Letters the app's own texts are made of, for a font check: the title, words, digits, marks.
std::string fontSample();

} // namespace scene::words
