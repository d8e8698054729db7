// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// latihan-geografi-export: the question bank compiled into the app, written for teachers as
// Moodle GIFT, Moodle XML or a printable PDF booklet with its answer key.
#include "app/app.h"
#include "packages/catalogue.h"
#include "tools/export/booklet.h"
#include "tools/export/formats.h"
#include "tools/export/output.h"
#include "tools/export/paper.h"

#include <QGuiApplication>

#include <cstdlib>
#include <filesystem>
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
    if (args.size() != 3)
        return std::nullopt;
    const auto format = formatNamed(args[0]);
    if (!format)
        return std::nullopt;
    std::optional<std::string_view> package;
    if (args[1] != "all") {
        if (!packages::findPackage(args[1]))
            return std::nullopt;
        package = args[1];
    }
    // A folder that looks like an option is a mistyped option, not a folder to create.
    if (args[2].empty() || args[2].starts_with('-'))
        return std::nullopt;
    return Arguments { *format, package, fs::path(args[2]) };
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

// The files of a run, staged until every one is whole, and the line to print for each.
struct Run {
    exporter::Staging staging;
    std::vector<std::string> report;

    void add(const fs::path& path, std::string_view bytes, const std::string& what)
    {
        staging.add(path, bytes);
        report.push_back(
            "wrote " + path.string() + " (" + what + std::to_string(bytes.size()) + " bytes)");
    }
};

void addGift(Run& run, const exporter::Paper& paper, const fs::path& folder)
{
    const std::string pictureFolder = paper.slug() + "-gambar";
    int pictures = 0;
    for (const content::Question& question : paper.items->questions) {
        if (const auto svg = paper.picture(question)) {
            if (pictures++ == 0)
                run.staging.addFolder(folder / pictureFolder);
            run.staging.add(folder / pictureFolder / exporter::pictureName(question), *svg);
        }
    }
    run.add(folder / (paper.slug() + ".gift"), exporter::giftText(paper, pictureFolder),
        counted(paper) + ", ");
    if (pictures > 0) {
        run.report.push_back("wrote " + (folder / pictureFolder).string() + "/ ("
            + std::to_string(pictures) + " pictures)");
    }
}

void addMoodleXml(Run& run, const exporter::Paper& paper, const fs::path& folder)
{
    run.add(folder / (paper.slug() + ".xml"), exporter::moodleXml(paper), counted(paper) + ", ");
}

void addPdf(Run& run, const exporter::Paper& paper, const fs::path& folder)
{
    const exporter::Booklet booklet = exporter::makeBooklet(paper);
    const auto bytes = [](const QByteArray& pdf) {
        return std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()));
    };
    run.add(folder / (paper.slug() + "-soal.pdf"), bytes(booklet.questions),
        counted(paper) + ", " + std::to_string(booklet.questionPages) + " pages, ");
    run.add(folder / (paper.slug() + "-kunci.pdf"), bytes(booklet.answerKey),
        "answer key, " + std::to_string(booklet.answerKeyPages) + " pages, ");
}

// Qt looks for its runtime folder when it starts; where the session has none, the run gets a
// private one of its own, as the desktop would give it, and removes it at the end.
class RuntimeFolder {
public:
    RuntimeFolder()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        const QByteArray temporary
            = qEnvironmentVariableIsEmpty("TMPDIR") ? QByteArray("/tmp") : qgetenv("TMPDIR");
        std::string name = temporary.toStdString() + "/latihan-geografi-export-XXXXXX";
        if (::mkdtemp(name.data()) == nullptr)
            return;
        m_path = name;
        qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(name));
    }
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;
    ~RuntimeFolder()
    {
        if (m_path.empty())
            return;
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }

private:
    fs::path m_path;
};

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.size() == 1 && (args[0] == "-h" || args[0] == "--help")) {
        std::cout << kUsage << '\n';
        return 0;
    }
    const auto arguments = parse(args);
    if (!arguments) {
        std::cerr << kUsage << '\n';
        return 2;
    }

    try {
        const content::Bank bank = app::loadEmbeddedBank();
        const auto papers = exporter::papers(bank, content::embeddedFiles(), arguments->package);
        Run run;
        run.staging.addFolder(arguments->folder);
        std::optional<RuntimeFolder> runtime;
        int qtArgc = 1; // Qt gets the program name alone
        std::optional<QGuiApplication> gui;
        if (arguments->format == Format::Pdf) {
            // The booklet needs fonts, not a screen.
            qputenv("QT_QPA_PLATFORM", "offscreen");
            runtime.emplace();
            gui.emplace(qtArgc, argv);
        }
        for (const exporter::Paper& paper : papers) {
            switch (arguments->format) {
            case Format::Gift:
                addGift(run, paper, arguments->folder);
                break;
            case Format::MoodleXml:
                addMoodleXml(run, paper, arguments->folder);
                break;
            case Format::Pdf:
                addPdf(run, paper, arguments->folder);
                break;
            }
        }
        run.staging.commit();
        for (const std::string& line : run.report)
            std::cout << line << '\n';
    } catch (const std::exception& error) {
        std::cerr << "latihan-geografi-export: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
