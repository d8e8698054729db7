// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes the GIFT and Moodle XML of a one-package bank read from a JSON file: the texts the
// escaping must survive, which the real bank need not hold.
#include "content/loader.h"
#include "tools/export/formats.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace {

void write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: latihan-export-fixture BANK_JSON OUTPUT_FOLDER\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::string json((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"/>)";
    const content::File files[] = { { "t.json", json }, { "pictures/t-02.svg", svg } };
    const content::PackageRules rules[] = { { "t", 2, 1, {}, {} } };
    const content::Bank bank = content::loadBank(files, rules);

    const exporter::Paper paper { { model::PackageId::Geo13, model::Exam::USBN, "2013", 2, 1, 2.5 },
        "t", bank.find("t"), files };
    const std::filesystem::path out(argv[2]);
    write(out / "t.gift", exporter::giftText(paper, "t-gambar"));
    write(out / "t.xml", exporter::moodleXml(paper));
    return 0;
}
