#include "scene/scene.h"
#include "tools/sim/driver.h"

#include <benchmark/benchmark.h>

namespace {

const content::Bank& bank()
{
    static const content::Bank loaded = app::loadEmbeddedBank();
    return loaded;
}

void toFirstQuestion(sim::Driver& driver)
{
    for (const char* line : { "frames 10", "tap btn_hit", "frames 9", "tap paketun_btn", "frames 9",
             "tap paket01_btn", "tap mulai" })
        driver.handle(line);
}

// A whole two-hour exam on virtual time: 7200 clock ticks, the completion and the notice.
void twoHourExam(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        sim::Driver driver(bank());
        toFirstQuestion(driver);
        state.ResumeTiming();
        benchmark::DoNotOptimize(driver.handle("wait 7200000"));
    }
}
BENCHMARK(twoHourExam)->Unit(benchmark::kMillisecond);

// Fifty answers, each a step onto the next question screen with its five new buttons.
void fiftyAnswers(benchmark::State& state)
{
    std::vector<std::string> taps;
    for (int number = 1; number <= 50; ++number)
        taps.push_back("tap tombol" + std::to_string(number) + "b");
    for (auto _ : state) {
        state.PauseTiming();
        sim::Driver driver(bank());
        toFirstQuestion(driver);
        state.ResumeTiming();
        for (const auto& tap : taps)
            benchmark::DoNotOptimize(driver.handle(tap));
    }
}
BENCHMARK(fiftyAnswers)->Unit(benchmark::kMicrosecond);

// Loading and checking the bank compiled in, as every start-up does.
void loadBank(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(app::loadEmbeddedBank());
}
BENCHMARK(loadBank)->Unit(benchmark::kMillisecond);

// The scene of a question screen with its answer sheet, as the window composes it on each tap.
void questionScene(benchmark::State& state)
{
    sim::Driver driver(bank());
    toFirstQuestion(driver);
    driver.handle("tap tombol1b");
    for (auto _ : state)
        benchmark::DoNotOptimize(scene::compose(driver.app().face()));
}
BENCHMARK(questionScene)->Unit(benchmark::kMicrosecond);

// Start-up: building every screen, menu variant and pager, then the opening.
void startUp(benchmark::State& state)
{
    for (auto _ : state) {
        sim::Driver driver(bank());
        benchmark::DoNotOptimize(driver.handle("frames 10"));
    }
}
BENCHMARK(startUp)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
