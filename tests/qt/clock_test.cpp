/*
 * Drives an attempt's clock by hand and checks what one tick costs to paint and what the label
 * says at chosen moments. Both tests open a window, walk to a package's first question, then fire
 * that package's own timer directly, so two hours pass without waiting. The paint test runs the
 * event loop around one tick with a recorder on the application. The data test fires a row's ticks
 * and then compares the stage control's text with the widget's.
 */
#include "harness.h"

#include "qt/widgets/labels.h"

#include <QSet>

using namespace Qt::StringLiterals;
using testing_support::startPackage;
using testing_support::WindowHarness;

namespace {

// Records which widgets are painted, and how many layout passes are asked for, while it is
// installed on the application.
class PaintRecorder final : public QObject {
public:
    QSet<QWidget*> painted;
    int layoutRequests = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            // An application-wide filter sees events for windows and other objects too, so
            // anything that is not a widget is left out.
            if (auto* widget = qobject_cast<QWidget*>(watched))
                painted.insert(widget);
        }
        if (event->type() == QEvent::LayoutRequest)
            ++layoutRequests;
        // False lets the event go on to its receiver, so recording does not change what is
        // painted.
        return false;
    }
};

// The cast is unchecked: it holds while the harness's platform supplies the timers as
// QtRepeatingTimer. The package's timer must exist, as it is dereferenced here.
qt::platform::QtRepeatingTimer& clockTimer(WindowHarness& harness, int package)
{
    return static_cast<qt::platform::QtRepeatingTimer&>(
        *harness.app.packages().state(static_cast<model::PackageId>(package)).myTimer);
}

} // namespace

// The clock label: the clock's own text, warning colours as time runs short, the time left in
// words for screen readers, and a tick that costs one small repaint.
class ClockTest : public QObject {
    Q_OBJECT

private slots:
    void clockTickRepaintsTheClockLabelAloneAndLaysNothingOut()
    {
        WindowHarness harness;
        QVERIFY(QTest::qWaitForWindowExposed(&harness.window));
        startPackage(harness, packages::kCatalogue[0]);
        harness.answer(3, 'c');
        QTest::qWait(200); // the new screen has painted
        QWidget* clock = harness.widget("timer_txt");
        QVERIFY(clock);
        const QString before = qobject_cast<QLabel*>(clock)->text();

        PaintRecorder recorder;
        // Installed after the wait, so that the paints and layouts of the screen change are not
        // counted as the tick's.
        QCoreApplication::instance()->installEventFilter(&recorder);
        clockTimer(harness, 0).fire();
        QTest::qWait(100);
        QCoreApplication::instance()->removeEventFilter(&recorder);

        QVERIFY(qobject_cast<QLabel*>(clock)->text() != before);
        // Any other widget in the set, a parent of the label included, fails the test. The set
        // tells which widgets painted, not how often.
        QCOMPARE(recorder.painted, QSet<QWidget*> { clock });
        QCOMPARE(recorder.layoutRequests, 0);
    }

    void clockShowsItsTextWithWarningColoursAndWords_data()
    {
        // One tick takes a second off 7200: after 6599 ticks 601 seconds are left, shown as
        // 00:10:01 at level 0, and one tick more gives 00:10:00 at level 1. Rows on both sides of
        // 10 and 5 minutes pin the exact second the level changes. In the spoken name, units that
        // are zero are left out.
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("warningLevel");
        QTest::addColumn<QString>("name");
        QTest::newRow("start") << 0 << u"02:00:00"_s << 0 << u"Sisa waktu 2 jam"_s;
        QTest::newRow("half a minute in")
            << 30 << u"01:59:30"_s << 0 << u"Sisa waktu 1 jam 59 menit 30 detik"_s;
        QTest::newRow("just over 10 minutes")
            << 6599 << u"00:10:01"_s << 0 << u"Sisa waktu 10 menit 1 detik"_s;
        QTest::newRow("10 minutes") << 6600 << u"00:10:00"_s << 1 << u"Sisa waktu 10 menit"_s;
        QTest::newRow("just over 5 minutes")
            << 6899 << u"00:05:01"_s << 1 << u"Sisa waktu 5 menit 1 detik"_s;
        QTest::newRow("5 minutes") << 6900 << u"00:05:00"_s << 2 << u"Sisa waktu 5 menit"_s;
        QTest::newRow("1 minute") << 7140 << u"00:01:00"_s << 3 << u"Sisa waktu 1 menit"_s;
        QTest::newRow("last second") << 7199 << u"00:00:01"_s << 3 << u"Sisa waktu 1 detik"_s;
        QTest::newRow("time up") << 7200 << u"Rampung"_s << 3 << u"Waktu habis"_s;
    }
    void clockShowsItsTextWithWarningColoursAndWords()
    {
        QFETCH(int, ticks);
        QFETCH(QString, text);
        QFETCH(int, warningLevel);
        QFETCH(QString, name);
        WindowHarness harness;
        startPackage(harness, packages::kCatalogue[3]);
        auto& timer = clockTimer(harness, 3);
        for (int tick = 0; tick < ticks; ++tick)
            timer.fire();
        auto* clock = dynamic_cast<qt::widgets::ClockLabel*>(harness.widget("timer_txt"));
        QVERIFY(clock);
        // The stage's text and the label's are compared separately, so a label that lags behind
        // its control fails even when the control is right.
        QCOMPARE(QString::fromStdString(harness.control("timer_txt")->text()), text);
        QCOMPARE(clock->text(), text);
        QCOMPARE(clock->warningLevel(), warningLevel);
        QCOMPARE(clock->accessibleName(), name);
    }
};

QTEST_MAIN(ClockTest)
#include "clock_test.moc"
