#include "stage/virtual_platform.h"

#include <algorithm>

namespace stage {

class VirtualPlatform::Timer final : public RepeatingTimer {
public:
    Timer(VirtualPlatform& platform, std::chrono::milliseconds interval, int repeatCount)
        : m_platform(&platform)
        , m_interval(interval)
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
        m_started = true;
        m_running = m_repeatCount > 0;
        m_due = m_platform->m_now + m_interval;
    }
    void stop() override { m_running = false; }
    bool isRunning() const override { return m_running; }
    std::chrono::milliseconds due() const { return m_due; }

    // One repeat; the completion follows the last one in the same turn.
    void fire()
    {
        ++m_ticks;
        m_due += m_interval;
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
    std::chrono::milliseconds m_due { 0 };
};

VirtualPlatform::VirtualPlatform(std::chrono::milliseconds displayTickPeriod)
    : m_tickPeriod(displayTickPeriod)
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
    if (active && !m_tickActive)
        m_nextTick = m_now + m_tickPeriod;
    m_tickActive = active;
}

int VirtualPlatform::runningTimerCount() const
{
    return static_cast<int>(
        std::count_if(m_timers.begin(), m_timers.end(), [](Timer* t) { return t->isRunning(); }));
}

void VirtualPlatform::advance(std::chrono::milliseconds duration)
{
    const auto end = m_now + duration;
    while (!left) {
        Timer* next = nullptr;
        for (Timer* timer : m_timers) {
            if (timer->isRunning() && (!next || timer->due() < next->due()))
                next = timer;
        }
        const bool tickFirst = m_tickActive && (!next || m_nextTick <= next->due());
        if (!tickFirst && !next)
            break;
        const auto due = tickFirst ? m_nextTick : next->due();
        if (due > end)
            break;
        m_now = due;
        if (tickFirst) {
            m_nextTick += m_tickPeriod;
            if (onDisplayTick)
                onDisplayTick();
        } else {
            next->fire();
        }
    }
    if (!left)
        m_now = end;
}

} // namespace stage
