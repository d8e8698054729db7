// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/formats.h"
#include "tools/export/text.h"

#include <optional>

namespace exporter {

namespace {

    // Starts an item with its GIFT title between double colons. The name is escaped because a raw
    // colon could end the title early; the [html] marker stays unescaped so that Moodle reads it
    // as the text format.
    std::string head(const Paper& paper, int number)
    {
        return "::" + giftEscaped(paper.itemName(number)) + "::[html]";
    }

} // namespace

std::string giftText(const Paper& paper, std::string_view pictureFolder)
{
    const content::PackageItems& items = *paper.items;
    std::string out = "// Latihan Geografi: " + paper.title() + ", "
        + std::to_string(items.questions.size()) + " soal pilihan ganda";
    if (!items.essays.empty())
        out += " dan " + std::to_string(items.essays.size()) + " soal uraian";
    out += ".\n// Gambar soal ada di folder " + std::string(pictureFolder)
        + " di samping berkas ini.\n";
    if (!items.essays.empty()) {
        // GIFT has no place for grader information, and general feedback is shown to students.
        out += "// Contoh jawaban soal uraian tidak ada di sini: ada di berkas Moodle XML (sebagai "
               "informasi untuk penilai) dan di kunci jawaban PDF.\n";
    }
    out += "\n";
    // Empty at first, so the first item writes a category line whatever its topic.
    std::optional<content::Topic> category;
    // A GIFT category holds until the next one, so a line is needed only when the topic changes:
    // topics A, A, B give two lines, and A, B, A three. The essays carry on from the last
    // question's category.
    const auto enter = [&](content::Topic topic) {
        if (category != topic)
            out += "$CATEGORY: $course$/" + paper.category(topic) + "\n\n";
        category = topic;
    };

    for (const content::Question& question : items.questions) {
        enter(question.topic);
        out += head(paper, question.number);
        // Escaped after the HTML is built, since an equals sign in a tag would otherwise read as
        // an answer mark.
        out += giftEscaped(questionHtml(paper, question, pictureFolder)) + " {\n";
        for (int option = 0; option < static_cast<int>(question.options.size()); ++option) {
            // The key counts from zero: key 2 marks the third option as right.
            out += option == question.key ? "\t=" : "\t~";
            out += giftEscaped(question.options[static_cast<std::size_t>(option)]) + "\n";
        }
        // General feedback follows the last option, inside the braces.
        out += "\t####" + giftEscaped(question.solution) + "\n}\n\n";
    }
    for (const content::Essay& essay : items.essays) {
        enter(essay.topic);
        out += head(paper, essay.number);
        // Empty braces make it an essay question in GIFT.
        out += giftEscaped(essay.question) + " {}\n\n";
    }
    return out;
}

} // namespace exporter
