// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "content/bank.h"
#include "model/facts.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace exporter {

// One package as the export writes it: its facts, its items and the bank's files that hold its
// pictures.
struct Paper {
    model::PackageFacts facts;
    std::string_view suffix; // "geo13"
    const content::PackageItems* items = nullptr;
    std::span<const content::File> files;

    // "UN Paket 01", "USBN 2013".
    std::string title() const;
    // "un-paket-01": the stem of every file written for the package.
    std::string slug() const;
    // "Ujian Nasional", "Ujian Sekolah Berstandar Nasional".
    std::string_view examName() const;

    // The SVG of a question's picture, or none.
    std::optional<std::string_view> picture(const content::Question& question) const;
    // "UN Paket 01 no. 07": the name of an item in a question bank.
    std::string itemName(int number) const;
    // The question bank category of an item: its topic, below its package, below the app's
    // name, as Moodle writes a path ("Latihan Geografi/UN Paket 01/Atmosfer").
    std::string category(content::Topic topic) const;
};

// The file name of a question's picture, without its folder.
std::string_view pictureName(const content::Question& question);

// A question's text with its picture, `folder`/name, after the first paragraph.
std::string questionHtml(
    const Paper& paper, const content::Question& question, std::string_view folder);

// An essay's model answer followed by the points a good answer covers with their marks, as HTML.
std::string essayGuide(const content::Essay& essay);

// The packages of the bank in catalogue order, or the one whose suffix is `only`.
std::vector<Paper> papers(const content::Bank& bank, std::span<const content::File> files,
    std::optional<std::string_view> only = std::nullopt);

} // namespace exporter
