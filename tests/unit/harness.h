/*
 * Runs the app in a test with no real display and no real waiting: taps, ticks and passing time
 * are all calls the test makes. AppHarness joins the app to a virtual platform, starts it, looks
 * controls up by path and walks it as far as a package's first question. collectTappable() builds
 * the same kind of path while walking a sequence.
 */
#pragma once

#include "app/app.h"
#include "packages/packages.h"
#include "stage/virtual_platform.h"
#include "support/bank.h"

#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

// The paths of every button a tap reaches now: visible, inside visible sequences, with a
// handler.
inline void collectTappable(
    const stage::Sequence& sequence, const std::string& prefix, std::set<std::string>& paths)
{
    for (const auto& control : sequence.controls()) {
        // Skipping a hidden control skips its nested sequence too, so a visible button inside a
        // hidden panel is left out.
        if (!control->isVisible())
            continue;
        const std::string path = prefix + control->name();
        if (control->kind() == stage::ControlKind::Button && !control->handlers().empty())
            paths.insert(path);
        if (const stage::Sequence* nested = control->sequence())
            collectTappable(*nested, path + '/', paths);
    }
}

// The whole app on virtual time, with a record of every main-sequence position reached.
class AppHarness {
public:
    AppHarness()
    {
        // Both callbacks are set before start(), so positions reached during start-up land in
        // `reached`. They hold `this`, so the harness must stay where it was built.
        platform.onDisplayTick = [this] { app.stage().displayTick(); };
        app.stage().setMainReachedListener([this](int position) { reached.push_back(position); });
        app.start();
    }

    stage::Stage& stage() { return app.stage(); }
    stage::Sequence& main() { return app.stage().main(); }
    int screen() { return main().position(); }

    void tap(std::string_view path)
    {
        // ASSERT leaves only this function: after a failed tap the calling test goes on.
        ASSERT_EQ(app.stage().tap(path), stage::TapOutcome::Ran) << "tap " << path;
    }
    stage::TapOutcome tryTap(std::string_view path) { return app.stage().tap(path); }
    void frames(int count)
    {
        // Ticks the stage directly without advancing the platform, unlike wait().
        for (int i = 0; i < count; ++i)
            app.stage().displayTick();
    }
    void wait(long long milliseconds) { platform.advance(std::chrono::milliseconds(milliseconds)); }

    // The control at a path such as "menu/responexit/button1", or null.
    const stage::Control* control(std::string_view path) { return stage().locate(path).control; }
    bool visible(std::string_view path)
    {
        const auto* found = control(path);
        return found && found->isVisible();
    }
    std::string text(std::string_view path)
    {
        const auto* found = control(path);
        return found ? found->text() : "<missing>";
    }
    int position(std::string_view path)
    {
        const auto* found = control(path);
        // -1 covers both a missing control and one with no nested sequence.
        return found && found->sequence() ? found->sequence()->position() : -1;
    }
    std::vector<std::string> handlers(std::string_view path)
    {
        std::vector<std::string> names;
        if (const auto* found = control(path)) {
            for (const auto* handler : found->handlers())
                names.push_back(handler->name);
        }
        return names;
    }

    // From start-up to the intro screen of the package at `index`.
    void toIntro(int index)
    {
        // Ticks come before each tap because tap() fails unless its button runs.
        frames(10);
        tap("btn_hit");
        frames(9);
        const auto& info = packages::kCatalogue[static_cast<std::size_t>(index)];
        tap(info.exam == packages::Exam::UN ? "paketun_btn" : "paketusbn_btn");
        frames(9);
        tap(info.choiceButton);
    }
    void toFirstQuestion(int index)
    {
        toIntro(index);
        tap("mulai");
    }

    const packages::PackageState& state(int index)
    {
        return app.packages().state(static_cast<model::PackageId>(index));
    }

    // Declared before `app`, which is built from it: members are built in this order.
    stage::VirtualPlatform platform { std::chrono::milliseconds(40) };
    app::App app { platform, bank() };
    std::vector<int> reached;
};

} // namespace testing_support
