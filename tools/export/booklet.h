// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/export/paper.h"

#include <QString>

namespace exporter {

// Page counts of what writeBooklet wrote.
struct BookletPages {
    int booklet = 0;
    int answerKey = 0;
};

// Writes the package's printable booklet and its answer key with solutions: A4 PDFs with
// selectable text and the pictures as vectors. Needs a QGuiApplication; throws
// std::runtime_error when a file cannot be written or an item does not fit on a page.
BookletPages writeBooklet(const Paper& paper, const QString& bookletPath, const QString& keyPath);

} // namespace exporter
