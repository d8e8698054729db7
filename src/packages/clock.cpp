/*
 * Runs a package's countdown by counting timer ticks against three counters kept in the shared
 * PackageState. `start` must come first: it sets the counters and creates the timer, whose ticks
 * call `countdown` and whose completion calls `rampung`. The counters stay readable after the
 * clock stops, so other code can still format or total them.
 */
#include "packages/clock.h"

#include "stage/stage.h"

namespace packages {

namespace {
    constexpr std::chrono::milliseconds kTickInterval { 1000 };
}

std::string twoDigits(int value)
{
    std::string text = value > 9 ? std::string() : std::string("0");
    text += std::to_string(value);
    return text;
}

Clock::Clock(PackageState& state, stage::Stage& stage)
    : m_state(state)
    , m_stage(stage)
{
}

void Clock::start()
{
    m_state.dCount = 0;
    m_state.mCount = 0;
    m_state.jCount = 2;
    paskantek();
    // 0 + 0 * 60 + 2 * 3600 gives 7200, one tick for each second on the label.
    m_state.totalCount = m_state.dCount + m_state.mCount * 60 + m_state.jCount * 3600;
    if (m_state.myTimer)
        m_state.myTimer->stop(); // never left running, whatever stopped it before
    m_state.myTimer = m_stage.platform().createTimer(kTickInterval, m_state.totalCount);
    // Both callbacks capture `this`, so the Clock must stay at its address while the timer can
    // fire.
    m_state.myTimer->onTick = [this] { countdown(); };
    m_state.myTimer->onComplete = [this] { rampung(); };
    m_state.myTimer->start();
}

void Clock::paskantek()
{
    m_state.jteks = twoDigits(m_state.jCount);
    m_state.mteks = twoDigits(m_state.mCount);
    m_state.dteks = twoDigits(m_state.dCount);
    std::string label = m_state.jteks;
    label += ':';
    label += m_state.mteks;
    label += ':';
    label += m_state.dteks;
    m_stage.main().setText("timer_txt", label);
}

void Clock::countdown()
{
    // Borrowing example: 02:00:00 becomes 01:59:59, and 01:05:00 becomes 01:04:59.
    if (m_state.dCount == 0) {
        if (m_state.mCount == 0) {
            --m_state.jCount;
            m_state.mCount = 59;
        } else {
            --m_state.mCount;
        }
        m_state.dCount = 59;
    } else {
        --m_state.dCount;
    }
    paskantek();
}

void Clock::rampung()
{
    stop();
    m_stage.platform().writeDebugLine("rampung");
    m_stage.main().setText("timer_txt", "Rampung");
    m_stage.main().show("button4");
    m_stage.main().show("button5");
}

void Clock::stop()
{
    if (m_state.myTimer)
        m_state.myTimer->stop();
}

} // namespace packages
