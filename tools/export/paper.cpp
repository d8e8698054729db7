// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/paper.h"

#include "app/face.h"
#include "content/svg_check.h"
#include "packages/catalogue.h"
#include "tools/export/text.h"

#include <cstdio>
#include <stdexcept>

namespace exporter {

// Gives a package its names, and its items their HTML. papers() builds a Paper for each catalogue
// entry the bank has items for, and title() is the base of the slug, the item names and the
// categories. questionHtml gets its picture through Paper::picture, so a faulty SVG stops it with
// an exception. A Paper only refers to its items and files, which must outlive it.
std::string Paper::title() const
{
    const std::string edition(facts.edition);
    return facts.exam == model::Exam::UN ? "UN Paket " + edition : "USBN " + edition;
}

// Lowers only the ASCII letters, whatever the locale: "USBN 2013" becomes "usbn-2013".
std::string Paper::slug() const
{
    std::string slug;
    for (const char c : title())
        slug += c == ' ' ? '-' : static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return slug;
}

std::string_view Paper::examName() const
{
    return facts.exam == model::Exam::UN ? "Ujian Nasional" : "Ujian Sekolah Berstandar Nasional";
}

// Compares the whole path, and the first file that matches decides. The result is a view of that
// file's bytes, not a copy. A picture that no file holds gives none, just like a question without
// one.
std::optional<std::string_view> Paper::picture(const content::Question& question) const
{
    if (question.picture.empty())
        return std::nullopt;
    for (const content::File& file : files) {
        if (file.path != question.picture)
            continue;
        // A file a teacher shares carries only a picture that keeps to the allow-list.
        if (const auto fault = content::svgFault(file.bytes))
            throw std::runtime_error(
                itemName(question.number) + ": the picture \"" + question.picture + "\" " + *fault);
        return file.bytes;
    }
    return std::nullopt;
}

std::string Paper::itemName(int number) const
{
    // Pads to two digits, so 7 gives "07" while 112 stays "112".
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02d", number);
    return title() + " no. " + digits;
}

std::string Paper::category(content::Topic topic) const
{
    // A slash inside a name is written twice, not to be read as a step down the path.
    const auto step = [](std::string_view name) {
        std::string escaped;
        for (const char c : name)
            escaped += c == '/' ? std::string("//") : std::string(1, c);
        return escaped;
    };
    return "Latihan Geografi/" + step(title()) + "/" + step(content::topicInfo(topic).displayName);
}

// A path without a slash is returned whole. The view points into the question's picture path.
std::string_view pictureName(const content::Question& question)
{
    const std::string_view path = question.picture;
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string questionHtml(
    const Paper& paper, const content::Question& question, std::string_view folder)
{
    if (!paper.picture(question))
        return question.text;
    const SplitText split = splitAfterFirstParagraph(question.text);
    // The source is escaped because it stands in an attribute; the question's text is HTML already
    // and goes in as it is.
    const std::string source = std::string(folder) + "/" + std::string(pictureName(question));
    return std::string(split.lead) + "<p><img src=\"" + xmlEscaped(source) + "\" alt=\"Gambar soal "
        + std::to_string(question.number) + "\"></p>" + std::string(split.rest);
}

std::string essayGuide(const content::Essay& essay)
{
    std::string html = essay.answer;
    html += "<p><b>Pokok jawaban</b> (skor maksimal " + std::to_string(essay.totalMarks)
        + "):</p><ul>";
    // The two lists run in parallel: marks[k] belongs to points[k], so there must be a mark for
    // every point.
    for (std::size_t k = 0; k < essay.points.size(); ++k)
        html += "<li>" + essay.points[k] + " (skor " + std::to_string(essay.marks[k]) + ")</li>";
    html += "</ul>";
    return html;
}

std::vector<Paper> papers(const content::Bank& bank, std::span<const content::File> files,
    std::optional<std::string_view> only)
{
    std::vector<Paper> result;
    // A suffix that matches no entry gives an empty list, not an error.
    for (const auto& info : packages::kCatalogue) {
        if (only && *only != info.suffix)
            continue;
        const content::PackageItems* items = bank.find(info.suffix);
        if (items)
            result.push_back({ app::Face::facts(info.id), info.suffix, items, files });
    }
    return result;
}

} // namespace exporter
