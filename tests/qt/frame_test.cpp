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
        globe.resize(380, 380); // as in the window at its first size
        QImage target(380, 380, QImage::Format_ARGB32_Premultiplied);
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
        // A page with a picture asks its text a width the page before it was never asked:
        // that costs a layout, and the paint one more; never one for every size question.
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
        const auto buttonsBefore = harness.window.findChildren<QPushButton*>();
        harness.tap("tombol" + std::to_string(question) + 'a');

        // The next question's text was laid out while idle and its options made then; the tap
        // that shows them makes none of them and lays the text out again only where the table
        // allows.
        const content::Question& shown
            = harness.app.face().question(static_cast<model::PackageId>(package), question + 1);
        int checked = 0;
        for (const auto* text : harness.window.findChildren<qt::widgets::RichText*>()) {
            if (text->text() != qt::widgets::richText(shown.text))
                continue;
            ++checked;
            QVERIFY(before.contains(text));
            QEXPECT_FAIL("to a table",
                "a text with a table is asked widths at the tap that its page made ahead was not",
                Continue);
            QVERIFY2(text->layouts() - before[text] <= layoutsAtTap,
                qPrintable(QString::number(text->layouts() - before[text])));
        }
        QCOMPARE(checked, 1);
        for (const char option : { 'a', 'b', 'c', 'd', 'e' }) {
            QPushButton* button = harness.button("tombol" + std::to_string(question + 1) + option);
            QVERIFY(button);
            QVERIFY(buttonsBefore.contains(button));
        }
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
