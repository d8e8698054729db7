/*
 * Checks the stage on a small hand-built sequence: how controls come and go with the position, how
 * entry actions and handlers run, how play follows the display tick, and which changes are
 * reported to the view. Each stage test calls start() before it moves the main sequence, then
 * usually seeks to park it on a known position. Entry actions and handlers write to one shared
 * log, which tests clear once the set-up has added its own entries. The platform tests run the
 * virtual clock alone, up to the end of its range.
 */
#include "stage/handler_table.h"
#include "stage/stage.h"
#include "stage/virtual_platform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using stage::ControlDef;
using stage::Mode;
using stage::Sequence;
using stage::SequenceDef;
using stage::TapOutcome;

// A small stage of 12 positions: a button on 2..5, a label on 4..8, a nested sequence of three
// positions on 3..6, and a log of the entry actions run.
class StageTest : public ::testing::Test {
protected:
    StageTest()
    {
        // Stops only the nested sequence, which is the one passed in; the main sequence plays on
        // through position 3.
        nestedDef.setEntryAction(1, [this](Sequence& s) {
            log.push_back("nested1");
            s.stop();
        });
        nestedDef.addControl(ControlDef::button("inner", 1, 3));
        def.addControl(ControlDef::button("button", 2, 5));
        def.addControl(ControlDef::label("label", 4, 8, "content"));
        def.addControl(ControlDef::sequence("nested", 3, 6, nestedDef));
        def.setEntryAction(1, [this](Sequence&) { log.push_back("entry1"); });
        // Ends the play that start() begins, so a test that lets time pass comes to rest on 7.
        def.setEntryAction(7, [this](Sequence& s) {
            log.push_back("entry7");
            s.stop();
        });
        // Virtual time reaches the stage only through this callback. Tests that need no clock call
        // stage.displayTick() directly.
        platform.onDisplayTick = [this] { stage.displayTick(); };
    }

    // Registers a handler that logs its own name. The name is captured by value because the
    // handler runs after the argument is gone. Calling this twice with one name adds a second
    // handler of that name.
    const stage::Handler& handler(const std::string& name)
    {
        return handlers.add(name, [this, name](Sequence&) { log.push_back(name); });
    }

    // Declaration order matters: stage is built from platform and def, so they must come before
    // it, and they are destroyed after it.
    stage::VirtualPlatform platform { std::chrono::milliseconds(40) };
    SequenceDef nestedDef { 3 };
    SequenceDef def { 12 };
    stage::HandlerTable handlers;
    stage::Stage stage { platform, def };
    std::vector<std::string> log;
};

TEST_F(StageTest, controlsStayWithinTheirSpanAndArePlacedAfreshWhenEnteredFromOutside)
{
    stage.start();
    Sequence& main = stage.main();
    main.seekAndStop(2);
    // The id tells a kept control from a new one of the same name. It is copied because the
    // control itself is removed by the seek to 9.
    const auto buttonId = main.control("button")->id();
    main.hide("button");
    main.attach("button", handler("first"));

    main.seekAndStop(5); // within the span: the same control, as it was
    ASSERT_NE(main.control("button"), nullptr);
    EXPECT_EQ(main.control("button")->id(), buttonId);
    EXPECT_FALSE(main.control("button")->isVisible());
    EXPECT_EQ(main.control("button")->handlers().size(), 1u);

    main.seekAndStop(9); // outside: removed
    EXPECT_EQ(main.control("button"), nullptr);
    EXPECT_EQ(main.control("label"), nullptr);

    main.seekAndStop(3); // entered again: placed afresh, visible, no handlers
    ASSERT_NE(main.control("button"), nullptr);
    EXPECT_NE(main.control("button")->id(), buttonId);
    EXPECT_TRUE(main.control("button")->isVisible());
    EXPECT_TRUE(main.control("button")->handlers().empty());
}

TEST_F(StageTest, labelKeepsItsTextInItsSpanAndGetsTheContentTextAfresh)
{
    stage.start();
    Sequence& main = stage.main();
    // 4 and 8 are the first and last positions of the label's span, and both belong to it.
    // Position 10 lies outside, so the later seek to 6 places a new label and the changed text is
    // lost.
    main.seekAndStop(4);
    main.setText("label", "changed");
    main.seekAndStop(8);
    EXPECT_EQ(main.control("label")->text(), "changed");
    main.seekAndStop(10);
    main.seekAndStop(6);
    EXPECT_EQ(main.control("label")->text(), "content");
}

TEST_F(StageTest, nestedSequenceStartsAtOneWithItsEntryActionAndKeepsItsPositionInItsSpan)
{
    stage.start();
    Sequence& main = stage.main();
    // Drops "entry1", logged by start().
    log.clear();
    main.seekAndStop(3);
    EXPECT_EQ(log, std::vector<std::string>({ "nested1" }));
    main.nested("nested")->seekAndStop(3);
    main.seekAndStop(6);
    EXPECT_EQ(main.nested("nested")->position(), 3);
    // One past the span 3..6, so the nested sequence is removed. Going back to 6 places a new one,
    // which starts at 1 although the old one stood on 3.
    main.seekAndStop(7);
    main.seekAndStop(6);
    EXPECT_EQ(main.nested("nested")->position(), 1);
}

TEST_F(StageTest, attachingTheSameHandlerNameTwiceKeepsOneAndATapRunsHandlersInOrder)
{
    stage.start();
    Sequence& main = stage.main();
    main.seekAndStop(2);
    // The reference is used again after more handlers are added, so the table must keep earlier
    // handlers where they are.
    const auto& first = handler("first");
    main.attach("button", first);
    main.attach("button", handler("second"));
    // Duplicates are judged by name, not by object, and the first place in the order is kept: four
    // attach calls leave two handlers.
    main.attach("button", first);
    main.attach("button", handler("first")); // another handler of the same name
    log.clear();
    EXPECT_EQ(stage.tap("button"), TapOutcome::Ran);
    EXPECT_EQ(log, std::vector<std::string>({ "first", "second" }));
}

TEST_F(StageTest, hiddenButtonsAndButtonsInHiddenSequencesIgnoreTaps)
{
    stage.start();
    Sequence& main = stage.main();
    main.seekAndStop(3);
    main.attach("button", handler("outer"));
    main.nested("nested")->attach("inner", handler("inner"));
    log.clear();

    main.hide("button");
    EXPECT_EQ(stage.tap("button"), TapOutcome::Hidden);
    // Hiding the parent is enough: "inner" is never hidden itself, and it takes taps again as soon
    // as the parent is shown.
    main.hide("nested");
    EXPECT_EQ(stage.tap("nested/inner"), TapOutcome::Hidden);
    EXPECT_TRUE(log.empty());

    main.show("nested");
    EXPECT_EQ(stage.tap("nested/inner"), TapOutcome::Ran);
    EXPECT_EQ(stage.tap("nowhere"), TapOutcome::Missing);
    EXPECT_EQ(stage.tap("label"), TapOutcome::Missing); // not a button
    EXPECT_EQ(log, std::vector<std::string>({ "inner" }));
}

TEST_F(StageTest, actionsOnMissingControlsAreSkipped)
{
    stage.start();
    Sequence& main = stage.main();
    // Position 10 is past every span, so no control is placed and each call below has to pass
    // without effect.
    main.seekAndStop(10);
    main.show("button");
    main.hide("label");
    main.setText("label", "x");
    main.attach("button", handler("h"));
    EXPECT_TRUE(main.controls().empty());
}

TEST_F(StageTest, stepsDoNothingAtTheEnds)
{
    stage.start();
    Sequence& main = stage.main();
    // Steps stop at 1 and 12, unlike play, which wraps from 12 to 1.
    main.seekAndStop(1);
    main.stepBack();
    EXPECT_EQ(main.position(), 1);
    main.seekAndStop(12);
    main.stepForward();
    EXPECT_EQ(main.position(), 12);
    main.stepBack();
    EXPECT_EQ(main.position(), 11);
    EXPECT_EQ(main.mode(), Mode::Resting);
}

TEST_F(StageTest, playingAdvancesOnePositionPerTickUntilAnEntryActionStops)
{
    std::vector<int> reached;
    // Set before start(), which already reports position 1.
    stage.setMainReachedListener([&](int p) { reached.push_back(p); });
    stage.start();
    EXPECT_TRUE(platform.isDisplayTickActive());
    // Time for ten ticks, of which six are used: start() reaches 1 and the sixth tick reaches 7,
    // where the entry action stops play.
    platform.advance(std::chrono::milliseconds(40 * 10));
    EXPECT_EQ(reached, std::vector<int>({ 1, 2, 3, 4, 5, 6, 7 }));
    EXPECT_EQ(stage.main().mode(), Mode::Resting);
    EXPECT_FALSE(platform.isDisplayTickActive()); // resting: no display tick
}

TEST_F(StageTest, playingWrapsPastTheLastPosition)
{
    stage.start();
    Sequence& main = stage.main();
    // Position 11 leaves one ordinary tick to 12 before the tick that wraps. Entering 1 by
    // wrapping runs its entry action again, and play goes on.
    main.seekAndPlay(11);
    log.clear();
    stage.displayTick();
    EXPECT_EQ(main.position(), 12);
    stage.displayTick();
    EXPECT_EQ(main.position(), 1);
    EXPECT_EQ(log, std::vector<std::string>({ "entry1" }));
    EXPECT_TRUE(main.isPlaying());
}

// Actions set out of position order, one position set twice: each position runs its own, the
// one set last, and a position without one runs nothing.
TEST_F(StageTest, entryActionsSetInAnyOrderRunAtTheirOwnPositionsOnly)
{
    // The stage was already built on def, so these take effect only because it reads def itself
    // and not an earlier copy.
    def.setEntryAction(12, [this](Sequence&) { log.push_back("entry12"); });
    def.setEntryAction(5, [this](Sequence&) { log.push_back("entry5"); });
    // Replaces the fixture's action on 7 entirely, its stop included.
    def.setEntryAction(7, [this](Sequence&) { log.push_back("entry7 again"); });
    stage.start();
    // The loop starts at 2 because start() has already run "entry1". "nested1" comes from the
    // nested sequence placed on 3.
    for (int position = 2; position <= 12; ++position)
        stage.main().seekAndStop(position);
    EXPECT_EQ(log,
        (std::vector<std::string> { "entry1", "nested1", "entry5", "entry7 again", "entry12" }));
    EXPECT_EQ(stage.main().length(), 12);
}

TEST_F(StageTest, seekAndPlayOntoAStoppingPositionRestsThereAtOnce)
{
    stage.start();
    Sequence& main = stage.main();
    // The entry action must run after play mode is set, or its stop would be overwritten by the
    // seek.
    main.seekAndPlay(7);
    EXPECT_EQ(main.position(), 7);
    EXPECT_EQ(main.mode(), Mode::Resting);
}

TEST_F(StageTest, aHandlerThatRemovesItsOwnButtonEndsTheTapSafely)
{
    stage.start();
    Sequence& main = stage.main();
    main.seekAndStop(2);
    // The seek to 9 removes the button while its handler is still running, so the tap must not
    // rely on that control afterwards.
    main.attach("button", handlers.add("away", [](Sequence& s) { s.seekAndStop(9); }));
    EXPECT_EQ(stage.tap("button"), TapOutcome::Ran);
    EXPECT_EQ(main.position(), 9);
}

TEST(VirtualPlatformTest, timerTicksItsRepeatCountThenCompletesInTheSameTurn)
{
    stage::VirtualPlatform platform { std::chrono::milliseconds(40) };
    auto timer = platform.createTimer(std::chrono::milliseconds(1000), 3);
    std::vector<std::string> events;
    timer->onTick = [&] { events.push_back("tick@" + std::to_string(platform.now().count())); };
    timer->onComplete = [&] { events.push_back("done@" + std::to_string(platform.now().count())); };
    timer->start();
    EXPECT_EQ(platform.runningTimerCount(), 1);
    platform.advance(std::chrono::milliseconds(1000)); // due exactly at the end: delivered
    EXPECT_EQ(events.size(), 1u);
    // One long wait covers two more ticks. Inside a callback now() reads the time the tick was
    // due, 2000 and 3000, and not the end of the wait, 11000. Completion follows the last tick at
    // the same time.
    platform.advance(std::chrono::milliseconds(10000));
    EXPECT_EQ(
        events, std::vector<std::string>({ "tick@1000", "tick@2000", "tick@3000", "done@3000" }));
    EXPECT_FALSE(timer->isRunning());
    EXPECT_EQ(platform.runningTimerCount(), 0);
}

TEST(VirtualPlatformTest, stoppedTimerNeitherTicksNorCompletes)
{
    stage::VirtualPlatform platform { std::chrono::milliseconds(40) };
    auto timer = platform.createTimer(std::chrono::milliseconds(1000), 2);
    int calls = 0;
    timer->onTick = [&] { ++calls; };
    timer->onComplete = [&] { ++calls; };
    timer->start();
    platform.advance(std::chrono::milliseconds(1000));
    // Stopped after the first of two ticks. Both callbacks raise the same counter, so a late tick
    // or a completion caused by stop() would make it 2.
    timer->stop();
    platform.advance(std::chrono::milliseconds(5000));
    EXPECT_EQ(calls, 1);
}

TEST(VirtualPlatformTest, timeStaysSafeAtTheEndOfItsRange)
{
    using std::chrono::milliseconds;
    // Adding any positive wait to this value would overflow, so the clock has to stop here
    // instead.
    constexpr auto kEnd = milliseconds::max();
    struct Case {
        const char* name;
        milliseconds before; // virtual time that passes before the timer and the display tick start
        std::vector<milliseconds> waits;
        int expectedTicks;
        bool expectedDone;
    };
    // With 500 ms left, the first tick at 1000 is out of reach. With 2500 ms left, ticks at 1000
    // and 2000 fit but the third does not, so the timer never completes.
    const Case cases[] = {
        { "the longest wait delivers every repeat", milliseconds(0), { kEnd }, 3, true },
        { "waits past the end stop there", milliseconds(0), { kEnd, kEnd, milliseconds(5) }, 3,
            true },
        { "a timer due after the end never ticks", kEnd - milliseconds(500), { kEnd }, 0, false },
        { "repeats beyond the end never come", kEnd - milliseconds(2500), { kEnd }, 2, false },
        { "a negative wait changes nothing", milliseconds(0), { milliseconds(-5000) }, 0, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::VirtualPlatform platform { milliseconds(40) };
        int displayTicks = 0;
        platform.onDisplayTick = [&] { ++displayTicks; };
        // Passes before the timer exists, so that its due times are counted from a start close to
        // the end.
        platform.advance(c.before);
        auto timer = platform.createTimer(milliseconds(1000), 3);
        int ticks = 0;
        bool done = false;
        timer->onTick = [&] { ++ticks; };
        timer->onComplete = [&] { done = true; };
        timer->start();
        // Switched off again before time moves, so no display tick may come. Left on, a wait to
        // the end of the range would have to deliver one every 40 ms.
        platform.setDisplayTickActive(true);
        platform.setDisplayTickActive(false);
        auto previous = platform.now();
        for (const milliseconds wait : c.waits) {
            platform.advance(wait);
            // Time must never run backwards, neither by overflow nor through the negative wait.
            EXPECT_GE(platform.now(), previous);
            previous = platform.now();
        }
        EXPECT_EQ(ticks, c.expectedTicks);
        EXPECT_EQ(done, c.expectedDone);
        EXPECT_EQ(displayTicks, 0);
    }
}

TEST(VirtualPlatformTest, displayTickStartedNearTheEndOfTimeStopsThere)
{
    using std::chrono::milliseconds;
    stage::VirtualPlatform platform { milliseconds(40) };
    // Leaves 100 ms: display ticks fit at 40 and 80, and the next, at 120, is past the end. The
    // second long wait below starts at the end and adds nothing.
    platform.advance(milliseconds::max() - milliseconds(100));
    int displayTicks = 0;
    platform.onDisplayTick = [&] { ++displayTicks; };
    platform.setDisplayTickActive(true);
    platform.advance(milliseconds::max());
    platform.advance(milliseconds::max());
    EXPECT_EQ(displayTicks, 2);
    EXPECT_EQ(platform.now(), milliseconds::max());
}

} // namespace

TEST_F(StageTest, changesListEachChangedControlOnceAndSkipWhatStayedTheSame)
{
    stage.start();
    Sequence& main = stage.main();
    main.seekAndStop(4);
    // Takes the placement change of the seek first, so that the next call reports only the single
    // changes made below.
    EXPECT_TRUE(stage.takeChanges().placement);

    main.setText("label", "content"); // the text it has
    main.show("button"); // already shown
    main.hide("button");
    main.hide("button");
    main.attach("button", handler("first"));
    main.attach("button", handler("first"));
    main.setText("label", "new");
    // A move inside the nested sequence counts as a change of the control "nested" and not as a
    // new placement.
    main.nested("nested")->seekAndStop(2);
    const stage::Changes changes = stage.takeChanges();
    EXPECT_FALSE(changes.placement);
    const std::vector<const stage::Control*> expected { main.control("button"),
        main.control("label"), main.control("nested") };
    EXPECT_EQ(changes.controls, expected);

    // Taking the changes empties the list, and a control reported before can be listed again after
    // its next change.
    EXPECT_TRUE(stage.takeChanges().controls.empty());
    main.show("button");
    EXPECT_EQ(stage.takeChanges().controls,
        std::vector<const stage::Control*> { main.control("button") });
}

TEST_F(StageTest, aMoveOfTheMainSequenceAsksTheViewToLookAtEverything)
{
    stage.start();
    Sequence& main = stage.main();
    main.seekAndStop(4);
    // Discards the changes of the seek, so the placement flag below can only come from
    // stepForward().
    stage.takeChanges();
    main.setText("label", "new");
    main.stepForward(); // the button stays on 5, the nested sequence too
    const stage::Changes changes = stage.takeChanges();
    EXPECT_TRUE(changes.placement);
    // The label did change, but the move covers it: with placement set the view looks at every
    // control, so no single ones are listed.
    EXPECT_TRUE(changes.controls.empty());
}
