/*
 * Checks the Qt platform's repeating timers, display tick, debug line and deferred leave against
 * real time. A case builds a platform, hangs lambdas on it that record into local variables,
 * starts something and then waits. The QTRY macros and qWait run the event loop while they wait,
 * and no QTimer fires without it. A QTRY wait ends as soon as its condition holds, so a fixed
 * qWait follows where a surplus event must get the chance to show itself.
 */
#include "qt/platform/qt_platform.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

#include <iostream>
#include <sstream>

using namespace Qt::StringLiterals;
using qt::platform::QtPlatform;
using qt::platform::QtRepeatingTimer;

// The Qt platform on its own: real QTimers, short intervals.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    void timerTicksItsCountThenCompletes_data()
    {
        QTest::addColumn<int>("repeatCount");
        QTest::addColumn<QStringList>("expected");
        // The last tick and the completion share one delivery, so a single view follows the two:
        // three repeats give tick view, tick view, tick complete view.
        QTest::newRow("one repeat") << 1 << QStringList { u"tick"_s, u"complete"_s, u"view"_s };
        QTest::newRow("three repeats") << 3
                                       << QStringList { u"tick"_s, u"view"_s, u"tick"_s, u"view"_s,
                                              u"tick"_s, u"complete"_s, u"view"_s };
        // A timer with no repeats does not run at all: start leaves it stopped, and not even a
        // completion may come.
        QTest::newRow("no repeats") << 0 << QStringList {};
    }
    void timerTicksItsCountThenCompletes()
    {
        QFETCH(int, repeatCount);
        QFETCH(QStringList, expected);
        QStringList events;
        QtPlatform platform([] {});
        platform.onDelivered = [&] { events << u"view"_s; };
        auto timer = platform.createTimer(std::chrono::milliseconds(5), repeatCount);
        timer->onTick = [&] { events << u"tick"_s; };
        timer->onComplete = [&] { events << u"complete"_s; };
        // The base type does not give access to the QTimer; the cast relies on createTimer making
        // a QtRepeatingTimer.
        const auto& qtTimer = static_cast<QtRepeatingTimer&>(*timer);
        QCOMPARE(qtTimer.timer().timerType(), Qt::PreciseTimer);
        QCOMPARE(qtTimer.interval(), std::chrono::milliseconds(5));
        QVERIFY(!timer->isRunning());

        timer->start();
        QCOMPARE(timer->isRunning(), repeatCount > 0);
        QTRY_COMPARE_WITH_TIMEOUT(events, expected, 2000);
        // Eight intervals of 5 ms. With no repeats the wait above passes at once on two empty
        // lists, so this pause is what tests that row.
        QTest::qWait(40);
        QCOMPARE(events, expected); // nothing after the completion
        QVERIFY(!timer->isRunning());
    }

    // The event loop blocked for 2.5 s inside the first tick, as a stalled process would be:
    // the missed ticks arrive together right after it, and the rest on time.
    void ticksMissedInAStallArriveAtOnceAndTheCompletionOnTime()
    {
        constexpr qint64 kInterval = 100;
        constexpr int kRepeats = 30;
        constexpr qint64 kStall = 2500;
        // Room for a loaded machine; a timer that only counts its ticks would be 2.5 s late.
        constexpr qint64 kSlack = 1000;
        QtPlatform platform([] {});
        QElapsedTimer clock;
        // Started ahead of the timer, so an arrival reads no less than the time since
        // timer->start() and the lower bound on tick k below holds.
        clock.start();
        auto timer = platform.createTimer(std::chrono::milliseconds(kInterval), kRepeats);
        QList<qint64> arrivals;
        qint64 completedAt = -1;
        qsizetype ticksAtCompletion = 0;
        timer->onTick = [&] {
            arrivals << clock.elapsed();
            if (arrivals.size() == 1) {
                QElapsedTimer stall;
                stall.start();
                // Spins without returning to the event loop, so no other tick can be delivered
                // until the stall is over.
                while (stall.elapsed() < kStall) { }
            }
        };
        timer->onComplete = [&] {
            completedAt = clock.elapsed();
            ticksAtCompletion = arrivals.size();
        };
        timer->start();
        QTRY_VERIFY_WITH_TIMEOUT(completedAt >= 0, 10000);

        QCOMPARE(ticksAtCompletion, kRepeats);
        for (qsizetype k = 0; k < arrivals.size(); ++k)
            QVERIFY2(arrivals[k] >= (k + 1) * kInterval, "a tick came early");
        const qint64 stallEnd = arrivals[0] + kStall;
        // With the first tick at 100 ms the stall ends at 2600 ms: 26 ticks are due, the first
        // included, and arrivals[25] is the last of the late ones. The other four fall due from
        // 2700 to 3000 ms.
        const qsizetype missed = stallEnd / kInterval; // ticks due by the end of the stall
        QVERIFY2(arrivals[missed - 1] - stallEnd < kSlack,
            qPrintable(u"tick %1 came %2 ms after the stall"_s.arg(missed).arg(
                arrivals[missed - 1] - stallEnd)));
        // The limit is 3000 + 1000 = 4000 ms. A timer that merely counted would still have 29
        // ticks to go at 2600 ms and end near 5500 ms.
        QVERIFY2(completedAt < kRepeats * kInterval + kSlack,
            qPrintable(u"completed at %1 ms"_s.arg(completedAt)));
        QTest::qWait(3 * kInterval);
        QCOMPARE(arrivals.size(), kRepeats);
    }

    void stoppedTimerNeverTicksNorStartsAgain()
    {
        QtPlatform platform([] {});
        auto timer = platform.createTimer(std::chrono::milliseconds(5), 3);
        int ticks = 0;
        bool completed = false;
        timer->onTick = [&] {
            if (++ticks == 1)
                timer->stop();
        };
        timer->onComplete = [&] { completed = true; };
        timer->start();
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 2000);
        // Two repeats are still left here, yet a stopped timer stays stopped.
        timer->start();
        QTest::qWait(40);
        QCOMPARE(ticks, 1);
        QVERIFY(!completed);
        QVERIFY(!timer->isRunning());
    }

    void stopFromTheLastTickSkipsTheCompletion()
    {
        QtPlatform platform([] {});
        auto timer = platform.createTimer(std::chrono::milliseconds(5), 2);
        int ticks = 0;
        bool completed = false;
        timer->onTick = [&] {
            // The completion would follow in the same delivery as this tick, so the timer has to
            // notice the stop between its two callbacks.
            if (++ticks == 2)
                timer->stop();
        };
        timer->onComplete = [&] { completed = true; };
        timer->start();
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 2, 2000);
        QTest::qWait(20);
        QVERIFY(!completed);
    }

    void displayTickRunsOnlyWhileActive()
    {
        QtPlatform platform([] {});
        int ticks = 0;
        int views = 0;
        platform.onDisplayTick = [&] { ++ticks; };
        platform.onDelivered = [&] { ++views; };
        QVERIFY(!platform.isDisplayTickActive());
        platform.setDisplayTickActive(true);
        QVERIFY(platform.isDisplayTickActive());
        QCOMPARE(platform.displayTickTimer().interval(), 40);
        QCOMPARE(platform.displayTickTimer().timerType(), Qt::PreciseTimer);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 2000);
        // Compared between events, when a delivery has run to its end: one view for each display
        // tick.
        QCOMPARE(views, ticks);

        platform.setDisplayTickActive(false);
        QVERIFY(!platform.isDisplayTickActive());
        const int stoppedAt = ticks;
        // Three display intervals of 40 ms.
        QTest::qWait(120);
        QCOMPARE(ticks, stoppedAt);
    }

    void aDebugLineReachesStandardErrorOnlyInADebugBuild()
    {
        std::ostringstream captured;
        std::streambuf* const standardError = std::cerr.rdbuf(captured.rdbuf());
        QtPlatform([] {}).writeDebugLine("rampung");
        // Put back before the comparison: a failing QCOMPARE returns from the method, and
        // std::cerr would be left writing to a destroyed buffer.
        std::cerr.rdbuf(standardError);
#ifdef NDEBUG
        QCOMPARE(captured.str(), std::string());
#else
        QCOMPARE(captured.str(), std::string("rampung\n"));
#endif
    }

    void leaveQuitsAfterTheCurrentEvent()
    {
        int quits = 0;
        QtPlatform platform([&] { ++quits; });
        platform.leave();
        // The quit callback must not run inside leave() itself; it comes once the wait below lets
        // the event loop run.
        QCOMPARE(quits, 0);
        QTRY_COMPARE_WITH_TIMEOUT(quits, 1, 2000);
    }
};

QTEST_MAIN(PlatformTest)
#include "platform_test.moc"
