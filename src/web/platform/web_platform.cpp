// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/platform/web_platform.h"

#include <algorithm>
#include <memory>

namespace web::platform {

// A timer that keeps only its own deadline; the platform's queue decides when it fires. The
// platform holds a plain pointer to it and the timer points back, so the platform must outlive its
// timers.
class WebPlatform::Timer final : public stage::RepeatingTimer {
public:
    Timer(WebPlatform& platform, std::chrono::milliseconds interval, int repeatCount)
        : m_platform(&platform)
        , m_interval(static_cast<double>(interval.count()))
        , m_repeatCount(repeatCount)
    {
        platform.m_timers.push_back(this);
    }

    // Clears the flag first, so a fire() still on the stack knows the timer is gone. Then it
    // leaves the queue, and the wake-up is set anew without its deadline.
    ~Timer() override
    {
        *m_alive = false;
        auto& timers = m_platform->m_timers;
        timers.erase(std::find(timers.begin(), timers.end(), this));
        m_platform->reschedule();
    }

    // Works once: a timer that was started or stopped before stays as it is.
    void start() override
    {
        if (m_started)
            return;
        m_started = true;
        // A count of zero or less never runs, so neither callback is called.
        m_running = m_repeatCount > 0;
        m_due = m_platform->m_host.now() + m_interval;
        m_platform->reschedule();
    }
    // Marks the timer as started too, so a later start() does nothing. Stopping does not call
    // onComplete.
    void stop() override
    {
        m_started = true;
        m_running = false;
        m_platform->reschedule();
    }
    bool isRunning() const override { return m_running; }
    double due() const { return m_due; }

    // One repeat, due at m_due; the completion follows the last one in the same turn.
    void fire()
    {
        // Count, deadline and running state are all updated before the callbacks, which may look
        // at the timer or end it. On the last tick onTick already sees isRunning() as false.
        ++m_ticks;
        m_due += m_interval;
        const bool last = m_ticks >= m_repeatCount;
        if (last)
            m_running = false;
        // A callback may end this timer's life (a new attempt replaces the clock's timer).
        const auto alive = m_alive;
        if (onTick)
            onTick();
        // The flag is tested first because onComplete is a member and is gone if onTick destroyed
        // the timer.
        if (*alive && last && onComplete)
            onComplete();
    }

private:
    WebPlatform* m_platform;
    double m_interval;
    int m_repeatCount;
    int m_ticks = 0;
    bool m_started = false;
    bool m_running = false;
    double m_due = 0;
    // Shared so that fire() can hold a copy that outlives the timer.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

WebPlatform::WebPlatform(Host host)
    : m_host(std::move(host))
{
}

// A wake-up still pending would otherwise call into a platform that no longer exists.
WebPlatform::~WebPlatform()
{
    if (m_host.cancelWake)
        m_host.cancelWake();
}

std::unique_ptr<stage::RepeatingTimer> WebPlatform::createTimer(
    std::chrono::milliseconds interval, int repeatCount)
{
    return std::make_unique<Timer>(*this, interval, repeatCount);
}

void WebPlatform::setDisplayTickActive(bool active)
{
    // Only a change from off to on sets a new deadline; repeated calls while active don't push the
    // next tick back.
    if (active && !m_tickActive)
        m_nextTick = m_host.now() + static_cast<double>(kDisplayTickPeriod.count());
    m_tickActive = active;
    reschedule();
}

void WebPlatform::leave()
{
    // Set before reschedule(), which then finds nothing to wait for and cancels the wake-up.
    m_left = true;
    reschedule();
    if (m_host.leave)
        m_host.leave();
}

void WebPlatform::writeDebugLine(std::string_view line)
{
    if (m_host.debugLine)
        m_host.debugLine(line);
}

void WebPlatform::wake()
{
    m_waking = true;
    // Read once, so a slow callback cannot keep the loop running by making more deadlines due.
    const double now = m_host.now();
    const double period = static_cast<double>(kDisplayTickPeriod.count());
    bool delivered = false;
    while (!m_left) {
        // Searched afresh each round, as the last callback may have created, stopped or destroyed
        // timers.
        Timer* next = nullptr;
        for (Timer* timer : m_timers) {
            if (timer->isRunning() && (!next || timer->due() < next->due()))
                next = timer;
        }
        // On equal deadlines the display tick goes before the timers.
        const bool tickFirst = m_tickActive && (!next || m_nextTick <= next->due());
        // With nothing queued, a moment after now ends the loop.
        const double due = tickFirst ? m_nextTick : (next ? next->due() : now + 1);
        if (due > now)
            break;
        delivered = true;
        if (tickFirst) {
            // Frames a stall missed are not replayed: the next one is a period from now.
            m_nextTick += period;
            // With now at 1000 and a tick due at 900, 940 is also past, so the next is due at
            // 1040.
            if (m_nextTick <= now)
                m_nextTick = now + period;
            if (onDisplayTick)
                onDisplayTick();
        } else {
            next->fire();
        }
    }
    m_waking = false;
    // The flag must be down by now, or this call would return without asking for a wake-up.
    reschedule();
    if (delivered && onDelivered)
        onDelivered();
}

void WebPlatform::reschedule()
{
    // Inside wake() the queue is looked at again once everything due has run.
    if (m_waking)
        return;
    // Negative means no deadline has been found.
    double earliest = -1;
    if (!m_left) {
        if (m_tickActive)
            earliest = m_nextTick;
        for (const Timer* timer : m_timers) {
            if (timer->isRunning() && (earliest < 0 || timer->due() < earliest))
                earliest = timer->due();
        }
    }
    if (earliest < 0) {
        if (m_host.cancelWake)
            m_host.cancelWake();
        return;
    }
    // A deadline already past gives a delay of zero, not a negative one.
    m_host.wakeAfter(std::max(0.0, earliest - m_host.now()));
}

} // namespace web::platform
