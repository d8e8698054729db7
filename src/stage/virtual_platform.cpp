/*
 * Runs timers and the display tick on a simulated clock. Each timer enters itself in the
 * platform's list when built and takes itself out when destroyed, so it must not outlive the
 * platform. advance() repeatedly picks the earliest due event, moves the clock to it and runs its
 * callback, until nothing more is due or the app has left.
 */
#include "stage/virtual_platform.h"

#include <algorithm>

namespace stage {

namespace {

    using std::chrono::milliseconds;

    // `from` plus `step`, or nothing when that lies past the end of virtual time: such an
    // event never happens, and time itself stops at the end rather than wrapping.
    std::optional<milliseconds> later(milliseconds from, milliseconds step)
    {
        // Compares by subtraction because the sum itself could overflow; callers keep both values
        // at zero or above.
        if (step > milliseconds::max() - from)
            return std::nullopt;
        return from + step;
    }

} // namespace

class VirtualPlatform::Timer final : public RepeatingTimer {
public:
    Timer(VirtualPlatform& platform, std::chrono::milliseconds interval, int repeatCount)
        : m_platform(&platform)
        , m_interval(std::max(interval, milliseconds(0)))
        , m_repeatCount(repeatCount)
    {
        platform.m_timers.push_back(this);
    }

    ~Timer() override
    {
        auto& timers = m_platform->m_timers;
        timers.erase(std::find(timers.begin(), timers.end(), this));
    }

    void start() override
    {
        if (m_started)
            return;
        // Never cleared, so a stopped timer cannot be started again. A repeat count of zero or
        // less leaves it not running, with neither tick nor completion.
        m_started = true;
        m_running = m_repeatCount > 0;
        m_due = later(m_platform->m_now, m_interval);
    }
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }
    // When the next repeat happens, if ever.
    std::optional<milliseconds> due() const { return m_running ? m_due : std::nullopt; }

    // One repeat; the completion follows the last one in the same turn.
    void fire()
    {
        ++m_ticks;
        // Counted from the previous due time, so repeats of 100 ms started at 0 fall on 100, 200
        // and 300.
        m_due = later(*m_due, m_interval);
        const bool last = m_ticks >= m_repeatCount;
        if (last)
            m_running = false;
        if (onTick)
            onTick();
        if (last && onComplete)
            onComplete();
    }

private:
    VirtualPlatform* m_platform;
    std::chrono::milliseconds m_interval;
    int m_repeatCount;
    int m_ticks = 0;
    bool m_started = false;
    bool m_running = false;
    std::optional<milliseconds> m_due;
};

VirtualPlatform::VirtualPlatform(std::chrono::milliseconds displayTickPeriod)
    : m_tickPeriod(std::max(displayTickPeriod, milliseconds(1)))
{
}

VirtualPlatform::~VirtualPlatform() = default;

std::unique_ptr<RepeatingTimer> VirtualPlatform::createTimer(
    std::chrono::milliseconds interval, int repeatCount)
{
    return std::make_unique<Timer>(*this, interval, repeatCount);
}

void VirtualPlatform::setDisplayTickActive(bool active)
{
    // The first tick comes a full period after switching on; asking again while active keeps the
    // schedule.
    if (active && !m_tickActive)
        m_nextTick = later(m_now, m_tickPeriod);
    m_tickActive = active;
}

int VirtualPlatform::runningTimerCount() const
{
    return static_cast<int>(
        std::count_if(m_timers.begin(), m_timers.end(), [](Timer* t) { return t->isRunning(); }));
}

void VirtualPlatform::advance(milliseconds duration)
{
    const auto end
        = later(m_now, std::max(duration, milliseconds(0))).value_or(milliseconds::max());
    // The choice is made anew after each event, since callbacks may start, stop or create timers.
    while (!left) {
        Timer* next = nullptr;
        for (Timer* timer : m_timers) {
            if (timer->due() && (!next || *timer->due() < *next->due()))
                next = timer;
        }
        const auto tick = m_tickActive ? m_nextTick : std::nullopt;
        // On a tie the display tick goes before the timer. With a 40 ms period and a 100 ms timer
        // both begun at 0, advance(100) gives ticks at 40 and 80, then the timer at 100.
        const bool tickFirst = tick && (!next || *tick <= *next->due());
        if (!tickFirst && !next)
            break;
        const auto due = tickFirst ? *tick : *next->due();
        if (due > end)
            break;
        m_now = due;
        if (tickFirst) {
            m_nextTick = later(m_now, m_tickPeriod);
            if (onDisplayTick)
                onDisplayTick();
        } else {
            next->fire();
        }
    }
    // After leaving, the clock stays at the event that caused it.
    if (!left)
        m_now = end;
}

} // namespace stage
