// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace exporter {

// An entry of a PDF's outline: a title, its depth (0 for a part, 1 for an item in it) and
// where it points, a page counted from 0 and a height in points from the page's foot.
struct Bookmark {
    std::u16string title;
    int level = 0;
    int page = 0;
    double top = 0;
};

// The PDF with its document language and outline added as an incremental update, the form of
// a later edit of a PDF that every reader knows, and opened with the outline showing. Throws
// std::runtime_error when the PDF lacks the plain cross-reference table and catalog it expects.
std::string withLanguageAndOutline(
    std::string pdf, std::string_view language, const std::vector<Bookmark>& bookmarks);

} // namespace exporter
