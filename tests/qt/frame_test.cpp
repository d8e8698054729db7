#include "harness.h"

#include "qt/widgets/content_view.h"
#include "qt/widgets/opening_art.h"
#include "qt/widgets/rich_text.h"

#include <QDir>
#include <QHash>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollArea>

using namespace Qt::StringLiterals;

namespace {

int threadCount()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

// Records the regions of the window's paints while it is installed on the application.
class PaintRecorder final : public QObject {
public:
    explicit PaintRecorder(QWidget& window)
        : m_window(window)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~PaintRecorder() override { QCoreApplication::instance()->removeEventFilter(this); }

    QList<QRect> paints;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &m_window && event->type() == QEvent::Paint)
            paints << static_cast<QPaintEvent*>(event)->rect();
        return false;
    }

private:
    QWidget& m_window;
};

// The window's bank texts, with how often each was laid out; those in sight alone or all.
QHash<const qt::widgets::RichText*, int> bankTexts(const QWidget& window, bool inSightOnly)
{
    QHash<const qt::widgets::RichText*, int> texts;
    for (const auto* text : window.findChildren<qt::widgets::RichText*>()) {
        if (!inSightOnly || !text->visibleRegion().isEmpty())
            texts.insert(text, text->layouts());
    }
    return texts;
}

} // namespace

// What a frame costs: the artwork drawn without helper threads, and a bank text laid
// out once for each width however often the layouts ask.
class FrameTest : public QObject {
    Q_OBJECT

private slots:
    // First: later tests paint pictures, whose fills may start the pool's threads.
    void theArtworkIsDrawnWithoutHelperThreads()
    {
        const int before = threadCount();
        qt::widgets::GlobeArt globe;
        globe.resize(380, 380); // as in the window at its first size
        qt::widgets::TransitionArt run(u"UN Paket 01"_s, u"UN Paket 02"_s);
        run.resize(1280, 800);
        QImage target(1280, 800, QImage::Format_ARGB32_Premultiplied);
        for (const double progress : { 0.2, 0.5, 0.8, 1.0 }) {
            globe.setProgress(progress);
            globe.render(&target);
            run.setProgress(progress);
            run.render(&target);
        }
        QCOMPARE(threadCount(), before);
    }

    // The next screen is made and laid out while the student reads this one: a tap on an option
    // lays no bank text out and shows it whole in the first frame after the release, and a
    // question's screen is then done: no later frame draws it again.
    void aTapShowsTheNextQuestionMadeAheadInOneFrame_data()
    {
        QTest::addColumn<int>("package");
        QTest::addColumn<int>("answered");
        QTest::addColumn<bool>("oneFrame");
        // Answered before the tap, which then shows the screen after question answered + 1.
        QTest::newRow("text only") << 0 << 1 << true; // question 3
        QTest::newRow("a picture") << 0 << 5 << true; // question 7
        QTest::newRow("a table") << 0 << 28 << true; // question 30
        QTest::newRow("a pane") << 0 << 38 << true; // question 40
        QTest::newRow("narrow after wide") << 0 << 29 << true; // question 31, after a wide one
        // Tables and a list, taller than the page. Its footer's button and the page's scroll bar
        // come with the tap, and their texts are laid out as they first paint: a frame more.
        QTest::newRow("the first essay") << 3 << 39 << false;
    }
    void aTapShowsTheNextQuestionMadeAheadInOneFrame()
    {
        QFETCH(int, package);
        QFETCH(int, answered);
        QFETCH(bool, oneFrame);
        testing_support::WindowHarness harness({ 1280, 800 });
        QVERIFY(QTest::qWaitForWindowExposed(&harness.window));
        testing_support::startPackage(
            harness, packages::kCatalogue[static_cast<std::size_t>(package)]);
        harness.answer(answered, 'b');
        QTest::qWait(200); // the screen has painted and the next one is made
        const auto before = bankTexts(harness.window, false);

        QPushButton* option = harness.button("tombol" + std::to_string(answered + 1) + 'a');
        QVERIFY(option);
        harness.now += std::chrono::seconds(1);
        QTest::mousePress(option, Qt::LeftButton);
        QTest::qWait(50); // the pressed look has painted
        const PaintRecorder recorder(harness.window);
        QTest::mouseRelease(option, Qt::LeftButton);
        // Neither the screen left behind nor the one shown lays a text out.
        const auto justAfter = bankTexts(harness.window, false);
        for (auto text = justAfter.begin(); text != justAfter.end(); ++text) {
            QVERIFY2(before.value(text.key(), text.value()) == text.value(),
                qPrintable(u"laid out at the tap: "_s + text.key()->text().left(60)));
        }
        QTest::qWait(100);

        const auto after = bankTexts(harness.window, true);
        QVERIFY(!after.isEmpty());
        for (auto text = after.begin(); text != after.end(); ++text) {
            QVERIFY2(before.contains(text.key()), "a text in sight was made at the tap");
            QVERIFY2(before.value(text.key()) == text.value(),
                qPrintable(u"laid out in sight after the tap: "_s + text.key()->text().left(60)));
        }
        // The button is not drawn released in a frame of its own first.
        const QList<QRect>& frames = recorder.paints;
        QVERIFY(!frames.isEmpty());
        const QScrollArea* body = testing_support::attemptBody(harness.window);
        QVERIFY(body);
        const QRect shown(
            body->viewport()->mapTo(&harness.window, QPoint()), body->viewport()->size());
        QVERIFY(frames.first().contains(shown.adjusted(24, 14, -24, 0)));
        if (oneFrame)
            QCOMPARE(frames.size(), 1);
    }

    // Its remembered heights are those a text laid out afresh at that width has.
    void bankTextIsLaidOutOnceForEachWidthAndMeasuresAsAFreshOne()
    {
        const QString html = qt::widgets::richText(
            "<p>Perhatikan data berikut.</p><table><tr><th>Kota</th><th>Penduduk</th></tr>"
            "<tr><td>Medan</td><td>2.435.252</td></tr></table><p>Kepadatan tertinggi ....</p>");
        qt::widgets::RichText text(html);
        for (const int width : { 300, 300, 180, 300, 180 })
            QCOMPARE(text.heightForWidth(width), qt::widgets::RichText(html).heightForWidth(width));
        QCOMPARE(text.layouts(), 2); // 300 and 180, each once
        text.resize(300, text.heightForWidth(300));
        QImage target(text.size(), QImage::Format_ARGB32_Premultiplied);
        text.render(&target);
        text.render(&target);
        QCOMPARE(text.layouts(), 3); // drawn at 300, laid out for that once
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
