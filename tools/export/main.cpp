// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// latihan-geografi-export: the question bank compiled into the app, written for teachers as
// Moodle GIFT, Moodle XML or a printable PDF booklet with its answer key.
#include "app/app.h"
#include "packages/catalogue.h"
#include "tools/export/booklet.h"
#include "tools/export/formats.h"
#include "tools/export/paper.h"

#include <QGuiApplication>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kUsage
    = "usage: latihan-geografi-export gift|moodle-xml|pdf geo|geo2|geo13|geo06|all OUTPUT_FOLDER";

enum class Format { Gift, MoodleXml, Pdf };

// What parse accepted. `package` is a view into argv, which lives as long as main, so no copy is
// needed.
struct Arguments {
    Format format;
    std::optional<std::string_view> package; // none for all four
    fs::path folder;
};

// Matches the exact lower-case spelling; anything else gives none, which parse turns into a usage
// error.
std::optional<Format> formatNamed(std::string_view name)
{
    if (name == "gift")
        return Format::Gift;
    if (name == "moodle-xml")
        return Format::MoodleXml;
    if (name == "pdf")
        return Format::Pdf;
    return std::nullopt;
}

// The arguments, or none when one is wrong.
std::optional<Arguments> parse(const std::vector<std::string_view>& args)
{
    // The program's own name is already gone, so these are the format, the package and the folder,
    // in that order.
    if (args.size() != 3)
        return std::nullopt;
    const auto format = formatNamed(args[0]);
    if (!format)
        return std::nullopt;
    std::optional<std::string_view> package;
    if (args[1] != "all") {
        // An unknown suffix is refused here; papers would skip over it in silence and the run
        // would end with nothing written.
        if (!packages::findPackage(args[1]))
            return std::nullopt;
        package = args[1];
    }
    // A folder that looks like an option is a mistyped option, not a folder to create.
    if (args[2].empty() || args[2].starts_with('-'))
        return std::nullopt;
    const fs::path folder(args[2]);
    std::error_code error;
    // The overloads with an error code report a failed lookup as false instead of throwing, since
    // parse runs outside main's try block. A folder that does not exist yet is accepted, as main
    // creates it.
    if (fs::exists(folder, error) && !fs::is_directory(folder, error))
        return std::nullopt;
    return Arguments { *format, package, folder };
}

// Replaces the file's old content. Binary mode keeps line feeds as they are on Windows, so the
// bytes on disk are the ones passed in.
void writeFile(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so a full disk may show up only here. The check has to come
    // after it; it also catches a failed open, whose error state lasts through the write and the
    // close.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

// The summary for the console, such as "45 questions, 5 essays"; the essay part is left out when
// there are none.
std::string counted(const exporter::Paper& paper)
{
    std::string text = std::to_string(paper.items->questions.size()) + " questions";
    if (!paper.items->essays.empty())
        text += ", " + std::to_string(paper.items->essays.size()) + " essays";
    return text;
}

// Writes the pictures as separate files and then the text that refers to them, for example
// un-paket-01-gambar/ beside un-paket-01.gift.
void writeGift(const exporter::Paper& paper, const fs::path& folder)
{
    // This same name goes to giftText, and both sides take the file name from pictureName. Change
    // one side alone and the image links no longer match the files.
    const std::string pictureFolder = paper.slug() + "-gambar";
    int pictures = 0;
    for (const content::Question& question : paper.items->questions) {
        if (const auto svg = paper.picture(question)) {
            // Made on the first picture found, so a package without pictures leaves no empty
            // folder. Later calls find it there and do nothing.
            fs::create_directories(folder / pictureFolder);
            writeFile(folder / pictureFolder / exporter::pictureName(question), *svg);
            ++pictures;
        }
    }
    const fs::path path = folder / (paper.slug() + ".gift");
    writeFile(path, exporter::giftText(paper, pictureFolder));
    std::cout << "wrote " << path.string() << " (" << counted(paper) << ", " << fs::file_size(path)
              << " bytes)\n";
    if (pictures > 0) {
        std::cout << "wrote " << (folder / pictureFolder).string() << "/ (" << pictures
                  << " pictures)\n";
    }
}

// One file is enough here, as moodleXml embeds the pictures.
void writeMoodleXml(const exporter::Paper& paper, const fs::path& folder)
{
    const fs::path path = folder / (paper.slug() + ".xml");
    writeFile(path, exporter::moodleXml(paper));
    std::cout << "wrote " << path.string() << " (" << counted(paper) << ", " << fs::file_size(path)
              << " bytes)\n";
}

void writePdf(const exporter::Paper& paper, const fs::path& folder)
{
    const fs::path booklet = folder / (paper.slug() + "-soal.pdf");
    const fs::path key = folder / (paper.slug() + "-kunci.pdf");
    // Must return before the lines below, which read the sizes of the two finished files.
    const auto pages = exporter::writeBooklet(
        paper, QString::fromStdString(booklet.string()), QString::fromStdString(key.string()));
    std::cout << "wrote " << booklet.string() << " (" << counted(paper) << ", " << pages.booklet
              << " pages, " << fs::file_size(booklet) << " bytes)\n";
    std::cout << "wrote " << key.string() << " (answer key, " << pages.answerKey << " pages, "
              << fs::file_size(key) << " bytes)\n";
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    // Help counts only as the sole argument and goes to standard output with status 0. In other
    // places it falls through to parse, which answers with the usage on standard error and status
    // 2.
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << kUsage << '\n';
        return 0;
    }
    const auto arguments = parse(args);
    if (!arguments) {
        std::cerr << kUsage << '\n';
        return 2;
    }

    // Failures past the arguments arrive here as exceptions and end with status 1. Files written
    // before the failure stay on disk.
    try {
        // Each paper points into this bank, so it must outlive `papers`.
        const content::Bank bank = app::loadEmbeddedBank();
        const auto papers = exporter::papers(bank, content::embeddedFiles(), arguments->package);
        fs::create_directories(arguments->folder);
        // Built for PDF alone, so the text formats run without Qt's GUI start-up. It is declared
        // outside the branch to stay alive until the last booklet is written.
        std::optional<QGuiApplication> gui;
        if (arguments->format == Format::Pdf) {
            // The booklet needs fonts, not a screen.
            if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt picks its platform plugin while this object is built, so the variable has to be
            // set before. A value the user set is kept.
            gui.emplace(argc, argv);
        }
        for (const exporter::Paper& paper : papers) {
            switch (arguments->format) {
            case Format::Gift:
                writeGift(paper, arguments->folder);
                break;
            case Format::MoodleXml:
                writeMoodleXml(paper, arguments->folder);
                break;
            case Format::Pdf:
                writePdf(paper, arguments->folder);
                break;
            }
        }
    } catch (const std::exception& error) {
        std::cerr << "latihan-geografi-export: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
