/*
 * Plays attempts at the four packages by tapping controls and moving virtual time, and checks the
 * scores, the countdown clock, the stop dialog, the score screen and retries. A test first calls
 * toFirstQuestion; answerAll then goes on to the finish screen, and toScore from there to the
 * score screen. Taps take no virtual time, so the exact clock labels follow from the waits alone.
 */
#include "harness.h"

#include <functional>

namespace {

using packages::kCatalogue;
using testing_support::AppHarness;

const packages::PackageInfo& info(int index)
{
    return kCatalogue[static_cast<std::size_t>(index)];
}

// Gives the right option of a question, 0 for a up to 4 for e. The number counts from 1 like the
// control names, while the questions are stored from 0. The index is cast to a PackageId, so both
// must number the packages alike.
int key(AppHarness& h, int index, int number)
{
    return h.app.packages()
        .items(static_cast<model::PackageId>(index))
        .questions[static_cast<std::size_t>(number - 1)]
        .key;
}

// Answers every multiple-choice question with the option `choose` picks, then continues
// through the essays onto the finish screen.
void answerAll(AppHarness& h, int index, const std::function<int(int)>& choose)
{
    for (int number = 1; number <= info(index).questionCount; ++number)
        h.tap(packages::optionButtonName(number, static_cast<model::Option>(choose(number))));
    for (int essay = 0; essay < info(index).essayCount; ++essay)
        h.tap("tombollanjut");
}

// A failed ASSERT_EQ returns from this function only, so the calling test still runs its own
// checks after it.
void toScore(AppHarness& h, int index, const std::function<int(int)>& choose)
{
    answerAll(h, index, choose);
    ASSERT_EQ(h.screen(), info(index).finishScreen());
    h.tap("lihatskorebutton");
    ASSERT_EQ(h.screen(), info(index).scoreScreen());
}

TEST(ScoringTest, allKeysGiveAHundredAndNoKeyGivesNothingInEveryPackage)
{
    for (int index = 0; index < 4; ++index) {
        AppHarness right;
        right.toFirstQuestion(index);
        toScore(right, index, [&](int n) { return key(right, index, n); });
        EXPECT_EQ(right.state(index).skor, 100.0) << info(index).suffix;
        EXPECT_EQ(right.text("total"), "100");

        AppHarness wrong;
        wrong.toFirstQuestion(index);
        // One place past the key, modulo 5, stays within 0 to 4 and is never the key: key 1 is
        // answered with 2, and key 4 with 0.
        toScore(wrong, index, [&](int n) { return (key(wrong, index, n) + 1) % 5; });
        EXPECT_EQ(wrong.state(index).skor, 0.0);
        EXPECT_EQ(wrong.text("total"), "0");
    }
}

// Forty questions share 100 points in this package, so each right answer is worth 2.5: 3 right
// answers give 7.5 and 39 give 97.5.
TEST(ScoringTest, usbnScoresGoInSteps_ofTwoAndAHalf)
{
    struct Case {
        int correct;
        double score;
        const char* text;
    };
    for (const Case c :
        { Case { 1, 2.5, "2.5" }, Case { 3, 7.5, "7.5" }, Case { 39, 97.5, "97.5" } }) {
        AppHarness h;
        h.toFirstQuestion(2);
        // The first c.correct questions get their key, the rest an option two places on, so key 4
        // is answered with 1.
        toScore(
            h, 2, [&](int n) { return n <= c.correct ? key(h, 2, n) : (key(h, 2, n) + 2) % 5; });
        EXPECT_EQ(h.state(2).skor, c.score);
        EXPECT_EQ(h.text("total"), c.text);
    }
}

TEST(ScoringTest, anAnswerStepsOnSetsItsMarkAndScoresOnlyTheKey)
{
    AppHarness h;
    h.toFirstQuestion(1);
    for (int number = 1; number < 12; ++number)
        h.tap(packages::optionButtonName(number, model::Option::A));
    // The eleven answers before this one only lead to question 12. Some of them may be right, so
    // the score is read here and the check below looks at the difference.
    const double before = h.state(1).skor;
    h.tap("tombol12c");
    EXPECT_EQ(h.screen(), 133);
    // Position 1 of a mark is blank and option a is 2, so c, which is option 2, puts the mark at
    // 4.
    EXPECT_EQ(h.position("jawaban12_geo2"), 4);
    EXPECT_EQ(h.state(1).skor, before + (key(h, 1, 12) == 2 ? 2.0 : 0.0));
    EXPECT_EQ(h.handlers("tombol13a"), std::vector<std::string>({ "j13a_geo2" }));
}

TEST(ScoringTest, essayScreensChangeNeitherScoreNorMarks)
{
    AppHarness h;
    h.toFirstQuestion(3);
    for (int number = 1; number <= 40; ++number)
        h.tap(packages::optionButtonName(number, static_cast<model::Option>(key(h, 3, number))));
    ASSERT_EQ(h.screen(), 291);
    const double score = h.state(3).skor;
    for (int screen = 291; screen <= 295; ++screen) {
        EXPECT_EQ(h.screen(), screen);
        // The handler number runs on from the 40 questions: screen 291 has lanjutgeo41 and screen
        // 295 has lanjutgeo45.
        EXPECT_EQ(h.handlers("tombollanjut"),
            std::vector<std::string>({ "lanjutgeo" + std::to_string(screen - 250) }));
        h.tap("tombollanjut");
    }
    EXPECT_EQ(h.screen(), 296);
    EXPECT_EQ(h.state(3).skor, score);
    EXPECT_EQ(h.position("jawaban40_geo06"), key(h, 3, 40) + 2);
}

TEST(ClockTest, theLabelCountsDownFromTwoHours)
{
    AppHarness h;
    h.toFirstQuestion(0);
    // Each pair holds the seconds since the start and the label due then. The values lie around
    // the points where a minute or an hour is borrowed, such as 60 and 61.
    const std::pair<int, const char*> cases[]
        = { { 0, "02:00:00" }, { 1, "01:59:59" }, { 60, "01:59:00" }, { 61, "01:58:59" },
              { 3600, "01:00:00" }, { 3601, "00:59:59" }, { 7199, "00:00:01" } };
    int ticks = 0;
    for (const auto& [after, label] : cases) {
        // The clock keeps running from case to case, so only the difference is waited: 3539
        // seconds between 61 and 3600.
        h.wait(1000LL * (after - ticks));
        ticks = after;
        EXPECT_EQ(h.text("timer_txt"), label) << after << " ticks";
    }
    EXPECT_TRUE(h.platform.debugLines.empty());
    EXPECT_FALSE(h.visible("button4"));
}

TEST(ClockTest, theLastTickCompletesTheClockInTheSameTurn)
{
    AppHarness h;
    h.toFirstQuestion(1);
    std::vector<std::string> seen;
    // Two hours are 7200 ticks. This stops one short, so the next second alone has to bring both
    // the last tick and the completion.
    h.wait(7199 * 1000LL);
    h.wait(1000);
    const auto& state = h.state(1);
    EXPECT_EQ(state.jCount + state.mCount + state.dCount, 0);
    EXPECT_EQ(h.platform.debugLines, std::vector<std::string>({ "rampung" }));
    EXPECT_EQ(h.text("timer_txt"), "Rampung");
    EXPECT_TRUE(h.visible("button4"));
    EXPECT_TRUE(h.visible("button5"));
    EXPECT_FALSE(state.isClockRunning());
    // Another minute must neither log rampung again nor change the label.
    h.wait(60 * 1000);
    EXPECT_EQ(h.platform.debugLines.size(), 1u);
    EXPECT_EQ(h.text("timer_txt"), "Rampung");
}

TEST(ClockTest, aReplacedClockIsNeverLeftRunning)
{
    AppHarness h;
    h.toFirstQuestion(0);
    h.wait(3000);
    h.app.packages()
        .clock(model::PackageId::Geo)
        .start(); // a new attempt's clock, with the old one still ticking
    // If the old timer were still running beside the new one, each second would be counted twice.
    EXPECT_EQ(h.platform.runningTimerCount(), 1);
    h.wait(1000);
    // One second after the restart the label counts from two hours again; the old count would have
    // reached 01:59:56.
    EXPECT_EQ(h.text("timer_txt"), "01:59:59");
}

TEST(StopTest, theStopButtonAndKeyDownOpenTheStopDialogWhileTheClockRuns)
{
    for (const bool byKey : { false, true }) {
        AppHarness h;
        h.toFirstQuestion(0);
        h.tap("tombol1a");
        if (byKey)
            h.stage().keyDown();
        else
            h.tap("stopdulu");
        EXPECT_TRUE(h.visible("respon"));
        // The open dialog does not pause the clock, so these five seconds are taken off.
        h.wait(5000);
        EXPECT_EQ(h.text("timer_txt"), "01:59:55");
        h.tap("button1"); // back to the test
        EXPECT_FALSE(h.visible("respon"));
        // The answer to question 1 had already moved on to screen 52, and closing the dialog
        // leaves the test there.
        EXPECT_EQ(h.screen(), 52);
        h.wait(1000);
        EXPECT_EQ(h.text("timer_txt"), "01:59:54");
        h.tap("tombol2a");
        EXPECT_EQ(h.screen(), 53);
    }
}

TEST(StopTest, endingTheTestLeadsToTheFinishScreenWithoutStoppingTheClock)
{
    for (int index = 0; index < 4; ++index) {
        AppHarness h;
        h.toFirstQuestion(index);
        h.tap("stopdulu");
        h.tap("button2");
        EXPECT_EQ(h.screen(), info(index).finishScreen());
        // Ending the test leaves the clock running until the score screen is opened, so the two
        // seconds waited on the finish screen are counted and the score screen shows 01:59:58.
        EXPECT_TRUE(h.state(index).isClockRunning());
        EXPECT_FALSE(h.visible("respon"));
        // The test is over: the finish screen shows no clock, and the score screen the time.
        EXPECT_EQ(h.control("timer_txt"), nullptr);
        h.wait(2000);
        h.tap("lihatskorebutton");
        EXPECT_EQ(h.text("total"), "0");
        EXPECT_EQ(h.text("timer_txt"), "01:59:58");
    }
}

TEST(StopTest, timeUpWhileTheStopDialogIsOpenShowsBothAndBackHidesOnlyTheDialog)
{
    AppHarness h;
    h.toFirstQuestion(2);
    h.wait(7000 * 1000LL);
    h.tap("stopdulu");
    // 7000 and 200 seconds make the full 7200, so time runs out while the dialog is open.
    h.wait(200 * 1000LL);
    EXPECT_TRUE(h.visible("respon"));
    EXPECT_TRUE(h.visible("button4"));
    h.tap("button1");
    EXPECT_FALSE(h.visible("respon"));
    EXPECT_TRUE(h.visible("button5"));
    h.tap("button5");
    EXPECT_EQ(h.screen(), 238);
    // The score screen gives the time left in digits, while the label on a question screen reads
    // Rampung at this point.
    EXPECT_EQ(h.text("timer_txt"), "00:00:00");
}

TEST(StopTest, timeUpButtonIsHiddenUntilTimeRunsOutAndNeverShowsOnTheFinishScreen)
{
    AppHarness h;
    h.toFirstQuestion(0);
    EXPECT_EQ(h.tryTap("button5"), stage::TapOutcome::Hidden);
    answerAll(h, 0, [](int) { return 0; });
    EXPECT_EQ(h.screen(), 101);
    // Time runs out on the finish screen, where button4 and button5 do not exist. The completion
    // still logs its line, but it must not move the screen.
    h.wait(7200 * 1000LL);
    EXPECT_EQ(h.control("button4"), nullptr);
    EXPECT_EQ(h.control("button5"), nullptr);
    EXPECT_EQ(h.screen(), 101);
    EXPECT_EQ(h.platform.debugLines, std::vector<std::string>({ "rampung" }));
    h.tap("lihatskorebutton");
    EXPECT_EQ(h.screen(), 103);
    EXPECT_EQ(h.text("timer_txt"), "00:00:00");
}

TEST(ScoreScreenTest, freezesTheClockAtTheTimeLeft)
{
    AppHarness h;
    h.toFirstQuestion(0);
    h.wait(30 * 1000);
    h.tap("stopdulu");
    h.tap("button2");
    h.tap("lihatskorebutton");
    EXPECT_EQ(h.text("timer_txt"), "01:59:30");
    EXPECT_FALSE(h.state(0).isClockRunning());
    EXPECT_EQ(h.platform.runningTimerCount(), 0);
    h.wait(60 * 1000);
    EXPECT_EQ(h.text("timer_txt"), "01:59:30");
}

TEST(ScoreScreenTest, retryAfterTimeUpStartsAFreshAttemptWithABlankSheet)
{
    AppHarness h;
    h.toFirstQuestion(3);
    for (int number = 1; number <= 10; ++number)
        h.tap(packages::optionButtonName(number, static_cast<model::Option>(key(h, 3, number))));
    h.wait(7200 * 1000LL);
    h.tap("button5");
    // Ten right answers at 2.5 points each.
    EXPECT_EQ(h.text("total"), "25");
    EXPECT_FALSE(h.visible("responulangi"));
    EXPECT_EQ(h.tryTap("mulaiulangi"), stage::TapOutcome::Hidden);
    h.tap("ulangi");
    // The second tap must leave the prompt open and not close it again.
    h.tap("ulangi");
    EXPECT_TRUE(h.visible("mulaiulangi"));
    h.tap("mulaiulangi");
    EXPECT_EQ(h.screen(), 251);
    EXPECT_EQ(h.text("timer_txt"), "02:00:00");
    EXPECT_EQ(h.state(3).skor, 0.0);
    EXPECT_FALSE(h.visible("button4"));
    EXPECT_FALSE(h.visible("button5"));
    // Position 1 is a blank mark, so the ten answers of the first attempt are gone from the sheet.
    for (int number = 1; number <= 40; ++number)
        EXPECT_EQ(h.position("jawaban" + std::to_string(number) + "_geo06"), 1);
    h.wait(1000);
    EXPECT_EQ(h.text("timer_txt"), "01:59:59");
}

TEST(ScoreScreenTest, manyRetriesLeaveOneRunningClockAndOtherPackagesUntouched)
{
    AppHarness h;
    h.toFirstQuestion(0);
    // Adding the key to 'a' gives the button of the right answer, tombol1c for key 2. Geo then has
    // a score above zero, so a reset by the retries of geo2 would be noticed.
    h.tap("tombol1" + std::string(1, static_cast<char>('a' + key(h, 0, 1))));
    h.wait(10 * 1000);
    h.tap("stopdulu");
    h.tap("button2");
    h.tap("lihatskorebutton");
    // Keeps geo's numbers as they are now for the comparison at the end; the four empty members
    // are not compared.
    const packages::PackageState geo = { h.state(0).skor, h.state(0).jCount, h.state(0).mCount,
        h.state(0).dCount, h.state(0).totalCount, {}, {}, {}, {} };
    // Across to geo2 through the corner menu, then retry geo2 many times.
    h.tap("menu/button");
    h.frames(8);
    h.tap("menu/un2");
    h.tap("menu/button1");
    h.tap("menu/mulaigeo02/mulai");
    ASSERT_EQ(h.screen(), 121);
    for (int attempt = 0; attempt < 5; ++attempt) {
        h.tap("stopdulu");
        h.tap("button2");
        h.tap("lihatskorebutton");
        h.tap("ulangi");
        h.tap("mulaiulangi");
        EXPECT_EQ(h.platform.runningTimerCount(), 1);
    }
    // A second copy of the handler, left by one of the retries, would run the stop action twice
    // for one tap.
    EXPECT_EQ(h.handlers("stopdulu"), std::vector<std::string>({ "stopit11" }));
    EXPECT_EQ(h.state(0).skor, geo.skor);
    EXPECT_EQ(h.state(0).dCount, geo.dCount);
    EXPECT_EQ(h.state(0).mCount, geo.mCount);
    EXPECT_FALSE(h.state(0).isClockRunning());
}

TEST(ScoreScreenTest, exitDialogHasTheScoreScreensOwnHandlers)
{
    AppHarness h;
    h.toFirstQuestion(1);
    h.tap("stopdulu");
    h.tap("button2");
    EXPECT_EQ(h.handlers("button1"), std::vector<std::string>({ "yakeluar23" }));
    h.tap("lihatskorebutton");
    EXPECT_EQ(h.handlers("button1"), std::vector<std::string>({ "yakeluar60" }));
    EXPECT_EQ(h.handlers("button2"), std::vector<std::string>({ "tidakkeluar60" }));
    EXPECT_EQ(h.handlers("kunci"), std::vector<std::string>({ "kuncijawabangeo2" }));
    // Hidden buttons ignore taps, so the key press has to open the dialog before button1 can
    // leave.
    h.stage().keyDown();
    h.tap("button1");
    EXPECT_TRUE(h.stage().hasLeft());
}

} // namespace
