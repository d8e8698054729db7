#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string_view>

namespace stage {

// A repeating timer handed out by the platform. It ticks every interval until it has ticked
// its repeat count, then calls its completion in the same turn. It does not start by itself.
class RepeatingTimer {
public:
    virtual ~RepeatingTimer() = default;

    std::function<void()> onTick;
    std::function<void()> onComplete;

    virtual void start() = 0;
    // A stopped timer neither ticks nor completes, and never starts again.
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
};

// What the app needs of its host: timers, the display tick, leaving and a debug line.
// The logic never reads a clock; all time arrives through this interface.
class Platform {
public:
    virtual ~Platform() = default;

    virtual std::unique_ptr<RepeatingTimer> createTimer(
        std::chrono::milliseconds interval, int repeatCount)
        = 0;
    // The display tick runs only while some sequence plays; the stage says when.
    virtual void setDisplayTickActive(bool active) = 0;
    virtual void leave() = 0;
    virtual void writeDebugLine(std::string_view line) = 0;
};

} // namespace stage
