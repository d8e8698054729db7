/*
 * Checks the helpers that reduce shown content to plain text: shownLines splits one markup string
 * into lines, and sceneTexts gathers the texts of a whole scene into a set. The scene test
 * compares the full set, so an extra text fails it just as a missing one does.
 */
#include "support/scene_texts.h"

#include <gtest/gtest.h>

namespace {

using testing_support::sceneTexts;
using testing_support::shownLines;

struct LinesCase {
    const char* text;
    std::vector<std::string> lines;
};

// Both views and the scene are read through these lines, so they must agree on what a line is.
TEST(SceneTextsTest, markupBreaksLinesAtBlocksAndJoinsInlineTags)
{
    // Block tags, br, newline and tab each end a line, while sup and b join their neighbours. Runs
    // of spaces, the no-break space \xc2\xa0 included, shrink to one, and a line left blank is
    // dropped.
    const LinesCase cases[] = {
        { "<p>Perhatikan data.</p><table><tr><th>Kota</th><td>Medan</td></tr></table>",
            { "Perhatikan data.", "Kota", "Medan" } },
        { "Luas 10 km<sup>2</sup> &amp; <b>2 jam</b>.", { "Luas 10 km2 & 2 jam." } },
        { "<ul><li>satu</li><li>dua</li></ul>", { "satu", "dua" } },
        { "A<br>B\nC\tD", { "A", "B", "C", "D" } },
        { "  banyak \xc2\xa0 spasi  ", { "banyak spasi" } },
        { "&lt;b&gt; x < y", { "<b> x < y" } },
        { "<p> </p>", {} },
    };
    for (const LinesCase& row : cases)
        EXPECT_EQ(shownLines(row.text), row.lines) << row.text;
}

TEST(SceneTextsTest, aButtonIsSaidByItsNameAndTheScrollCueIsLeftToTheView)
{
    scene::QuestionScreen question;
    question.progress = "Soal 7 dari 50";
    question.stem = { "<p>Skala peta</p>" };
    question.scrollCue = "Gulir ke bawah untuk pilihan lainnya ▾";
    scene::Button option;
    option.label = "A";
    option.name = "Pilihan A: 8 km";
    question.options[0].button = option;
    scene::Scene shown;
    shown.body = question;
    shown.dialog = scene::Prompt { scene::Prompt::Kind::Stop, "Akhiri tes?", "Masih ada soal.", {} };

    // The label "A" and the scroll cue are set above but must be absent here.
    const std::set<std::string> expected { "Soal 7 dari 50", "Skala peta", "Pilihan A: 8 km",
        "Akhiri tes?", "Masih ada soal." };
    EXPECT_EQ(sceneTexts(shown), expected);
}

} // namespace
