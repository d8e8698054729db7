#include "harness.h"

#include "qt/widgets/content_view.h"
#include "qt/widgets/opening_art.h"
#include "qt/widgets/rich_text.h"

#include <QDir>
#include <QLabel>

namespace {

int threadCount()
{
    return static_cast<int>(QDir(QStringLiteral("/proc/self/task"))
                                .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
                                .size());
}

} // namespace

// What a frame costs: the opening's artwork drawn without helper threads, and a bank text laid
// out once for each width however often the layouts ask.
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

    void bankTextIsLaidOutOnceForEachWidthAndMeasuresAsALabel()
    {
        const QString html = qt::widgets::richText(
            "<p>Perhatikan data berikut.</p><table><tr><th>Kota</th><th>Penduduk</th></tr>"
            "<tr><td>Medan</td><td>2.435.252</td></tr></table><p>Kepadatan tertinggi ....</p>");
        qt::widgets::RichText text(html);
        QLabel label(html);
        label.setWordWrap(true);
        label.setTextFormat(Qt::RichText);
        for (const int width : { 300, 300, 180, 300, 180 })
            QCOMPARE(text.heightForWidth(width), label.heightForWidth(width));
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
