// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tools/export/paper.h"

#include <QByteArray>

namespace exporter {

// The two PDFs of a package and their page counts.
struct Booklet {
    QByteArray questions;
    int questionPages = 0;
    QByteArray answerKey;
    int answerKeyPages = 0;
};

// The package's printable booklet and its answer key with solutions: A4 PDFs in Indonesian with
// a bookmark for each part and item, selectable text and the pictures as vectors with their
// labels as text. Needs a QGuiApplication; throws std::runtime_error when an item does not fit
// on a page.
Booklet makeBooklet(const Paper& paper);

} // namespace exporter
