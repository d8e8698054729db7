/*
 * Drives the whole app through taps and waits to pin down the answer key: its pager, the sheet
 * cells that jump to a page, and the panes shown on some pages. toAnswerKey plays a short attempt
 * on one package, given as an index into kCatalogue, and stops on the key's first page. The tests
 * then read back screen numbers, pager positions and controls, and for the cells also the composed
 * scene. Pages count from one and include the essays, while cells cover just the multiple-choice
 * questions.
 */
#include "harness.h"

#include "scene/scene.h"

namespace {

using packages::kCatalogue;
using testing_support::AppHarness;

// Leaves a known attempt behind: question 1 answered with c, 30 seconds used, the rest blank. The
// order matters: stopdulu asks, button2 confirms, and ulangi and kunci stand on the score screen.
// Tapping ulangi first brings up the retry prompt that the goback test later expects to find
// hidden.
void toAnswerKey(AppHarness& h, int index)
{
    h.toFirstQuestion(index);
    h.tap("tombol1c");
    h.wait(30 * 1000);
    h.tap("stopdulu");
    h.tap("button2");
    h.tap("lihatskorebutton");
    h.tap("ulangi");
    h.tap("kunci");
}

TEST(AnswerKeyTest, everyVisitStartsOnPageOneAndPagingNeverWraps)
{
    for (int index = 0; index < 4; ++index) {
        const auto& info = kCatalogue[static_cast<std::size_t>(index)];
        const std::string pager(info.pager);
        AppHarness h;
        toAnswerKey(h, index);
        EXPECT_EQ(h.screen(), info.answerKeyScreen());
        EXPECT_EQ(h.position(pager), 1);
        h.tap(pager + "/sebelumnya");
        EXPECT_EQ(h.position(pager), 1);
        // From page 1 it takes itemCount() - 1 taps to reach the last page, 44 for a package of
        // 45. The extra tap after the loop must then change nothing.
        for (int page = 2; page <= info.itemCount(); ++page)
            h.tap(pager + "/selanjutnya");
        EXPECT_EQ(h.position(pager), info.itemCount());
        h.tap(pager + "/selanjutnya");
        EXPECT_EQ(h.position(pager), info.itemCount());
        h.tap(pager + "/sebelumnya");
        EXPECT_EQ(h.position(pager), info.itemCount() - 1);

        // Leaves from the last page but one, so a pager that kept its place would show something
        // other than 1 on the second visit.
        h.tap(pager + "/kembali");
        EXPECT_EQ(h.screen(), info.scoreScreen());
        h.tap("kunci");
        EXPECT_EQ(h.position(pager), 1);
    }
}

TEST(AnswerKeyTest, gobackShowsTheSameResultWithTheRetryPromptHidden)
{
    AppHarness h;
    toAnswerKey(h, 2);
    h.tap("reviewjawabangeo13/selanjutnya");
    // The attempt ended with 30 seconds used. If the clock still ran during this minute, the text
    // checked below would read 01:58:30.
    h.wait(60 * 1000);
    EXPECT_EQ(h.platform.runningTimerCount(), 0);
    h.tap("reviewjawabangeo13/kembali");
    EXPECT_EQ(h.screen(), 238);
    EXPECT_EQ(h.text("timer_txt"), "01:59:30");
    // Option c has index 2, so question 1 counts as right just when its key is 2. One right answer
    // out of 40 is worth 100 / 40 = 2.5.
    EXPECT_EQ(h.text("total"),
        h.app.packages().items(model::PackageId::Geo13).questions[0].key == 2 ? "2.5" : "0");
    EXPECT_FALSE(h.visible("responulangi"));
    EXPECT_FALSE(h.visible("mulaiulangi"));
    EXPECT_FALSE(h.state(2).isClockRunning());
    EXPECT_EQ(h.position("jawaban1_geo13"), 4); // the sheet outlives the answer key visit
}

TEST(AnswerKeyTest, panePagesApplyTheirSettingsOnEveryArrival)
{
    struct Case {
        int package;
        std::vector<int> panePages;
    };
    for (const Case& c : { Case { 0, { 40 } }, Case { 1, { 12, 14 } }, Case { 2, { 42, 44 } },
             Case { 3, { 41, 42, 43, 44, 45 } } }) {
        const auto& info = kCatalogue[static_cast<std::size_t>(c.package)];
        const std::string pager(info.pager);
        AppHarness h;
        toAnswerKey(h, c.package);
        int expectedApplied = 0; // one pane serves neighbouring pane pages, counting each
        for (int page = 1; page <= info.itemCount(); ++page) {
            const bool pane
                = std::find(c.panePages.begin(), c.panePages.end(), page) != c.panePages.end();
            // A page without a pane resets the count, because the next pane is a new one. Package
            // 1 expects 1, 0, 1 on pages 12 to 14; package 3 expects 1 to 5 on pages 41 to 45.
            expectedApplied = pane ? expectedApplied + 1 : 0;
            const auto* control = h.control(pager + "/pane");
            ASSERT_EQ(control != nullptr, pane) << pager << " page " << page;
            if (control) {
                EXPECT_EQ(control->timesApplied(), expectedApplied) << pager << " page " << page;
                EXPECT_EQ(control->paneSettings().source,
                    std::string(info.suffix) + "/review/" + std::to_string(page));
            }
            h.tap(pager + "/selanjutnya");
        }
        // Back onto a pane page: its settings are applied again.
        h.tap(pager + "/kembali");
        h.tap("kunci");
        // The new visit starts on page 1, so front() - 1 taps reach the first pane page, 39 taps
        // for page 40. A count of 1 shows that nothing carried over from the first visit.
        for (int page = 1; page < c.panePages.front(); ++page)
            h.tap(pager + "/selanjutnya");
        EXPECT_EQ(h.control(pager + "/pane")->timesApplied(), 1);
    }
}

TEST(AnswerKeyTest, aSheetCellTurnsThePagerToItsQuestionAndTheMainSequenceStays)
{
    struct Case {
        int package;
        int cell; // the last question, a pane page, or a page far on
        bool panePage;
    };
    for (const Case c : { Case { 0, 50, false }, Case { 0, 40, true }, Case { 1, 12, true },
             Case { 2, 40, false }, Case { 3, 33, false } }) {
        const auto& info = kCatalogue[static_cast<std::size_t>(c.package)];
        const std::string pager(info.pager);
        AppHarness h;
        toAnswerKey(h, c.package);
        const double score = h.state(c.package).skor;
        const std::string clock = h.text("timer_txt");
        // Compared before and after the jump: a second handler bound to a button would turn two
        // pages with one tap.
        const auto buttons = [&] {
            return std::vector { h.handlers(pager + "/kembali"), h.handlers(pager + "/selanjutnya"),
                h.handlers(pager + "/sebelumnya") };
        };
        const auto bound = buttons();
        // Emptied so that what was recorded on the way here does not count against the jump.
        h.reached.clear();

        EXPECT_EQ(h.app.tapCell(c.cell), stage::TapOutcome::Ran);
        EXPECT_EQ(h.position(pager), c.cell) << pager;
        EXPECT_EQ(h.screen(), info.answerKeyScreen());
        EXPECT_TRUE(h.reached.empty()) << pager; // the main sequence reached nothing
        EXPECT_EQ(h.control(pager + "/pane") != nullptr, c.panePage) << pager;
        if (c.panePage) {
            EXPECT_EQ(h.control(pager + "/pane")->timesApplied(), 1) << pager;
        }
        EXPECT_EQ(buttons(), bound) << pager;
        EXPECT_EQ(h.state(c.package).skor, score);
        EXPECT_EQ(h.text("timer_txt"), clock);

        const scene::Scene made = scene::compose(h.app.face());
        EXPECT_EQ(std::get<scene::AnswerKeyScreen>(made.body).page, c.cell);
        ASSERT_TRUE(made.sheet.has_value());
        for (const scene::Cell& cell : made.sheet->cells) {
            EXPECT_TRUE(cell.opensPage) << cell.number;
            EXPECT_EQ(cell.current, cell.number == c.cell) << cell.number;
        }

        // The pager's buttons turn on from the page the cell opened.
        h.tap(pager + "/sebelumnya");
        EXPECT_EQ(h.position(pager), c.cell - 1);
        h.tap(pager + "/selanjutnya");
        h.tap(pager + "/selanjutnya");
        // One back and two forward: from 12 the pager goes to 11, 12 and 13. The min() covers a
        // cell on the last page, where the second tap forward has no effect.
        EXPECT_EQ(h.position(pager), std::min(c.cell + 1, info.itemCount()));
        EXPECT_EQ(h.app.tapCell(1), stage::TapOutcome::Ran);
        EXPECT_EQ(h.position(pager), 1);
        EXPECT_TRUE(h.reached.empty()) << pager;
    }
}

TEST(AnswerKeyTest, aCellOpensNoPageOutsideTheAnswerKeyNorOneWithoutACell)
{
    AppHarness h;
    h.toFirstQuestion(2);
    // Answering moves on to question 2, so the cells tapped below belong to an answered question
    // and to the current one.
    h.tap("tombol1c");
    // On a question the sheet only shows: nothing is answered or moved.
    EXPECT_EQ(h.app.tapCell(1), stage::TapOutcome::Missing);
    EXPECT_EQ(h.app.tapCell(2), stage::TapOutcome::Missing);
    EXPECT_EQ(h.screen(), 192);
    EXPECT_EQ(h.position("jawaban2_geo13"), 1);
    EXPECT_FALSE(scene::compose(h.app.face()).sheet->cells[1].opensPage);
    h.tap("stopdulu");
    h.tap("button2");
    h.tap("lihatskorebutton");
    EXPECT_EQ(h.app.tapCell(1), stage::TapOutcome::Missing);
    EXPECT_EQ(h.screen(), 238);
    EXPECT_FALSE(scene::compose(h.app.face()).sheet->cells[0].opensPage);
    h.tap("kunci");
    // The essays' pages have no cell, and no page lies outside the pager.
    for (const int number : { 0, 41, 45, 46 }) {
        // 0 lies before the first page, 41 and 45 are the first and last essay pages, and 46 is
        // past the end.
        EXPECT_EQ(h.app.tapCell(number), stage::TapOutcome::Missing) << number;
        EXPECT_EQ(h.position("reviewjawabangeo13"), 1) << number;
    }
}

TEST(QuestionPaneTest, theLongQuestionsScreensConfigureTheirPanes)
{
    AppHarness geo;
    geo.toFirstQuestion(0);
    for (int number = 1; number < 40; ++number)
        geo.tap("tombol" + std::to_string(number) + "a");
    ASSERT_EQ(geo.screen(), 90);
    ASSERT_NE(geo.control("asp"), nullptr);
    EXPECT_EQ(geo.control("asp")->timesApplied(), 1);
    EXPECT_EQ(geo.handlers("tombol40e"), std::vector<std::string>({ "j40e_geo" }));

    AppHarness geo2;
    geo2.toFirstQuestion(1);
    for (int number = 1; number < 14; ++number) {
        // Looked at before the tap, while the question is still showing. Question 13 has no pane,
        // so the one found on 14 after the loop is not left over from 12.
        EXPECT_EQ(geo2.control("pane") != nullptr, number == 12) << number;
        geo2.tap("tombol" + std::to_string(number) + "a");
    }
    ASSERT_NE(geo2.control("pane"), nullptr);
    EXPECT_EQ(geo2.control("pane")->paneSettings().source, "geo2/question/14");
}

TEST(AnswerKeyTest, aKeyDownThereShowsNothingAndMovesNothing)
{
    AppHarness h;
    toAnswerKey(h, 0);
    // On the title and the score screen a key press opens the exit dialog; here it must not.
    h.stage().keyDown();
    EXPECT_EQ(h.screen(), 111);
    EXPECT_EQ(h.control("respon"), nullptr);
    EXPECT_EQ(h.position("reviewjawabangeo"), 1);
}

} // namespace
