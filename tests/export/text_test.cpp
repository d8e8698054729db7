// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/formats.h"
#include "tools/export/text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using exporter::base64;
using exporter::giftEscaped;
using exporter::splitAfterFirstParagraph;
using exporter::topLevelBlocks;
using exporter::xmlCdata;
using exporter::xmlEscaped;

// Checks the text functions behind the GIFT and Moodle XML exports with tables of inputs and
// expected outputs, and ends with whole moodleXml calls on pictures that must be refused. The
// escaping, CDATA and base64 tests share this pair, while the tests that split HTML declare rows
// of their own. A row that fails prints its input and does not stop the rows after it.
struct Case {
    std::string in;
    std::string out;
};

// The specials ~ = # { } : and the backslash each get a backslash, while quotes, angle brackets
// and entities stay. Two line feeds become two spaces, but a CR LF pair becomes one, as does a
// lone CR.
TEST(ExportTextTest, giftEscapesItsSpecialsAndFlattensLineBreaks)
{
    const Case cases[] = {
        { "1 : 250.000", "1 \\: 250.000" },
        { "~=#{}", "\\~\\=\\#\\{\\}" },
        { "C:\\peta", "C\\:\\\\peta" },
        { "<img src=\"a.svg\">", "<img src\\=\"a.svg\">" },
        { "satu\n\ndua\r\ntiga\rempat", "satu  dua tiga empat" },
        { "2,5 km – “jalan” … ° ²", "2,5 km – “jalan” … ° ²" },
        { "&lt;b&gt; &amp;", "&lt;b&gt; &amp;" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(giftEscaped(c.in), c.out) << c.in;
}

// An entity in the input is escaped once more, so that a reader of the XML gets back the same
// characters. A CR is written as a reference because a parser turns a raw CR LF into a single LF.
TEST(ExportTextTest, xmlEscapesEntitiesAndDropsForbiddenControls)
{
    // The explicit length 8 counts the control characters in; the bytes 01 and 1f are dropped and
    // the tab stays.
    const Case cases[] = {
        { "<p>a & b</p>", "&lt;p&gt;a &amp; b&lt;/p&gt;" },
        { "&amp;nbsp;", "&amp;amp;nbsp;" },
        { "\"Q\" 'x'", "&quot;Q&quot; &apos;x&apos;" },
        { std::string("a\x01\x1f\tb\r\nc", 8), "a\tb&#13;\nc" },
        { "]]> ✓ Dataran Tinggi Dieng", "]]&gt; ✓ Dataran Tinggi Dieng" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(xmlEscaped(c.in), c.out) << c.in;
}

// A CDATA section cannot hold "]]>", so the text is cut between "]]" and ">": the first section of
// "a]]>b" ends with "a]]" and the next begins with ">b". No reference can be written inside a
// section, so here CR LF and a lone CR both become LF.
TEST(ExportTextTest, cdataKeepsTextWholeAndSplitsOnlyItsEnd)
{
    const Case cases[] = {
        { "P<sub>A</sub> × P<sub>B</sub> &amp; 1",
            "<![CDATA[P<sub>A</sub> × P<sub>B</sub> &amp; 1]]>" },
        { "", "<![CDATA[]]>" },
        { "a]]>b", "<![CDATA[a]]]]><![CDATA[>b]]>" },
        { "]]>]]>", "<![CDATA[]]]]><![CDATA[>]]]]><![CDATA[>]]>" },
        { "a]>b]]c", "<![CDATA[a]>b]]c]]>" },
        { std::string("a\x01\x1f\tb\r\nc\rd", 10), "<![CDATA[a\tb\nc\nd]]>" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(xmlCdata(c.in), c.out) << c.in;
}

// Lengths 0 to 6 cover each remainder by 3: one byte left over gives two "=", two bytes give one,
// none gives none.
TEST(ExportTextTest, base64MatchesTheStandardVectors)
{
    const Case cases[] = { { "", "" }, { "f", "Zg==" }, { "fo", "Zm8=" }, { "foo", "Zm9v" },
        { "foob", "Zm9vYg==" }, { "fooba", "Zm9vYmE=" }, { "foobar", "Zm9vYmFy" } };
    for (const Case& c : cases)
        EXPECT_EQ(base64(c.in), c.out) << c.in;
    // Bytes above 7f must not be taken as negative, and the length 3 keeps the final NUL. The bits
    // of ff fe 00 fall into 63, 63, 56 and 0, which are "/", "/", "4" and "A".
    EXPECT_EQ(base64(std::string("\xff\xfe\x00", 3)), "//4A");
}

// In each row lead and rest together give the input again. The rest is empty when just white space
// follows the paragraph, when the text does not begin with one, or when it is never closed.
TEST(ExportTextTest, thePictureGoesAfterTheFirstParagraphOnly)
{
    struct Split {
        std::string html;
        std::string lead;
        std::string rest;
    };
    const Split cases[] = {
        { "<p>Perhatikan peta.</p><p>Jaraknya ….</p>", "<p>Perhatikan peta.</p>",
            "<p>Jaraknya ….</p>" },
        { "<p>Satu paragraf.</p>", "<p>Satu paragraf.</p>", "" },
        { "<p>Satu.</p>  \n", "<p>Satu.</p>  \n", "" },
        { "Tanpa paragraf.<p>lalu</p>", "Tanpa paragraf.<p>lalu</p>", "" },
        { "<p>Tak ditutup", "<p>Tak ditutup", "" },
    };
    for (const Split& c : cases) {
        const auto split = splitAfterFirstParagraph(c.html);
        EXPECT_EQ(split.lead, c.lead) << c.html;
        EXPECT_EQ(split.rest, c.rest) << c.html;
    }
}

// A paragraph in a table cell or a list in a list item does not split its block, and tag names
// count in either case. Loose text forms a block of its own, and white space between blocks goes
// to the one after it. <pre> and <param> begin with a p but are not paragraphs.
TEST(ExportTextTest, aPageBreaksOnlyBetweenTopLevelParagraphsListsAndTables)
{
    struct Blocks {
        std::string html;
        std::vector<std::string> blocks;
    };
    const Blocks cases[] = {
        { "<p>a</p><p>b</p>", { "<p>a</p>", "<p>b</p>" } },
        { "<p>Data:</p><table><tr><td><p>x</p></td></tr></table><p>Jadi ….</p>",
            { "<p>Data:</p>", "<table><tr><td><p>x</p></td></tr></table>", "<p>Jadi ….</p>" } },
        { "<ol><li>satu<ul><li>a</li></ul></li></ol><UL class=\"x\"><li>b</li></UL>",
            { "<ol><li>satu<ul><li>a</li></ul></li></ol>", "<UL class=\"x\"><li>b</li></UL>" } },
        { "Teks lepas<br>dua <p>lalu</p> ekor", { "Teks lepas<br>dua ", "<p>lalu</p>", " ekor" } },
        { "<p>a</p>\n  <pre>", { "<p>a</p>", "\n  <pre>" } },
        { "<p>tak ditutup", { "<p>tak ditutup" } },
        { "<param><b>x</b>", { "<param><b>x</b>" } },
        { "  \n", {} },
    };
    for (const Blocks& c : cases) {
        const auto blocks = topLevelBlocks(c.html);
        // Copied into strings, so the comparison does not depend on the type that topLevelBlocks
        // returns.
        EXPECT_EQ(std::vector<std::string>(blocks.begin(), blocks.end()), c.blocks) << c.html;
    }
}

// Goes through moodleXml and not the picture check alone, which shows that the export itself
// refuses the picture. The question stays the same, so the rows differ in the picture alone.
TEST(ExportTextTest, aPictureThatBreaksTheAllowListIsNeverWritten)
{
    content::PackageItems items;
    items.suffix = "t";
    content::Question question;
    question.number = 1;
    question.text = "<p>Soal.</p>";
    question.picture = "pictures/t-01.svg";
    question.options = { "a", "b", "c", "d", "e" };
    question.solution = "Karena a.";
    items.questions.push_back(question);
    // An event handler on the root, one on an inner element, and a size far too large.
    const std::string hostile[] = {
        R"svg(<svg onload="alert(document.domain)" viewBox="0 0 4 4"/>)svg",
        R"svg(<svg viewBox="0 0 4 4"><rect onclick="alert(1)" width="4" height="4"/></svg>)svg",
        R"svg(<svg width="1000000000" height="1000000000"/>)svg",
    };
    for (const std::string& svg : hostile) {
        // The path must equal the question's picture, by which the export looks the file up.
        const content::File files[] = { { "pictures/t-01.svg", svg } };
        const exporter::Paper paper {
            { model::PackageId::Geo13, model::Exam::USBN, "2013", 1, 0, 2.5 }, "t", &items, files
        };
        try {
            const std::string xml = exporter::moodleXml(paper);
            ADD_FAILURE() << svg << " was written: " << xml.size() << " bytes";
        } catch (const std::runtime_error& error) {
            // The message must name the package, the question in two digits and the picture; the
            // reason after them differs from row to row and is not compared.
            EXPECT_TRUE(std::string(error.what())
                            .starts_with("USBN 2013 no. 01: the picture \"pictures/t-01.svg\" "))
                << error.what();
        }
    }
}

} // namespace
