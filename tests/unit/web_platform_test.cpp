// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/platform/web_platform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using web::platform::Host;
using web::platform::WebPlatform;

// A browser stand-in: a clock that moves only when told, one pending wake-up that fires late
// by `lateness`, as setTimeout does.
struct FakeBrowser {
    double now = 0;
    double lateness = 0;
    // At most one wake-up is pending; empty means none was asked for, or it has fired or been
    // cancelled.
    std::optional<double> wakeAt;
    int wakeRequests = 0;
    bool left = false;
    // The callbacks hold `this`, so the struct must stay where it was built. Declared last, the
    // platform is built after the fields they touch and destroyed before them.
    WebPlatform platform { Host {
        [this] { return now; },
        [this](double delay) {
            EXPECT_GE(delay, 0);
            wakeAt = now + delay;
            ++wakeRequests;
        },
        [this] { wakeAt.reset(); },
        [this] { left = true; },
        [](std::string_view) {},
    } };

    // Lets time pass up to `end`, firing each wake-up when it is due (plus lateness).
    void runUntil(double end)
    {
        // The condition is read afresh each round because wake() may ask for another wake-up or
        // cancel it.
        while (wakeAt && *wakeAt + lateness <= end) {
            now = *wakeAt + lateness;
            // Cleared before wake(), since clearing it afterwards would drop the request that
            // wake() itself makes.
            wakeAt.reset();
            platform.wake();
        }
        now = end;
    }
};

TEST(WebPlatform, lateWakeUpsNeitherDriftNorRunFast)
{
    FakeBrowser browser;
    browser.lateness = 37; // every wake-up comes 37 ms after it was asked for
    std::vector<double> ticks;
    auto timer = browser.platform.createTimer(std::chrono::milliseconds(1000), 7200);
    timer->onTick = [&] { ticks.push_back(browser.now); };
    timer->start();

    browser.runUntil(600'000 + 36);
    ASSERT_EQ(ticks.size(), 599u) << "the 600th tick is due at 600000 and comes 37 ms late";
    browser.runUntil(600'000 + 37);
    ASSERT_EQ(ticks.size(), 600u);
    // Tick 2 must come at 2037, not 2074: deadlines count from the start, so one late wake-up does
    // not push back the next.
    for (std::size_t i = 0; i < ticks.size(); ++i)
        ASSERT_DOUBLE_EQ(ticks[i], 1000.0 * static_cast<double>(i + 1) + 37) << "tick " << i;

    // Woken early by the browser, it delivers nothing and asks again for the same deadline.
    browser.now = 600'500;
    browser.platform.wake();
    EXPECT_EQ(ticks.size(), 600u);
    ASSERT_TRUE(browser.wakeAt);
    // The request made at 600500 asks for 500 ms, so it lands on the old deadline and not on
    // 601500.
    EXPECT_DOUBLE_EQ(*browser.wakeAt, 601'000);
}

TEST(WebPlatform, aStallDeliversEveryMissedTickAtOnceInDeadlineOrder)
{
    FakeBrowser browser;
    std::vector<std::string> fired;
    int deliveries = 0;
    browser.platform.onDelivered = [&] { ++deliveries; };
    auto clock = browser.platform.createTimer(std::chrono::milliseconds(1000), 3);
    clock->onTick = [&] { fired.push_back("clock@" + std::to_string(int(browser.now))); };
    clock->onComplete = [&] { fired.push_back("done"); };
    auto fast = browser.platform.createTimer(std::chrono::milliseconds(700), 100);
    fast->onTick = [&] { fired.push_back("fast"); };
    clock->start();
    fast->start();

    // The tab sleeps: the next wake-up comes a minute late, all at one moment.
    browser.lateness = 60'000;
    // The first deadline is 700, so the wake-up lands at 700 + 60000 = 60700, the very end of this
    // run.
    browser.runUntil(60'700);
    EXPECT_EQ(deliveries, 1);
    // Due at 700, 1000, 1400, 2000, 2100, 2800, 3000: the order of the deadlines.
    const std::vector<std::string> expected { "fast", "clock@60700", "fast", "clock@60700", "fast",
        "fast", "clock@60700", "done" };
    // 60700 / 700 is 86.7, so 86 fast ticks are due, four of them already in `expected`. With 3
    // clock ticks and one completion that makes 90.
    ASSERT_EQ(fired.size(), expected.size() + 86 - 4) << "fast is due 86 times by 60700";
    EXPECT_EQ(std::vector<std::string>(fired.begin(), fired.begin() + 8), expected);
    EXPECT_FALSE(clock->isRunning());
    EXPECT_TRUE(fast->isRunning());
}

TEST(WebPlatform, theDisplayTickRunsOnlyWhileSomethingPlaysAndSkipsStalledFrames)
{
    FakeBrowser browser;
    int frames = 0;
    browser.platform.onDisplayTick = [&] { ++frames; };
    browser.platform.setDisplayTickActive(true);
    browser.runUntil(400);
    EXPECT_EQ(frames, 10);

    browser.lateness = 10'000;
    // The pending frame comes after 10400, and the one asked for then would come after 20400, past
    // the end of this run.
    browser.runUntil(20'000);
    EXPECT_EQ(frames, 11) << "a stall costs frames, it does not replay them";

    browser.platform.setDisplayTickActive(false);
    EXPECT_FALSE(browser.wakeAt) << "nothing plays and no timer runs: no wake-up is pending";
    browser.runUntil(30'000);
    EXPECT_EQ(frames, 11);
}

TEST(WebPlatform, aTimerEndedByItsOwnTickNeitherCompletesNorFiresAgain)
{
    FakeBrowser browser;
    int completions = 0;
    std::unique_ptr<stage::RepeatingTimer> timer
        = browser.platform.createTimer(std::chrono::milliseconds(1000), 1);
    // The callback destroys the timer that is calling it. With a count of 1 this is also the last
    // tick, so the completion would be next to run.
    timer->onTick = [&] { timer.reset(); };
    timer->onComplete = [&] { ++completions; };
    timer->start();
    browser.runUntil(5000);
    EXPECT_FALSE(timer);
    EXPECT_EQ(completions, 0);

    auto stopped = browser.platform.createTimer(std::chrono::milliseconds(1000), 5);
    int ticks = 0;
    stopped->onTick = [&] { ++ticks; };
    stopped->start();
    // Started at 5000, it ticks at 6000 and 7000 and has three ticks left when it is stopped.
    browser.runUntil(7000);
    stopped->stop();
    stopped->start();
    browser.runUntil(20'000);
    EXPECT_EQ(ticks, 2) << "a stopped timer never starts again";
    EXPECT_FALSE(browser.wakeAt);
}

TEST(WebPlatform, leavingEndsEveryDelivery)
{
    FakeBrowser browser;
    int ticks = 0;
    auto timer = browser.platform.createTimer(std::chrono::milliseconds(1000), 10);
    timer->onTick = [&] {
        // Leaving happens inside the delivery at 2000, with eight ticks still owed.
        if (++ticks == 2)
            browser.platform.leave();
    };
    timer->start();
    browser.runUntil(10'000);
    EXPECT_TRUE(browser.left);
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(browser.wakeAt);
}

} // namespace
