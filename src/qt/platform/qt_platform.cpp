#include "qt/platform/qt_platform.h"

#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <iostream>

namespace qt::platform {

QtRepeatingTimer::QtRepeatingTimer(
    std::chrono::milliseconds interval, int repeatCount, std::function<void()> delivered)
    : m_interval(std::max(interval, std::chrono::milliseconds(0)))
    , m_repeatCount(repeatCount)
    , m_delivered(std::move(delivered))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &QtRepeatingTimer::deliverDue);
}

void QtRepeatingTimer::start()
{
    // A timer starts once: a stopped one stays stopped, as the clock relies on.
    if (m_started)
        return;
    m_started = true;
    if (m_repeatCount <= 0)
        return;
    m_running = true;
    m_clock.start();
    aimAtNextRepeat();
}

void QtRepeatingTimer::stop()
{
    // Marking it started as well makes a stop before the start final: a later start() returns
    // early.
    m_started = true;
    m_stopped = true;
    m_running = false;
    m_timer.stop();
}

void QtRepeatingTimer::aimAtNextRepeat()
{
    // Due times count from the start, not the last wake-up, so lateness never adds up. At 1000 ms
    // with 2 ticks done the next is due at 3000; with 2990 on the clock the wait is 10 ms.
    const std::chrono::milliseconds due = m_interval * (m_ticks + 1);
    const auto wait = due - std::chrono::milliseconds(m_clock.elapsed());
    m_timer.start(std::max(wait, std::chrono::milliseconds(0)));
}

void QtRepeatingTimer::fire()
{
    // The order matters: when deliverOne() returns false this object is gone and m_running must
    // not be read.
    if (m_running && deliverOne() && m_running)
        aimAtNextRepeat();
}

void QtRepeatingTimer::deliverDue()
{
    // Read once for the whole loop. With a 1000 ms interval, 1 tick done and 3500 elapsed, repeats
    // 2 and 3 are delivered and the timer is aimed at 4000.
    const std::chrono::milliseconds now(m_clock.elapsed());
    while (m_running && m_interval * (m_ticks + 1) <= now) {
        if (!deliverOne())
            return;
    }
    if (m_running)
        aimAtNextRepeat();
}

bool QtRepeatingTimer::deliverOne()
{
    // A callback may end this timer's life (a new attempt replaces the clock's timer).
    const QPointer<QtRepeatingTimer> self(this);
    // Copied because the member dies with the timer if a callback destroys it, and the hook still
    // has to run.
    const auto delivered = m_delivered;
    ++m_ticks;
    const bool last = m_ticks >= m_repeatCount;
    // Cleared before the callbacks, so isRunning() is already false during the last tick.
    if (last)
        m_running = false;
    if (onTick)
        onTick();
    // A stop from the last tick's own callback means no completion either.
    if (self && last && !m_stopped && onComplete)
        onComplete();
    if (delivered)
        delivered();
    return !self.isNull();
}

QtPlatform::QtPlatform(std::function<void()> quit)
    : m_quit(std::move(quit))
{
    if (!m_quit)
        m_quit = [] { QCoreApplication::quit(); };
    m_displayTick.setTimerType(Qt::PreciseTimer);
    m_displayTick.setInterval(kDisplayTickPeriod);
    connect(&m_displayTick, &QTimer::timeout, this, &QtPlatform::tickDisplay);
}

std::unique_ptr<stage::RepeatingTimer> QtPlatform::createTimer(
    std::chrono::milliseconds interval, int repeatCount)
{
    return std::make_unique<QtRepeatingTimer>(interval, repeatCount, [this] { delivered(); });
}

void QtPlatform::setDisplayTickActive(bool active)
{
    // Starting an active QTimer restarts its period, so repeated calls would keep pushing the tick
    // back.
    if (active && !m_displayTick.isActive())
        m_displayTick.start();
    else if (!active)
        m_displayTick.stop();
}

void QtPlatform::leave()
{
    // Set at once, ahead of the queued quit, so isLeaving() is true by the time the quit runs.
    m_leaving = true;
    // Quitting is queued so the tap that asked for it finishes first.
    QMetaObject::invokeMethod(
        this, [quit = m_quit] { quit(); }, Qt::QueuedConnection);
}

void QtPlatform::writeDebugLine([[maybe_unused]] std::string_view line)
{
    // A debug line is for a debug build: a student's terminal stays quiet.
#ifndef NDEBUG
    std::cerr << line << '\n';
#endif
}

void QtPlatform::tickDisplay()
{
    if (onDisplayTick)
        onDisplayTick();
    delivered();
}

void QtPlatform::delivered()
{
    if (onDelivered)
        onDelivered();
}

void useQtEventLoop()
{
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");
}

} // namespace qt::platform
