#include "harness.h"

#include "qt/widgets/opening_art.h"
#include "qt/widgets/rich_text.h"

#include <QDir>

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
// the next question with texts laid out while the app was idle.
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
        QTest::newRow("plain text") << 0 << 2;
        QTest::newRow("to a table") << 0 << 25;
        QTest::newRow("to a picture") << 1 << 6;
    }
    void tapShowsTheNextQuestionLaidOutAhead()
    {
        QFETCH(int, package);
        QFETCH(int, question);
        WindowHarness harness;
        startPackage(harness, packages::kCatalogue[std::size_t(package)]);
        harness.answer(question - 1, 'a');
        QTest::qWait(20); // idle: the next question is laid out
        const auto before = harness.window.findChildren<qt::widgets::RichText*>();
        harness.tap("tombol" + std::to_string(question) + 'a');

        // The question's text and its five options come laid out. A page with a picture asks
        // its texts one width no earlier page asked, so a text may lay itself out for that and
        // then for the width it is drawn at; never once for every size question.
        int texts = 0;
        for (const auto* text : harness.window.findChildren<qt::widgets::RichText*>()) {
            if (!text->isVisible() || before.contains(text))
                continue;
            ++texts;
            QVERIFY2(text->layouts() <= 2, qPrintable(text->text().left(40)));
        }
        QCOMPARE(texts, 6);
    }
};

QTEST_MAIN(FrameTest)
#include "frame_test.moc"
