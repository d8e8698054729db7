// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Escaping for the formats the export writes. Every bank text is a fragment of the bank's small
// HTML; these functions keep it intact for the reader of each format.
namespace exporter {

// A text for GIFT: its special characters (~ = # { } : and the backslash) escaped and its line
// breaks turned into spaces, since a blank line ends a question.
std::string giftEscaped(std::string_view text);

// A text for XML character data or a quoted attribute: & < > " ' as entities, and the control
// characters that XML 1.0 forbids dropped.
std::string xmlEscaped(std::string_view text);

// A text as XML CDATA sections that a reader gets back whole even when it drops character data
// that is only white space, as Moodle's does: entities come to such a reader in pieces, a CDATA
// section in one. A "]]>" inside is split across two sections, line ends are written as line
// feeds (what every XML reader makes of them) and the control characters XML 1.0 forbids are
// dropped.
std::string xmlCdata(std::string_view text);

// Standard base64 with padding.
std::string base64(std::string_view bytes);

// An HTML fragment split after its first paragraph, where a question's picture goes: the
// question text reads "Perhatikan peta berikut." [picture] "Jarak sebenarnya adalah ….".
// A text that is one paragraph or does not start with one keeps everything in `lead`.
struct SplitText {
    std::string_view lead;
    std::string_view rest;
};
SplitText splitAfterFirstParagraph(std::string_view html);

// The top-level paragraphs, lists and tables of an HTML fragment, each whole, and the runs of
// loose text between them: the pieces a printed page may break between.
std::vector<std::string_view> topLevelBlocks(std::string_view html);

} // namespace exporter
