/*
 * Drives the whole app through a harness that passes frames and taps controls, then checks which
 * screens were reached, where play rests and which handlers the dialog buttons hold. A run starts
 * with the tap and advances with the frames, so tests first bring the app to a resting screen and
 * clear h.reached when only later moves count. The last test compares the main sequence of an app
 * built in steps with one built whole.
 */
#include "harness.h"

#include <numeric>

namespace {

using testing_support::AppHarness;

// Both ends are included: range(11, 20) holds ten positions. last must not be below first - 1, or
// the negative count turns into a huge vector size.
std::vector<int> range(int first, int last)
{
    std::vector<int> positions(static_cast<std::size_t>(last - first + 1));
    std::iota(positions.begin(), positions.end(), first);
    return positions;
}

TEST(SpineTest, startUpPlaysTheOpeningOneScreenPerTickAndRestsOnTheTitle)
{
    AppHarness h;
    EXPECT_EQ(h.reached, std::vector<int>({ 1 }));
    EXPECT_TRUE(h.stage().hasKeyHandler());
    // Screen 1 is reached while the harness is being built, so the first frame leads to screen 2.
    for (int screen = 2; screen <= 10; ++screen) {
        h.frames(1);
        EXPECT_EQ(h.screen(), screen);
    }
    // Spare frames after the arrival on 10: had play not stopped, reached would run past 10.
    h.frames(5);
    EXPECT_EQ(h.reached, range(1, 10)); // screen 1's entry action ran once
    EXPECT_FALSE(h.main().isPlaying());
    EXPECT_FALSE(h.platform.isDisplayTickActive());
    EXPECT_EQ(h.handlers("btn_hit"), std::vector<std::string>({ "hit" }));
}

TEST(SpineTest, eachRunShowsItsScreensOnePerTickAndRestsOnTheNextChoice)
{
    struct Case {
        std::vector<std::string> taps;
        int first;
        int rest;
    };
    const Case cases[] = {
        { { "btn_hit" }, 11, 20 },
        { { "btn_hit", "paketun_btn" }, 21, 30 },
        { { "btn_hit", "paketusbn_btn" }, 31, 40 },
    };
    for (const Case& c : cases) {
        AppHarness h;
        h.frames(10);
        // All taps but the last only lead to the starting screen. After btn_hit the tap itself
        // shows 11 and nine frames reach 20. With a single tap in the list this loop does not run.
        for (std::size_t i = 0; i + 1 < c.taps.size(); ++i) {
            h.tap(c.taps[i]);
            h.frames(9);
        }
        h.reached.clear();
        h.tap(c.taps.back());
        // Nine frames would do; the other eleven prove that play rests at the end of the run.
        h.frames(20);
        EXPECT_EQ(h.reached, range(c.first, c.rest)) << c.taps.back();
        EXPECT_FALSE(h.main().isPlaying());
    }
}

TEST(SpineTest, aPackageChoiceShowsItsIntroAtOnceAndMulaiSeeksTheFirstQuestion)
{
    for (int index = 0; index < 4; ++index) {
        const auto& info = packages::kCatalogue[static_cast<std::size_t>(index)];
        AppHarness h;
        h.toIntro(index);
        EXPECT_EQ(h.screen(), info.introScreen);
        EXPECT_FALSE(h.main().isPlaying());
        EXPECT_EQ(
            h.handlers("mulai"), std::vector<std::string>({ std::string(info.startHandler) }));
        EXPECT_FALSE(h.visible("respon"));
        // Cleared so that the list holds only what mulai reaches. A single entry shows a direct
        // seek, with no screens passed on the way.
        h.reached.clear();
        h.tap("mulai");
        EXPECT_EQ(h.reached, std::vector<int>({ info.firstQuestionScreen() }));
    }
}

TEST(SpineTest, aKeyDownDuringTheOpeningLeavesTheDialogOpenOnTheTitle)
{
    AppHarness h;
    // Three frames lead from screen 1 to 4, so the dialog is opened in mid-play and has to survive
    // the remaining screens up to 10.
    h.frames(3);
    h.stage().keyDown();
    h.frames(7);
    EXPECT_EQ(h.screen(), 10);
    for (const auto* name : { "respon", "button1", "button2" })
        EXPECT_TRUE(h.visible(name)) << name;
    h.tap("btn_hit");
    h.frames(9);
    EXPECT_TRUE(h.visible("respon")); // the same dialog serves screens 1 to 40
    h.tap("button2");
    EXPECT_FALSE(h.visible("respon"));
    EXPECT_FALSE(h.visible("button1"));
    // Hiding the button does not detach its handler, and the next key down shows it again.
    EXPECT_EQ(h.handlers("button2"), std::vector<std::string>({ "tidakkeluar1" }));
    h.stage().keyDown();
    EXPECT_TRUE(h.visible("button2"));
}

TEST(SpineTest, introDialogsLeaveOrStayWithTheirOwnHandlers)
{
    // Listed in the order of packages::kCatalogue, since one index picks both the package and its
    // handler names.
    const std::pair<const char*, const char*> names[]
        = { { "yakeluar10", "tidakkeluar10" }, { "yakeluar22", "tidakkeluar22" },
              { "yakeluar28", "tidakkeluar28" }, { "yakeluar40", "tidakkeluar40" } };
    for (int index = 0; index < 4; ++index) {
        AppHarness h;
        h.toIntro(index);
        // The dialog button is already placed on the intro but not shown, hence Hidden and not
        // Missing.
        EXPECT_EQ(h.tryTap("button1"), stage::TapOutcome::Hidden);
        h.stage().keyDown();
        EXPECT_EQ(h.handlers("button1"), std::vector<std::string>({ names[index].first }));
        h.tap("button2");
        EXPECT_EQ(h.handlers("button2"), std::vector<std::string>({ names[index].second }));
        EXPECT_FALSE(h.visible("respon"));
        EXPECT_EQ(h.screen(), packages::kCatalogue[static_cast<std::size_t>(index)].introScreen);
        h.stage().keyDown();
        h.tap("button1");
        EXPECT_TRUE(h.stage().hasLeft());
        EXPECT_TRUE(h.platform.left);
        // Once the stage has left, a tap is answered with Left, whatever the state of the button.
        EXPECT_EQ(h.tryTap("button2"), stage::TapOutcome::Left);
    }
}

TEST(SpineTest, titleDialogLeaveEndsTheApp)
{
    AppHarness h;
    h.frames(10);
    h.stage().keyDown();
    h.tap("button1");
    EXPECT_TRUE(h.stage().hasLeft());
}

// The main sequence's controls in order, with all the driver and the views read of them, and
// the positions that have an entry action.
std::vector<std::string> layoutOf(const stage::SequenceDef& def)
{
    std::vector<std::string> layout;
    for (const stage::ControlDef& control : def.controls) {
        // One string per control, so a failed comparison prints the control that differs. The
        // order of the list counts too.
        layout.push_back(control.name + ' ' + std::to_string(static_cast<int>(control.kind)) + ' '
            + std::to_string(control.first) + '-' + std::to_string(control.last) + ' '
            + control.text + ' ' + control.tag + ' ' + std::to_string(control.role)
            + (control.nested ? " nested" : ""));
    }
    // entryActions is indexed by position and positions count from 1, so index 0 is passed over.
    for (std::size_t position = 1; position < def.entryActions.size(); ++position) {
        if (def.entryActions[position])
            layout.push_back("entry " + std::to_string(position));
    }
    return layout;
}

TEST(SpineTest, anAppBuiltInStepsStartsWithTheScreensOfOneBuiltWhole)
{
    AppHarness whole;
    EXPECT_FALSE(whole.app.buildNext()); // built in its constructor

    stage::VirtualPlatform platform { std::chrono::milliseconds(40) };
    app::App stepped(platform, testing_support::bank(), app::App::Build::InSteps);
    // One step adds a part of the controls and reports that it built something; the smaller count
    // below proves that more is still to come.
    EXPECT_TRUE(stepped.buildNext());
    EXPECT_LT(stepped.stage().main().def().controls.size(), whole.main().def().controls.size());
    // start() adds the parts not built yet.
    stepped.start();
    EXPECT_FALSE(stepped.buildNext());
    EXPECT_EQ(layoutOf(stepped.stage().main().def()), layoutOf(whole.main().def()));
    EXPECT_EQ(stepped.stage().main().position(), 1);
}

} // namespace
