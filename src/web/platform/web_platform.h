// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "stage/platform.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace web::platform {

// What the browser gives the platform: its clock (performance.now(), in milliseconds), one
// pending wake-up, leaving and the console. The glue fills it; tests fill it with fakes.
struct Host {
    std::function<double()> now;
    // Replaces any pending wake-up: call wake() after `delayMs` (never negative).
    std::function<void(double delayMs)> wakeAfter;
    std::function<void()> cancelWake;
    std::function<void()> leave;
    std::function<void(std::string_view)> debugLine;
};

// The stage's platform in a browser. Every timer and the display tick run from one queue of
// deadlines on the host's clock: a repeating timer's next tick is due one interval after the
// last one was due, not after it ran, so the clock neither drifts nor runs fast, and after a
// stall (a background tab) the missed ticks come at once, in order. The display tick is a
// 40 ms deadline on the same queue, kept only while something plays; it skips the frames a
// stall missed. It does not draw: the owner redraws after each delivery.
class WebPlatform final : public stage::Platform {
public:
    static constexpr std::chrono::milliseconds kDisplayTickPeriod { 40 };

    explicit WebPlatform(Host host);
    ~WebPlatform() override;

    std::unique_ptr<stage::RepeatingTimer> createTimer(
        std::chrono::milliseconds interval, int repeatCount) override;
    void setDisplayTickActive(bool active) override;
    void leave() override;
    void writeDebugLine(std::string_view line) override;

    // The host's wake-up came: runs everything due by now in deadline order, then asks for
    // the next wake-up.
    void wake();

    std::function<void()> onDisplayTick;
    // After a wake-up delivered anything: the owner redraws.
    std::function<void()> onDelivered;

    bool isDisplayTickActive() const { return m_tickActive; }
    bool hasLeft() const { return m_left; }

private:
    class Timer;
    friend class Timer;

    void reschedule();

    Host m_host;
    bool m_tickActive = false;
    double m_nextTick = 0;
    bool m_left = false;
    bool m_waking = false;
    std::vector<Timer*> m_timers; // in creation order: equal deadlines fire in that order
};

} // namespace web::platform
