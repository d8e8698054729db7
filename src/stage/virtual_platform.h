#pragma once

#include "stage/platform.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stage {

// A platform on virtual time, for tests and the headless driver. Time moves only when the
// caller advances it; every due event (display ticks, timer ticks) then happens in time
// order. It records what it was asked in plain fields.
class VirtualPlatform final : public Platform {
public:
    explicit VirtualPlatform(std::chrono::milliseconds displayTickPeriod);
    ~VirtualPlatform() override;

    std::unique_ptr<RepeatingTimer> createTimer(
        std::chrono::milliseconds interval, int repeatCount) override;
    void setDisplayTickActive(bool active) override;
    void leave() override { left = true; }
    void writeDebugLine(std::string_view line) override { debugLines.emplace_back(line); }

    // Called on each display tick; the owner points it at the stage.
    std::function<void()> onDisplayTick;

    // Lets `duration` of virtual time pass; an event due exactly at the end happens. Time
    // stops at the largest value it can hold, and an event due past that never happens.
    void advance(std::chrono::milliseconds duration);
    std::chrono::milliseconds now() const { return m_now; }
    std::chrono::milliseconds displayTickPeriod() const { return m_tickPeriod; }
    bool isDisplayTickActive() const { return m_tickActive; }
    int runningTimerCount() const;

    bool left = false;
    std::vector<std::string> debugLines;

private:
    class Timer;
    friend class Timer;

    std::chrono::milliseconds m_now { 0 };
    std::chrono::milliseconds m_tickPeriod;
    bool m_tickActive = false;
    std::optional<std::chrono::milliseconds> m_nextTick;
    std::uint64_t m_nextTimerSerial = 0;
    std::vector<Timer*> m_timers; // in creation order: equal due times fire in that order
};

} // namespace stage
