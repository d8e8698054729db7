/*
 * Sends random commands to the simulator's driver and checks a set of rules after each one. A
 * round picks a command from the last snapshot, sends it, checks the reply, then takes a new
 * snapshot and compares the two. Once the app has left, a short second phase checks that its state
 * stays frozen. Commands come from one seeded generator, so a run can be repeated from its seed,
 * and the latest commands are kept to show what led to a failure.
 */
#include "packages/catalogue.h"
#include "packages/packages.h"
#include "support/bank.h"
#include "tools/sim/driver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Points a correct answer earns in each package.
const std::map<std::string, double, std::less<>> kPoints { { "geo", 2 }, { "geo2", 2 },
    { "geo13", 2.5 }, { "geo06", 2.5 } };

// What the rules are checked on after each command, read from the app behind the driver.
struct Snapshot {
    struct Button {
        std::string path;
        bool visible = false;
        bool leaves = false;
    };
    struct Package {
        double skor = 0;
        int secondsLeft = 0;
        bool clockRunning = false;
    };

    int screen = 0;
    bool exited = false;
    int runningTimers = 0;
    std::vector<std::string> paths; // every control of the screen
    std::vector<Button> buttons;
    std::map<std::string, std::optional<Package>> packages; // nothing before the first attempt
};

// Walks nested sequences depth first and joins names with a slash, as in menu/button. The visible
// flag carries the parents' state down, so a button inside a hidden panel counts as hidden.
void collect(
    const stage::Sequence& sequence, const std::string& prefix, bool visible, Snapshot& snapshot)
{
    for (const auto& control : sequence.controls()) {
        const std::string path = prefix + control->name();
        const bool shown = visible && control->isVisible();
        snapshot.paths.push_back(path);
        if (control->kind() == stage::ControlKind::Button) {
            bool leaves = false;
            // One matching handler is enough. The name prefix is the sole sign used here that a
            // button leaves the app, so renaming those handlers would raise their weight in
            // nextCommand.
            for (const auto* handler : control->handlers())
                leaves = leaves || handler->name.starts_with("yakeluar");
            snapshot.buttons.push_back({ path, shown, leaves });
        }
        if (const stage::Sequence* nested = control->sequence())
            collect(*nested, path + "/", shown, snapshot);
    }
}

// One run of random commands against the driver, checking after every command what must hold
// whatever the user does. Taps mostly pick a visible button of the current screen, so runs get
// deep into attempts, menus and the answer key; leaving is picked rarely, so runs last.
class RandomRun {
public:
    explicit RandomRun(std::uint64_t seed)
        : m_driver(testing_support::bank())
        , m_random(seed)
    {
    }

    // Returns the number of commands sent; stops at the first broken rule or after leaving.
    int run(int steps)
    {
        Snapshot previous = snapshot();
        int step = 0;
        for (; step < steps && !::testing::Test::HasFailure(); ++step) {
            // The previous snapshot still describes the current state at this point, so a visible
            // button can be picked from it.
            const std::string command = nextCommand(previous);
            const std::string answer = send(command);
            checkAnswer(command, answer);
            const Snapshot now = snapshot();
            checkInvariants(previous, now);
            screensSeen.insert(now.screen);
            if (answer == "exited") {
                EXPECT_TRUE(m_driver.isDone()) << trail();
                EXPECT_TRUE(now.exited) << trail();
                // Returning skips the loop's own increment, hence the + 1: leaving at step 9 means
                // 10 commands, plus the 20 sent afterwards.
                return step + 1 + checkLeftForGood(now);
            }
            EXPECT_FALSE(now.exited) << trail();
            previous = now;
        }
        return step;
    }

    std::set<int> screensSeen;

    std::string trail() const
    {
        std::string out = "\nlast commands:";
        for (const auto& command : m_trail)
            out += "\n  " + command;
        return out;
    }

private:
    Snapshot snapshot()
    {
        const app::App& app = m_driver.app();
        Snapshot out;
        out.screen = app.stage().main().position();
        out.exited = app.stage().hasLeft();
        out.runningTimers = m_driver.platform().runningTimerCount();
        collect(app.stage().main(), "", true, out);
        for (const auto& info : packages::kCatalogue) {
            const auto& state = app.packages().state(info.id);
            // operator[] adds an empty entry for a package with no attempt yet, so the at()
            // lookups in the checks find its suffix.
            auto& package = out.packages[std::string(info.suffix)];
            // Hours, minutes and seconds become one number: 1, 30 and 5 give 3600 + 1800 + 5 =
            // 5405.
            if (state.hasStarted())
                package = Snapshot::Package { state.skor,
                    state.jCount * 3600 + state.mCount * 60 + state.dCount,
                    state.isClockRunning() };
        }
        return out;
    }

    // Once the app has left, nothing it is sent brings it back or moves it; returns the
    // number of commands sent.
    int checkLeftForGood(const Snapshot& left)
    {
        constexpr int kCommandsAfterLeaving = 20;
        for (int i = 0; i < kCommandsAfterLeaving; ++i) {
            const std::string command = nextCommand(left);
            const std::string answer = send(command);
            // A tap with an empty path may get an error reply, so it is left out. Replies to other
            // commands aren't compared here, just their effect on the state.
            if (command.starts_with("tap ") && command != "tap ") {
                EXPECT_EQ(answer, "ignored: the app has left") << command << trail();
            }
            const Snapshot now = snapshot();
            EXPECT_TRUE(now.exited) << trail();
            EXPECT_EQ(now.screen, left.screen) << trail();
            for (const auto& [suffix, package] : now.packages) {
                const auto& before = left.packages.at(suffix);
                EXPECT_EQ(package.has_value(), before.has_value()) << suffix << trail();
                if (package && before) {
                    EXPECT_EQ(package->skor, before->skor) << suffix << trail();
                    EXPECT_EQ(package->secondsLeft, before->secondsLeft) << suffix << trail();
                }
            }
        }
        return kCommandsAfterLeaving;
    }

    std::string send(const std::string& command)
    {
        // Recorded before it is sent, so the trail in a failure ends with the command that led to
        // it. The oldest entry goes once there are more than 30.
        m_trail.push_back(command);
        if (m_trail.size() > 30)
            m_trail.pop_front();
        return m_driver.handle(command);
    }

    // Gives 0 to bound - 1, so bound must be at least 1 for the range to be valid.
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    std::string nextCommand(const Snapshot& state)
    {
        // Out of 100 rolls, about 78 tap a visible button, 5 tap any path, 4 press a key, 8 play
        // frames and 5 wait.
        const int roll = below(100);
        if (roll < 78) {
            std::vector<const std::string*> buttons;
            std::vector<double> weights;
            for (const auto& button : state.buttons) {
                if (!button.visible)
                    continue;
                buttons.push_back(&button.path);
                // With nine other buttons shown, a leaving one is picked with a chance of 0.02 /
                // 9.02, about 1 in 450.
                weights.push_back(button.leaves ? 0.02 : 1.0);
            }
            if (!buttons.empty()) {
                std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
                return "tap " + *buttons[pick(m_random)];
            }
        }
        // A roll under 78 also lands here when no button is visible. The list mixes made-up paths
        // with hidden controls and controls that aren't buttons, so taps that can't work are tried
        // too.
        if (roll < 83) {
            std::vector<std::string> paths { "nowhere", "menu/", "" };
            paths.insert(paths.end(), state.paths.begin(), state.paths.end());
            return "tap " + paths[static_cast<std::size_t>(below(static_cast<int>(paths.size())))];
        }
        if (roll < 87)
            return below(2) ? "key" : "key Escape";
        if (roll < 95)
            return "frames " + std::to_string(below(30));
        switch (below(10)) {
        case 0:
            return "wait 7200000";
        case 1:
            return "wait 1000000000000";
        default:
            return "wait " + std::to_string(below(5000));
        }
    }

    void checkAnswer(const std::string& command, const std::string& answer)
    {
        if (command.starts_with("frames") || command.starts_with("wait")
            || command.starts_with("key")) {
            EXPECT_EQ(answer, "ok") << command << trail();
            return;
        }
        // An ignored tap is a valid reply, since some paths are picked without regard to what can
        // be tapped. An error is accepted for the empty path alone.
        EXPECT_TRUE(answer == "ok" || answer == "exited" || answer.starts_with("ignored: ")
            || (command == "tap " && answer.starts_with("error: ")))
            << command << " answered " << answer << trail();
    }

    void checkInvariants(const Snapshot& before, const Snapshot& after)
    {
        EXPECT_TRUE(after.screen >= 1 && after.screen <= 306)
            << "screen " << after.screen << trail();
        EXPECT_LE(after.runningTimers, 1) << trail();
        int running = 0;
        for (const auto& [suffix, points] : kPoints) {
            const auto& package = after.packages.at(suffix);
            const auto& earlier = before.packages.at(suffix);
            // Having no record is fine if there was none before; an attempt once started has to
            // keep its record.
            if (!package) {
                EXPECT_FALSE(earlier) << suffix << " lost its record" << trail();
                continue;
            }
            running += package->clockRunning;
            // Both point values, 2 and 2.5, are exact in binary, so fmod gives a true 0 for whole
            // multiples: at 2.5 points, 7.5 passes and 8 fails.
            EXPECT_TRUE(
                package->skor >= 0 && package->skor <= 100 && std::fmod(package->skor, points) == 0)
                << suffix << " skor " << package->skor << trail();
            EXPECT_TRUE(package->secondsLeft >= 0 && package->secondsLeft <= 7200)
                << suffix << " left " << package->secondsLeft << trail();
            // Time left may grow through a new attempt alone, which puts it at exactly 7200.
            if (earlier && package->secondsLeft > earlier->secondsLeft) {
                EXPECT_EQ(package->secondsLeft, 7200) << suffix << " time left grew" << trail();
            }
        }
        EXPECT_LE(running, 1) << "package clocks running at once" << trail();
    }

    sim::Driver m_driver;
    std::mt19937_64 m_random;
    std::deque<std::string> m_trail;
};

// A few fixed seeds in `make test`; `make soak` sets SOAK_SECONDS and runs fresh seeds until
// the time is up, from SOAK_SEED when given (a failure names its seed).
TEST(RandomEventsTest, everyRuleHoldsWhateverTheUserDoes)
{
    constexpr int kBriefRuns = 6;
    constexpr int kStepsPerRun = 1500;
    const char* soak = std::getenv("SOAK_SECONDS");
    const char* givenSeed = std::getenv("SOAK_SEED");
    const auto budget = std::chrono::seconds(soak ? std::atoll(soak) : 0);
    const auto start = std::chrono::steady_clock::now();
    // A given seed wins if it isn't empty; otherwise a soak starts from the clock and a brief test
    // from 1, which keeps the brief test repeatable.
    const std::uint64_t firstSeed = givenSeed && *givenSeed ? std::strtoull(givenSeed, nullptr, 10)
        : soak ? static_cast<std::uint64_t>(start.time_since_epoch().count())
               : 1;
    long long steps = 0;
    int runs = 0;
    std::set<int> screens;
    for (std::uint64_t seed = firstSeed; !HasFailure(); ++seed, ++runs) {
        // The budget is checked between runs, so the last run can go past it. Without a soak the
        // loop ends after 6 runs.
        if (soak ? std::chrono::steady_clock::now() - start >= budget : runs == kBriefRuns)
            break;
        SCOPED_TRACE("seed " + std::to_string(seed));
        RandomRun run(seed);
        steps += run.run(kStepsPerRun);
        screens.insert(run.screensSeen.begin(), run.screensSeen.end());
    }
    const auto seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("random events: %d runs from seed %llu, %lld commands, %zu distinct screens, "
                "%.1f s\n",
        runs, static_cast<unsigned long long>(firstSeed), steps, screens.size(), seconds);
}

} // namespace
