#include "support/bank.h"
#include "tools/sim/driver.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// Points a correct answer earns in each package.
const std::map<std::string, double> kPoints { { "geo", 2 }, { "geo2", 2 }, { "geo13", 2.5 },
    { "geo06", 2.5 } };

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

    // Returns the number of commands sent; stops at the first broken rule or when the app leaves.
    int run(int steps)
    {
        json previous = state();
        int step = 0;
        for (; step < steps && !::testing::Test::HasFailure(); ++step) {
            const std::string command = nextCommand(previous);
            const std::string answer = send(command);
            checkAnswer(command, answer);
            const json now = state();
            checkInvariants(previous, now);
            screensSeen.insert(now["screen"].get<int>());
            if (answer == "exited") {
                EXPECT_TRUE(m_driver.isDone()) << trail();
                EXPECT_TRUE(now["exited"].get<bool>()) << trail();
                return step + 1 + checkLeftForGood(now);
            }
            EXPECT_FALSE(now["exited"].get<bool>()) << trail();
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
    json state() { return json::parse(m_driver.handle("state")); }

    // Once the app has left, nothing it is sent brings it back or moves it; returns the
    // number of commands sent.
    int checkLeftForGood(const json& leftState)
    {
        constexpr int kCommandsAfterLeaving = 20;
        for (int i = 0; i < kCommandsAfterLeaving; ++i) {
            const std::string command = nextCommand(leftState);
            const std::string answer = send(command);
            if (command.starts_with("tap ") && command != "tap ") {
                EXPECT_EQ(answer, "ignored: the app has left") << command << trail();
            }
            const json now = state();
            EXPECT_TRUE(now["exited"].get<bool>()) << trail();
            EXPECT_EQ(now["screen"], leftState["screen"]) << trail();
            EXPECT_EQ(now["packages"], leftState["packages"]) << trail();
        }
        return kCommandsAfterLeaving;
    }

    std::string send(const std::string& command)
    {
        m_trail.push_back(command);
        if (m_trail.size() > 30)
            m_trail.pop_front();
        return m_driver.handle(command);
    }

    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(m_random); }

    std::string nextCommand(const json& state)
    {
        const int roll = below(100);
        if (roll < 78) {
            std::vector<std::string> buttons;
            std::vector<double> weights;
            for (const auto& [path, control] : state["controls"].items()) {
                if (control["kind"] != "button" || !control["visible"].get<bool>())
                    continue;
                bool leaves = false;
                for (const auto& handler : control["handlers"])
                    leaves = leaves || handler.get<std::string>().starts_with("yakeluar");
                buttons.push_back(path);
                weights.push_back(leaves ? 0.02 : 1.0);
            }
            if (!buttons.empty()) {
                std::discrete_distribution<std::size_t> pick(weights.begin(), weights.end());
                return "tap " + buttons[pick(m_random)];
            }
        }
        if (roll < 83) {
            std::vector<std::string> paths { "nowhere", "menu/", "" };
            for (const auto& [path, control] : state["controls"].items())
                paths.push_back(path);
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
        EXPECT_TRUE(answer == "ok" || answer == "exited" || answer.starts_with("ignored: ")
            || (command == "tap " && answer.starts_with("error: ")))
            << command << " answered " << answer << trail();
    }

    void checkInvariants(const json& before, const json& after)
    {
        const int screen = after["screen"].get<int>();
        EXPECT_TRUE(screen >= 1 && screen <= 306) << "screen " << screen << trail();
        EXPECT_LE(after["running_timers"].get<int>(), 1) << trail();
        int running = 0;
        for (const auto& [suffix, points] : kPoints) {
            const json& package = after["packages"][suffix];
            if (package.is_null()) {
                EXPECT_TRUE(before["packages"][suffix].is_null()) << suffix << trail();
                continue;
            }
            running += package["clock"] == "running";
            const double skor = package["skor"].get<double>();
            EXPECT_TRUE(skor >= 0 && skor <= 100 && std::fmod(skor, points) == 0)
                << suffix << " skor " << skor << trail();
            const int left = package["jCount"].get<int>() * 3600 + package["mCount"].get<int>() * 60
                + package["dCount"].get<int>();
            EXPECT_TRUE(left >= 0 && left <= 7200) << suffix << " left " << left << trail();
            const json& earlier = before["packages"][suffix];
            if (earlier.is_null())
                continue;
            const int leftBefore = earlier["jCount"].get<int>() * 3600
                + earlier["mCount"].get<int>() * 60 + earlier["dCount"].get<int>();
            if (left > leftBefore) {
                EXPECT_EQ(left, 7200) << suffix << " time left grew" << trail();
            }
        }
        EXPECT_LE(running, 1) << "package clocks running at once" << trail();
    }

    sim::Driver m_driver;
    std::mt19937_64 m_random;
    std::deque<std::string> m_trail;
};

// A few fixed seeds in `make test`; `make soak` sets SOAK_SECONDS and runs fresh seeds until
// the time is up.
TEST(RandomEventsTest, everyRuleHoldsWhateverTheUserDoes)
{
    constexpr int kBriefRuns = 4;
    constexpr int kStepsPerRun = 1500;
    const char* soak = std::getenv("SOAK_SECONDS");
    const auto budget = std::chrono::seconds(soak ? std::atoll(soak) : 0);
    const auto start = std::chrono::steady_clock::now();
    const std::uint64_t firstSeed
        = soak ? static_cast<std::uint64_t>(start.time_since_epoch().count()) : 1;
    long long steps = 0;
    int runs = 0;
    std::set<int> screens;
    for (std::uint64_t seed = firstSeed; !HasFailure(); ++seed, ++runs) {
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
