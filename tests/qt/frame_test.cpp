#include "harness.h"

#include "qt/widgets/content_view.h"
#include "qt/widgets/opening_art.h"
#include "qt/widgets/rich_text.h"

#include <QDir>
#include <QHash>

using testing_support::startPackage;
using testing_support::WindowHarness;

namespace {

int threadCount()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

} // namespace

// What a frame costs: the opening's artwork drawn without helper threads, and a tap that shows
// the next question built and laid out while the app was idle.
class FrameTest : public QObject {
    Q_OBJECT

private slots:
    // First: later tests paint pictures, whose fills may start the pool's threads.
    void globeIsDrawnWithoutHelperThreads()
    {
        const int before = threadCount();
        qt::widgets::GlobeArt globe;
        globe.resize(700, 700);
        QImage target(700, 700, QImage::Format_ARGB32_Premultiplied);
        for (const double progress : { 0.2, 0.5, 0.8, 1.0 }) {
            globe.setProgress(progress);
            globe.render(&target);
        }
        QCOMPARE(threadCount(), before);
    }

    void tapShowsTheNextQuestionLaidOutAhead_data()
    {
        QTest::addColumn<int>("package");
        QTest::addColumn<int>("question");
        // A picture's width hint makes its page ask each text one width the page before it
        // was never asked: that costs a layout, once, and the paint one more.
        QTest::addColumn<int>("layoutsAtTap");
        QTest::newRow("plain text") << 0 << 2 << 0;
        QTest::newRow("to a table") << 0 << 25 << 0;
        QTest::newRow("to a picture") << 1 << 6 << 2;
    }
    void tapShowsTheNextQuestionLaidOutAhead()
    {
        QFETCH(int, package);
        QFETCH(int, question);
        QFETCH(int, layoutsAtTap);
        WindowHarness harness;
        startPackage(harness, packages::kCatalogue[std::size_t(package)]);
        harness.answer(question - 1, 'a');
        QTest::qWait(20); // idle: the next question is built and laid out
        QHash<const qt::widgets::RichText*, int> before;
        for (const auto* text : harness.window.findChildren<qt::widgets::RichText*>())
            before[text] = text->layouts();
        harness.tap("tombol" + std::to_string(question) + 'a');

        // The next question's text and its five options were laid out while idle; the tap
        // that shows them lays them out again only where the table allows.
        const content::Question& shown
            = harness.app.face().question(static_cast<model::PackageId>(package), question + 1);
        QStringList texts { qt::widgets::richText(shown.text) };
        for (const auto& option : shown.options)
            texts << qt::widgets::richText(option);
        int checked = 0;
        for (const auto* text : harness.window.findChildren<qt::widgets::RichText*>()) {
            if (!texts.contains(text->text()))
                continue;
            ++checked;
            QVERIFY2(before.contains(text), qPrintable(text->text().left(40)));
            QVERIFY2(
                text->layouts() - before[text] <= layoutsAtTap, qPrintable(text->text().left(40)));
        }
        QCOMPARE(checked, 6);
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
