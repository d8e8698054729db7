#include "harness.h"
#include "scenes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <map>

using namespace Qt::StringLiterals;
using testing_support::scenes;
using testing_support::WindowHarness;

namespace {

// The main scenes, compared at each size with a picture kept in the repository.
const char* const kScenes[] = { "title", "exam choice", "intro", "question",
    "question with a picture", "question with a pane", "stop dialog", "essay", "finish",
    "score with retry prompt", "answer key page", "menu open", "menu start panel" };

// Stored at most this wide, in 256 colours: enough to see a layout change, small in the repo.
constexpr int kStoredWidth = 480;
// A pixel differs when a channel is this far off; a scene differs when more than this share
// of its pixels do (font hinting and antialiasing move a few).
constexpr int kChannelTolerance = 40;
constexpr double kPixelShareTolerance = 0.004;
// Two roads to one size in one process draw with the same fonts: only antialiasing may differ.
constexpr int kResizeDifferingPixels = 200;

// Narrower renders keep their size, so the 360 px phone scenes are stored unscaled; wider ones
// shrink in proportion.
QImage stored(const QImage& render)
{
    const QImage scaled = render.width() > kStoredWidth
        ? render.scaledToWidth(kStoredWidth, Qt::SmoothTransformation)
        : render;
    // ThresholdDither picks the nearest colour without spreading the error, so a small change
    // doesn't disturb the pixels around it.
    return scaled.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AutoColor);
}

// The pixels of `actual` that differ from `expected`, in red over a faded copy, and their count.
std::pair<QImage, int> difference(const QImage& expected, const QImage& actual)
{
    // Both images must have the same size, since one pair of coordinates reads both; the caller
    // checks this. Converting from indexed colour also puts the two on a common format, whatever
    // their palettes.
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    QImage diff(b.size(), QImage::Format_RGB32);
    int differing = 0;
    for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            // A channel that is off by exactly 40 still passes; 41 marks the pixel.
            const bool off = std::abs(qRed(p) - qRed(q)) > kChannelTolerance
                || std::abs(qGreen(p) - qGreen(q)) > kChannelTolerance
                || std::abs(qBlue(p) - qBlue(q)) > kChannelTolerance;
            differing += off;
            // Squeezes the grey range into 192 to 255, so that even black turns pale and the red
            // marks stand out.
            const int grey = 192 + qGray(q) / 4;
            diff.setPixel(x, y, off ? qRgb(255, 0, 0) : qRgb(grey, grey, grey));
        }
    }
    return { diff, differing };
}

QString fileName(const QString& scene, const QSize& size)
{
    // "question with a picture" at 360x640 becomes "question-with-a-picture-360x640.png".
    return u"%1-%2x%3.png"_s.arg(QString(scene).replace(u' ', u'-'))
        .arg(size.width())
        .arg(size.height());
}

} // namespace

// Reference renders. LATIHAN_UPDATE_RENDERS=1 writes the references afresh, and
// LATIHAN_RENDER_FULL_SIZE=folder every render at full size for a look; on a mismatch the test
// writes expected, actual and difference images into its output folder.
class RenderTest : public QObject {
    Q_OBJECT

private slots:
    void theOpeningEndsWithoutAJump()
    {
        WindowHarness harness({ 1280, 800 });
        // Returns the widget's place in window coordinates, or an empty rectangle when no visible
        // widget has that name.
        const auto placeOf = [&harness](const QString& accessibleName) {
            harness.flush();
            for (const QWidget* widget : harness.window.findChildren<QWidget*>()) {
                if (widget->isVisible() && widget->accessibleName() == accessibleName)
                    return QRect(widget->mapTo(&harness.window, QPoint()), widget->size());
            }
            return QRect();
        };
        // Stops on the screen just before the title, so the globe can be measured there before
        // settle() runs on to the title.
        while (harness.screen() < app::kTitleScreen - 1)
            harness.platform.tickDisplay();
        const QRect globe = placeOf(u"Gambar bola dunia"_s);
        // Two failed lookups would give equal empty rectangles, and the final comparison would
        // pass without a globe.
        QVERIFY(!globe.isEmpty());
        harness.settle();
        QCOMPARE(harness.screen(), app::kTitleScreen);
        QVERIFY(harness.button("btn_hit"));
        QCOMPARE(placeOf(u"Gambar bola dunia"_s), globe);
    }

    void sceneLooksAsItsReference_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("scene");
        for (const QSize size : { QSize(360, 640), QSize(1280, 800), QSize(1920, 1080) }) {
            for (const char* scene : kScenes) {
                const QString row = u"%1 %2x%3"_s.arg(QString::fromLatin1(scene))
                                        .arg(size.width())
                                        .arg(size.height());
                QTest::newRow(row.toUtf8().constData()) << size << QString::fromLatin1(scene);
            }
        }
    }
    void sceneLooksAsItsReference()
    {
        QFETCH(QSize, size);
        QFETCH(QString, scene);
        WindowHarness harness(size);
        QVERIFY(QTest::qWaitForWindowExposed(&harness.window));
        // at() throws for an unknown name, so each entry of kScenes has to be a key in scenes().
        scenes().at(scene)(harness);
        harness.flush();
        const QImage render = harness.window.grab().toImage();
        const QImage actual = stored(render);
        const QString name = fileName(scene, size);
        // Comes before the update branch, so full-size renders can be had in either mode. The
        // folder must exist already, as QImage::save() doesn't create it.
        if (const QString look = qEnvironmentVariable("LATIHAN_RENDER_FULL_SIZE"); !look.isEmpty())
            QVERIFY(render.save(QDir(look).filePath(name)));
        const QDir references(QStringLiteral(LATIHAN_RENDER_REFERENCES));
        // Reads as 0 when unset or not a number, so the value has to be a nonzero integer. In this
        // mode nothing is compared.
        if (qEnvironmentVariableIntValue("LATIHAN_UPDATE_RENDERS")) {
            QVERIFY(actual.save(references.filePath(name)));
            return;
        }
        const QDir output(QStringLiteral(LATIHAN_RENDER_OUTPUT));
        const QString stem = name.chopped(4);
        // Images left by an earlier run are removed first, so a scene that now passes leaves none
        // behind.
        for (const char* kind : { "-expected.png", "-actual.png", "-diff.png" })
            QFile::remove(output.filePath(stem + QLatin1String(kind)));
        const QImage expected(references.filePath(name));
        QVERIFY2(!expected.isNull(), qPrintable(u"no reference "_s + name));
        // Images of different sizes can't be compared pixel by pixel. All pixels then count as
        // differing, which makes the share 1 and fails the scene, with no difference image to
        // save.
        const auto [diff, differing] = expected.size() == actual.size()
            ? difference(expected, actual)
            : std::pair { QImage(), actual.width() * actual.height() };
        const double share = double(differing) / (actual.width() * actual.height());
        if (share > kPixelShareTolerance) {
            expected.save(output.filePath(stem + u"-expected.png"_s));
            actual.save(output.filePath(stem + u"-actual.png"_s));
            if (!diff.isNull())
                diff.save(output.filePath(stem + u"-diff.png"_s));
            QFAIL(qPrintable(u"%1: %2 % of the pixels differ; see %3"_s.arg(name)
                                 .arg(share * 100, 0, 'f', 2)
                                 .arg(output.filePath(stem + u"-diff.png"_s))));
        }
    }

    // The road to a size leaves no trace: a screen built at another size and then resized
    // draws the frame of one built at its size.
    void sceneResizedLooksAsOneBuiltAtItsSize_data()
    {
        QTest::addColumn<QSize>("from");
        QTest::addColumn<QString>("scene");
        for (const QSize from : { QSize(1920, 1080), QSize(360, 640) }) {
            for (const char* scene : kScenes) {
                const QString row = u"%1 from %2x%3"_s.arg(QString::fromLatin1(scene))
                                        .arg(from.width())
                                        .arg(from.height());
                QTest::newRow(row.toUtf8().constData()) << from << QString::fromLatin1(scene);
            }
        }
    }
    void sceneResizedLooksAsOneBuiltAtItsSize()
    {
        QFETCH(QSize, from);
        QFETCH(QString, scene);
        const QSize size(1280, 800);
        const auto renderAfter = [&scene, &size](const QSize& built) {
            WindowHarness harness(built);
            scenes().at(scene)(harness);
            harness.flush();
            harness.window.resize(size);
            harness.flush();
            QImage image = harness.window.grab().toImage();
            // The clock runs on wall time, so two roads built a second apart read apart.
            if (const QWidget* clock = harness.widget("timer_txt"); clock && clock->isVisible()) {
                QPainter painter(&image);
                painter.fillRect(
                    QRect(clock->mapTo(&harness.window, QPoint()), clock->size()), Qt::black);
            }
            return image;
        };
        // Built at its size once for both roads.
        static std::map<QString, QImage> builtAtSize;
        if (!builtAtSize.contains(scene))
            builtAtSize[scene] = renderAfter(size);
        const QImage& direct = builtAtSize[scene];
        const QImage resized = renderAfter(from);
        QCOMPARE(resized.size(), direct.size());
        const auto [diff, differing] = difference(direct, resized);
        if (differing > kResizeDifferingPixels) {
            const QDir output(QStringLiteral(LATIHAN_RENDER_OUTPUT));
            const QString stem = u"resized-"_s + fileName(scene, from).chopped(4);
            direct.save(output.filePath(stem + u"-expected.png"_s));
            resized.save(output.filePath(stem + u"-actual.png"_s));
            diff.save(output.filePath(stem + u"-diff.png"_s));
            QFAIL(qPrintable(u"%1 pixels differ; see %2"_s.arg(differing).arg(
                output.filePath(stem + u"-diff.png"_s))));
        }
    }
};

QTEST_MAIN(RenderTest)
#include "render_test.moc"
