/*
 * Drives the corner menu through taps and frames and checks its position, its handlers and the
 * clock beside it. The menu is a nested sequence: position 1 is closed, 10 is open, and
 * confirmations, the exit panel and start panels stand at later positions. Outside a package a
 * choice leads straight to a start panel; inside one, choosing another package asks for
 * confirmation first. Frames move the animations and wait() moves the clock, so tests can change
 * either alone.
 */
#include "harness.h"

namespace {

using testing_support::AppHarness;

void openMenu(AppHarness& h)
{
    h.tap("menu/button");
    // The tap itself goes to position 2, so eight frames reach 10.
    h.frames(8);
    ASSERT_EQ(h.position("menu"), 10);
}

TEST(CornerMenuTest, theOutsideVariantGoesStraightToAStartPanel)
{
    AppHarness h;
    h.frames(10);
    const auto* menu = h.control("menu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->def().tag, "btnpojok0");
    openMenu(h);
    h.tap("menu/usbn_06");
    // With no package under way there is nothing to confirm. From inside a package the same tap
    // stops at 101 first.
    EXPECT_EQ(h.position("menu"), 108);
    EXPECT_EQ(h.handlers("menu/mulaigeo06/mulai"), std::vector<std::string>({ "mulaigeo06" }));
    EXPECT_EQ(h.text("timer_txt"), "<missing>");
    h.tap("menu/mulaigeo06/mulai");
    EXPECT_EQ(h.screen(), 251);
    EXPECT_EQ(h.text("timer_txt"), "02:00:00");
    EXPECT_EQ(h.control("menu")->def().tag, "btnpojokgeo06");
    EXPECT_EQ(h.position("menu"), 1);
}

TEST(CornerMenuTest, openingAndClosingRunThroughTheirAnimations)
{
    AppHarness h;
    h.toFirstQuestion(1);
    h.tap("menu/button");
    EXPECT_EQ(h.position("menu"), 2);
    for (int position = 3; position <= 10; ++position) {
        h.frames(1);
        EXPECT_EQ(h.position("menu"), position);
    }
    h.frames(3);
    EXPECT_EQ(h.position("menu"), 10);
    // Once the menu is open nothing is playing, so the app asks for no more ticks.
    EXPECT_FALSE(h.platform.isDisplayTickActive());

    for (const char* close : { "menu/exitt", "menu/hit", "menu/un2" }) {
        // On the first pass the menu is still open from the checks above.
        if (h.position("menu") != 10)
            openMenu(h);
        h.tap(close); // un2: the package under way only closes the menu
        EXPECT_EQ(h.position("menu"), 115) << close;
        // Closing runs from 115 to 124 in nine frames, and the tenth wraps to 1, where it stays.
        h.frames(9);
        EXPECT_EQ(h.position("menu"), 124);
        h.frames(1);
        EXPECT_EQ(h.position("menu"), 1);
        h.frames(1);
        EXPECT_EQ(h.position("menu"), 1);
    }
    EXPECT_EQ(h.screen(), 121);
}

TEST(CornerMenuTest, aConfirmationsNoClosesAndLeavesTheAttemptRunning)
{
    AppHarness h;
    h.toFirstQuestion(1);
    h.tap("tombol1b");
    openMenu(h);
    h.tap("menu/usbn_13");
    EXPECT_EQ(h.position("menu"), 76);
    EXPECT_EQ(h.handlers("menu/button1"), std::vector<std::string>({ "yageo13" }));
    h.tap("menu/button2");
    h.frames(10);
    EXPECT_EQ(h.position("menu"), 1);
    EXPECT_EQ(h.screen(), 122);
    EXPECT_TRUE(h.state(1).isClockRunning());
    h.wait(1000);
    EXPECT_EQ(h.text("timer_txt"), "01:59:59");
    // Option B is 1 counted from 0, and a mark shows it at 1 + 2 = 3.
    EXPECT_EQ(h.position("jawaban1_geo2"), 3);
}

TEST(CornerMenuTest, theExitPanelsNoClosesAtOnceAndItsYesLeaves)
{
    AppHarness h;
    h.toFirstQuestion(0);
    openMenu(h);
    h.tap("menu/exit");
    EXPECT_EQ(h.position("menu"), 11);
    EXPECT_EQ(
        h.handlers("menu/responexit/button2"), std::vector<std::string>({ "tidakkeluarindo1" }));
    h.tap("menu/responexit/button2");
    // No frames are needed, unlike the no of a confirmation, which plays the closing animation.
    EXPECT_EQ(h.position("menu"), 1);
    EXPECT_FALSE(h.control("menu")->sequence()->isPlaying());
    openMenu(h);
    h.tap("menu/exit");
    h.tap("menu/responexit/button1");
    EXPECT_TRUE(h.stage().hasLeft());
}

TEST(CornerMenuTest, afterManyOpeningsOneTapRunsEachHandlerOnce)
{
    AppHarness h;
    h.frames(10);
    // Handlers attached on each visit to the open position would pile up over these rounds if they
    // were not replaced.
    for (int i = 0; i < 6; ++i) {
        openMenu(h);
        h.tap("menu/exitt");
        h.frames(10);
    }
    openMenu(h);
    EXPECT_EQ(h.handlers("menu/exit"), std::vector<std::string>({ "exita" }));
    EXPECT_EQ(h.handlers("menu/un1"), std::vector<std::string>({ "paket1" }));
    h.reached.clear();
    h.tap("menu/un1");
    EXPECT_EQ(h.position("menu"), 36);
    // The tap moves the menu only; the main sequence stays where it was.
    EXPECT_TRUE(h.reached.empty());
}

TEST(StartPanelTest, aPackageVariantPanelFreezesAndStopsTheClockOfThePackageLeft)
{
    AppHarness h;
    h.toFirstQuestion(0);
    // That is 2175 seconds, and 7200 - 2175 = 5025.
    h.wait((36 * 60 + 15) * 1000LL); // 01:23:45 left
    openMenu(h);
    h.tap("menu/usbn_06");
    EXPECT_EQ(h.position("menu"), 101);
    h.tap("menu/button1");
    EXPECT_EQ(h.position("menu"), 108);
    EXPECT_EQ(h.text("timer_txt"), "01:23:45");
    EXPECT_FALSE(h.state(0).isClockRunning());
    h.wait(10 * 1000);
    EXPECT_EQ(h.text("timer_txt"), "01:23:45"); // also without tapping mulai
    EXPECT_EQ(h.platform.runningTimerCount(), 0);

    h.tap("menu/mulaigeo06/mulai");
    EXPECT_EQ(h.screen(), 251);
    EXPECT_EQ(h.text("timer_txt"), "02:00:00");
    // Only the new package's clock runs, so the old one was not resumed.
    EXPECT_EQ(h.platform.runningTimerCount(), 1);
    EXPECT_EQ(h.state(0).mCount, 23); // the package left keeps its counters
}

TEST(StartPanelTest, aShownPanelIsLeftOnlyThroughItsStartButton)
{
    AppHarness h;
    h.toFirstQuestion(1);
    openMenu(h);
    EXPECT_TRUE(h.visible("menu/hit")); // the open menu closes from its backdrop
    h.tap("menu/usbn_13");
    EXPECT_EQ(h.control("menu/hit"), nullptr); // a confirmation has its own no
    h.tap("menu/button1");
    ASSERT_EQ(h.position("menu"), 83);
    EXPECT_EQ(h.control("menu/hit"), nullptr);
    // tryTap() is used because tap() would fail on anything but Ran.
    EXPECT_EQ(h.tryTap("menu/hit"), stage::TapOutcome::Missing);
    h.tap("menu/mulaigeo13/mulai");
    EXPECT_EQ(h.screen(), 191);
}

TEST(StartPanelTest, afterTimeUpAPanelWritesZeroes)
{
    AppHarness h;
    h.toFirstQuestion(0);
    h.wait(7200 * 1000LL);
    EXPECT_EQ(h.text("timer_txt"), "Rampung");
    openMenu(h);
    h.tap("menu/un2");
    h.tap("menu/button1");
    // Showing the panel replaces the time-up word with the time left, which is nothing.
    EXPECT_EQ(h.text("timer_txt"), "00:00:00");
}

TEST(StartPanelTest, aFreshVisitToAPackageBeginsANewAttempt)
{
    AppHarness h;
    h.toFirstQuestion(0);
    h.tap("tombol1a");
    // Brings the clock below two hours, so that the full time shown later proves a reset.
    h.wait(5000);
    openMenu(h);
    h.tap("menu/un2");
    h.tap("menu/button1");
    h.tap("menu/mulaigeo02/mulai");
    openMenu(h);
    h.tap("menu/un1");
    h.tap("menu/button1");
    h.tap("menu/mulaigeo01/mulai");
    EXPECT_EQ(h.screen(), 51);
    EXPECT_EQ(h.state(0).skor, 0.0);
    EXPECT_EQ(h.text("timer_txt"), "02:00:00");
    EXPECT_EQ(h.position("jawaban1_geo"), 1); // a new answer sheet
    // Two changes of package must not leave an earlier clock running.
    EXPECT_EQ(h.platform.runningTimerCount(), 1);
}

} // namespace
