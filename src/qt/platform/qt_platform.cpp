#include "qt/platform/qt_platform.h"

#include <QCoreApplication>
#include <QPointer>

#include <iostream>

namespace qt::platform {

QtRepeatingTimer::QtRepeatingTimer(
    std::chrono::milliseconds interval, int repeatCount, std::function<void()> delivered)
    : m_repeatCount(repeatCount)
    , m_delivered(std::move(delivered))
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, &QtRepeatingTimer::fire);
}

void QtRepeatingTimer::start()
{
    // A timer starts once: a stopped one stays stopped, as the clock relies on.
    if (m_started)
        return;
    m_started = true;
    if (m_repeatCount > 0)
        m_timer.start();
}

void QtRepeatingTimer::stop()
{
    m_started = true;
    m_stopped = true;
    m_timer.stop();
}

void QtRepeatingTimer::fire()
{
    if (!m_timer.isActive())
        return;
    ++m_ticks;
    const bool last = m_ticks >= m_repeatCount;
    if (last)
        m_timer.stop();
    // A callback may end this timer's life (a new attempt replaces the clock's timer).
    const QPointer<QtRepeatingTimer> self(this);
    const auto delivered = m_delivered;
    if (onTick)
        onTick();
    // A stop from the last tick's own callback means no completion either.
    if (self && last && !m_stopped && onComplete)
        onComplete();
    if (delivered)
        delivered();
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
    if (active && !m_displayTick.isActive())
        m_displayTick.start();
    else if (!active)
        m_displayTick.stop();
}

void QtPlatform::leave()
{
    m_leaving = true;
    // Quitting is queued so the tap that asked for it finishes first.
    QMetaObject::invokeMethod(
        this, [quit = m_quit] { quit(); }, Qt::QueuedConnection);
}

void QtPlatform::writeDebugLine(std::string_view line)
{
    std::cerr << line << '\n';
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

} // namespace qt::platform
