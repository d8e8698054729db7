#pragma once

#include "stage/platform.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

namespace qt::platform {

// A repeating timer on the monotonic clock: its n-th repeat is due n intervals after the start,
// and a wake-up delivers every repeat that is due, in order, so a stall costs no ticks; the
// completion follows the last repeat in the same call. It does not know what its ticks mean.
class QtRepeatingTimer final : public QObject, public stage::RepeatingTimer {
    Q_OBJECT

public:
    QtRepeatingTimer(
        std::chrono::milliseconds interval, int repeatCount, std::function<void()> delivered);

    void start() override;
    void stop() override;
    bool isRunning() const override { return m_running; }

    // The single-shot timer aimed at the next due repeat.
    const QTimer& timer() const { return m_timer; }
    std::chrono::milliseconds interval() const { return m_interval; }
    // One repeat now, as if it were due: tests run the clock with it without waiting.
    void fire();

private:
    // Every repeat due by now, as the timer's timeout asks.
    void deliverDue();
    // One repeat; false when its callbacks ended this timer's life.
    bool deliverOne();
    void aimAtNextRepeat();

    QTimer m_timer;
    QElapsedTimer m_clock;
    std::chrono::milliseconds m_interval;
    int m_repeatCount;
    int m_ticks = 0;
    bool m_started = false;
    bool m_running = false;
    bool m_stopped = false;
    std::function<void()> m_delivered;
};

// The platform of the window app: Qt timers, the display tick, leaving and the debug line.
// It delivers time to the app and tells the view after each delivery; it draws nothing.
class QtPlatform final : public QObject, public stage::Platform {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kDisplayTickPeriod { 40 };

    // `quit` ends the app; by default it quits the QApplication.
    explicit QtPlatform(std::function<void()> quit = {});

    std::unique_ptr<stage::RepeatingTimer> createTimer(
        std::chrono::milliseconds interval, int repeatCount) override;
    void setDisplayTickActive(bool active) override;
    void leave() override;
    // Whether the app has asked to leave; the window then lets itself be closed.
    bool isLeaving() const { return m_leaving; }
    void writeDebugLine(std::string_view line) override;

    // Called on each display tick; the window points it at the stage.
    std::function<void()> onDisplayTick;
    // Called after every tick, completion or display tick delivered, so the view can refresh.
    std::function<void()> onDelivered;

    bool isDisplayTickActive() const { return m_displayTick.isActive(); }
    const QTimer& displayTickTimer() const { return m_displayTick; }
    // One display tick, as the timer delivers it.
    void tickDisplay();

private:
    void delivered();

    QTimer m_displayTick;
    std::function<void()> m_quit;
    bool m_leaving = false;
};

// Called before the application is made: Qt's own event loop rather than GLib's, which wakes
// more for the same work and which nothing here needs. A QT_NO_GLIB already set is kept.
void useQtEventLoop();

} // namespace qt::platform
