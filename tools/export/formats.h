// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/export/paper.h"

#include <string>
#include <string_view>

namespace exporter {

// Moodle's GIFT text of a package: one question per item, its pictures referenced as files in
// `pictureFolder`, a folder beside the GIFT file.
std::string giftText(const Paper& paper, std::string_view pictureFolder);

// Moodle XML of a package, its pictures embedded as base64 files of their question.
std::string moodleXml(const Paper& paper);

} // namespace exporter
