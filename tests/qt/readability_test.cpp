/*
 * Measures the real widgets to see that the window can be read: font sizes, column widths, scroll
 * ranges, picture scales and the colours of drawn pixels. Many cases open a package in a
 * WindowHarness of a given size and walk it by tapping option a, which brings up the next
 * question, so a loop's number and the screen must advance together. Screens are measured before
 * the tap that leaves them. The helpers at the top find the scroll area a widget stands in and
 * read a button's look from a grabbed image; other cases work on the theme's colour pairs, a lone
 * button or a window that is not shown.
 */
#include "harness.h"
#include "scenes.h"

#include "qt/pages/attempt_page.h"
#include "qt/widgets/buttons.h"
#include "qt/widgets/picture_view.h"
#include "qt/widgets/theme.h"

#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using packages::kCatalogue;
using testing_support::startPackage;
using testing_support::WindowHarness;

namespace {

// Question 12 and option c give "tombol12c".
std::string optionPath(int number, char option)
{
    return "tombol" + std::to_string(number) + option;
}

// The scroll area of the page `widget` stands on.
const QScrollArea* pageScrollArea(const QWidget& widget)
{
    // The climb goes on after a hit, so where scroll areas are nested the outermost wins. Null
    // when there is none.
    const QScrollArea* outer = nullptr;
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up))
            outer = area;
    }
    return outer;
}

// Whether all five options of the question on screen lie inside the visible part of the page.
bool allOptionsShow(WindowHarness& harness, int number)
{
    for (const char option : { 'a', 'b', 'c', 'd', 'e' }) {
        // A missing button counts as not showing, so a walk that has lost step with the screen
        // fails instead of passing.
        const QWidget* button = harness.button(optionPath(number, option));
        if (!button)
            return false;
        const QScrollArea* page = pageScrollArea(*button);
        // The button is placed in the viewport's own coordinates, which take the scroll position
        // into account; without a scroll area the whole window is the measure. An option cut by a
        // single pixel row does not count as showing.
        const QWidget* viewport = page ? page->viewport() : &harness.window;
        const QRect shown(button->mapTo(viewport, QPoint()), button->size());
        if (!viewport->rect().contains(shown))
            return false;
    }
    return true;
}

// The smallest font size the SVG sets, in its own units.
double smallestFontSize(const QByteArray& svg)
{
    // Matches the attribute form font-size="12" as well as the style form font-size:12. A unit
    // after the number is ignored.
    static const QRegularExpression size(u"font-size[=:]\"?([0-9.]+)"_s);
    // An SVG that sets no font size returns this start value, so a picture without labels passes
    // any lower limit.
    double smallest = 1e9;
    for (const auto& match : size.globalMatch(QString::fromUtf8(svg)))
        smallest = qMin(smallest, match.captured(1).toDouble());
    return smallest;
}

// As a widget draws itself: its fill, read inside its edge; the strongest contrast any pixel of
// its middle band (where its text stands) has with that fill; and whether its top edge is one
// unbroken line.
struct ButtonLook {
    // The ratio starts at 0, but the lowest a pixel can give is 1, when it equals the fill.
    double textContrast = 0;
    bool solidEdge = false;
};
ButtonLook lookOf(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    // Five pixels below the top in the middle column: under the edge and above the band where the
    // text stands.
    const QColor fill = image.pixelColor(image.width() / 2, 5);
    ButtonLook look;
    // The middle third of the rows: for a height of 60, rows 20 to 39.
    for (int y = image.height() / 3; y < image.height() * 2 / 3; ++y) {
        for (int x = 0; x < image.width(); ++x)
            look.textContrast = qMax(
                look.textContrast, qt::widgets::theme::contrastRatio(image.pixelColor(x, y), fill));
    }
    // Clear of the rounded corners.
    const QColor edge = image.pixelColor(16, 0);
    // An edge in the colour of the fill is no edge. Past that, one pixel of another colour along
    // the top row, such as a gap between dashes, makes it not solid.
    look.solidEdge = edge != fill;
    for (int x = 16; x < image.width() - 16; ++x)
        look.solidEdge = look.solidEdge && image.pixelColor(x, 0) == edge;
    return look;
}

} // namespace

// What makes the window readable: type and columns that follow the window, every option in
// view on a laptop, legible pictures, enough contrast, a window that fits a small screen.
class ReadabilityTest : public QObject {
    Q_OBJECT

private slots:
    void typeAndColumnFollowTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("bodyPx");
        QTest::addColumn<int>("columnWidth");
        QTest::newRow("phone") << QSize(360, 640) << 15 << 360 - 20; // less a scroll bar
        // The column measures 46 times the body size: 736 px at 16 px type and 1012 px at 22 px.
        QTest::newRow("laptop") << QSize(1280, 800) << 16 << 16 * 46;
        QTest::newRow("full HD") << QSize(1920, 1080) << 22 << 22 * 46;
    }
    void typeAndColumnFollowTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(int, bodyPx);
        QFETCH(int, columnWidth);
        WindowHarness harness(size);
        startPackage(harness, kCatalogue[0]);
        QLabel* text = nullptr;
        for (QLabel* label : harness.window.findChildren<QLabel*>()) {
            // Hidden labels are passed over, so text in a body that is not on screen cannot be
            // measured by mistake.
            if (label->isVisible() && label->text().contains(u"Danau Toba"_s))
                text = label;
        }
        QVERIFY(text);
        // QFontInfo tells the size of the font really used, where QFont would tell only the size
        // asked for.
        QCOMPARE(QFontInfo(text->font()).pixelSize(), bodyPx);
        // The column keeps its measure, or the page's width less its edges where that is less.
        const QScrollArea* page = pageScrollArea(*text);
        QVERIFY(page);
        const int scrollBar
            = page->verticalScrollBar()->isVisible() ? page->verticalScrollBar()->width() : 0;
        // On the phone a 12 px scroll bar would leave min(340, 360 - 20 - 12) = 328. On the laptop
        // 1260 px or a little less is free, so the 736 px measure stands.
        columnWidth = qMin(columnWidth, size.width() - 20 - scrollBar);
        QVERIFY2(qAbs(text->width() - columnWidth) <= 4,
            qPrintable(u"column %1 px, not %2"_s.arg(text->width()).arg(columnWidth)));
        const QLabel* heading = nullptr;
        for (QLabel* label : harness.window.findChildren<QLabel*>()) {
            if (label->isVisible() && label->text() == u"Soal 1 dari 50"_s)
                heading = label;
        }
        QVERIFY(heading);
        QVERIFY(QFontInfo(heading->font()).pixelSize() > bodyPx);
    }

    void everyOptionOfTheBankShowsOnALaptop_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("notFitting");
        for (int index = 0; index < 4; ++index) {
            QTest::newRow(kCatalogue[std::size_t(index)].suffix.data()) << index << QString();
        }
    }
    void everyOptionOfTheBankShowsOnALaptop()
    {
        QFETCH(int, index);
        QFETCH(QString, notFitting);
        const auto& info = kCatalogue[std::size_t(index)];
        WindowHarness harness({ 1280, 800 });
        startPackage(harness, info);
        // The numbers are collected and compared once at the end, so a failure names all the
        // questions that do not fit and not just the first.
        QStringList hidden;
        for (int number = 1; number <= info.questionCount; ++number) {
            harness.flush();
            if (!allOptionsShow(harness, number))
                hidden << QString::number(number);
            // Answering leads to the next question, so this has to follow the measuring.
            harness.tap(optionPath(number, 'a'));
        }
        QCOMPARE(hidden.join(u' '), notFitting);
    }

    // A question or essay taller than the page scrolls to its end, whatever came before it.
    void everyAttemptScreenScrollsToItsEnd_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        for (int index = 0; index < 4; ++index) {
            const std::string name(kCatalogue[std::size_t(index)].suffix);
            QTest::newRow((name + " phone").c_str()) << index << QSize(360, 640);
            QTest::newRow((name + " laptop").c_str()) << index << QSize(1280, 800);
        }
    }
    void everyAttemptScreenScrollsToItsEnd()
    {
        QFETCH(int, index);
        QFETCH(QSize, size);
        const auto& info = kCatalogue[std::size_t(index)];
        WindowHarness harness(size);
        startPackage(harness, info);
        QStringList cut;
        for (int number = 1; number <= info.questionCount + info.essayCount; ++number) {
            harness.flush();
            const QScrollArea* area = testing_support::attemptBody(harness.window);
            QVERIFY(area && area->widget());
            // How far the body must scroll to show its end. A body of 900 px in a viewport of 500
            // needs 400, and a maximum of 350 would cut off 50. Where the body fits, this is zero
            // or less and cannot exceed the maximum.
            const int hidden = area->widget()->height() - area->viewport()->height();
            if (hidden > area->verticalScrollBar()->maximum())
                cut << QString::number(number);
            // Numbers run on from the questions into the essays; an essay has no options, so the
            // continue button leads on from there.
            harness.tap(number <= info.questionCount ? optionPath(number, 'a') : "tombollanjut");
        }
        QCOMPARE(cut.join(u' '), QString());
    }

    void pictureLabelsStayLegible_data()
    {
        QTest::addColumn<int>("index");
        for (int index = 0; index < 4; ++index)
            QTest::newRow(kCatalogue[std::size_t(index)].suffix.data()) << index;
    }
    void pictureLabelsStayLegible()
    {
        QFETCH(int, index);
        const auto& info = kCatalogue[std::size_t(index)];
        // Counted over both sizes, so that a package in which no picture was found fails at the
        // end and does not pass without a check.
        int pictures = 0;
        // One window at a time: the type size is the application's.
        for (const QSize size : { QSize(360, 640), QSize(1920, 1080) }) {
            WindowHarness harness(size);
            startPackage(harness, info);
            const auto& questions = harness.app.packages().items(info.id).questions;
            for (int number = 1; number <= info.questionCount; ++number) {
                // Empty for a question without a picture, which is then just answered.
                const auto svg = app::Face::picture(questions[std::size_t(number - 1)]);
                if (svg) {
                    ++pictures;
                    harness.flush();
                    const auto* picture = harness.window.findChild<qt::widgets::PictureView*>();
                    QVERIFY(picture && picture->isVisible());
                    const double smallest
                        = smallestFontSize(QByteArray(svg->data(), qsizetype(svg->size())));
                    const QString where = u"question %1 at %2 px"_s.arg(number).arg(size.width());
                    // Font size in the SVG's units times the drawn scale gives pixels on screen: a
                    // 12 drawn at 0.75 is exactly 9 and passes, at 0.7 it is 8.4 and fails.
                    QVERIFY2(smallest * picture->drawnScale() >= 9,
                        qPrintable(
                            where + u": labels at %1 px"_s.arg(smallest * picture->drawnScale())));
                    // Applies to the 1920 px window: a wide window must not shrink a picture. The
                    // 0.999 leaves room for rounding.
                    if (size.width() >= 1280)
                        QVERIFY2(picture->drawnScale() >= 0.999, qPrintable(where));
                }
                harness.tap(optionPath(number, 'a'));
            }
        }
        QVERIFY(pictures > 0);
    }

    void aTapOpensAPictureFullWindowAndAnotherClosesIt()
    {
        WindowHarness harness({ 360, 640 });
        startPackage(harness, kCatalogue[0]);
        testing_support::scene_steps::answerToFirstPicture(harness, kCatalogue[0]);
        // Kept to show that neither click reaches through to the attempt and moves it to another
        // screen.
        const int screen = harness.screen();
        auto* picture = harness.window.findChild<qt::widgets::PictureView*>();
        QVERIFY(picture);
        QTest::mouseClick(picture, Qt::LeftButton);
        auto* full = harness.window.findChild<qt::widgets::FullPicture*>();
        QVERIFY(full && full->isVisible());
        QCOMPARE(full->geometry(), harness.window.rect());
        QTest::mouseClick(full, Qt::LeftButton);
        harness.flush();
        // findChild finds hidden children too, so hiding the full picture would not be enough: it
        // must have left the window's object tree.
        QVERIFY(!harness.window.findChild<qt::widgets::FullPicture*>());
        QCOMPARE(harness.screen(), screen);
    }

    void thePagerButtonAtAnEndReadsAsOneYetStaysLegible()
    {
        WindowHarness harness({ 1280, 800 });
        testing_support::scenes().at(u"answer key page"_s)(harness);
        const std::string pager(kCatalogue[2].pager);
        QPushButton* previous = harness.button(pager + "/sebelumnya");
        QPushButton* next = harness.button(pager + "/selanjutnya");
        QVERIFY(previous && next);
        // At page 1 the end came with the button; at the last page it comes by turning.
        const ButtonLook first = lookOf(*previous);
        // Starts at page 1, so a key of 10 items takes nine taps to reach its last page.
        for (int page = 1; page < kCatalogue[2].itemCount(); ++page)
            harness.tap(pager + "/selanjutnya");
        // Makes sure the taps did reach the end before the look of the button is judged.
        QCOMPARE(next->property("ended"), QVariant(true));
        const ButtonLook last = lookOf(*next);
        for (const ButtonLook& end : { first, last }) {
            QVERIFY2(end.textContrast >= 3, qPrintable(QString::number(end.textContrast)));
            QVERIFY(end.solidEdge);
        }
        // Turned back, it looks as a live button again: white on teal.
        harness.tap(pager + "/sebelumnya");
        QVERIFY(lookOf(*next).textContrast > 7);
    }

    void everyTextMeetsItsContrast()
    {
        for (const auto& pair : qt::widgets::theme::textPairs()) {
            const double ratio = qt::widgets::theme::contrastRatio(pair.text, pair.background);
            // QVERIFY2 returns at the first pair that falls short, and the message names its use
            // and its ratio.
            QVERIFY2(ratio >= (pair.large ? 3.0 : 4.5),
                qPrintable(
                    u"%1: %2 : 1"_s.arg(QString::fromLatin1(pair.use)).arg(ratio, 0, 'f', 2)));
        }
    }

    // After a tap the next screen's option comes to rest under the pointer: it must not look
    // chosen or pressed.
    void anOptionUnderThePointerIsTintedAndKeepsTheEdgeOfAnUntouchedOne()
    {
        using namespace qt::widgets::theme;
        // Has no parent and is not shown; grab() draws it all the same.
        qt::widgets::OptionButton option(u"Dieng"_s, u"A"_s);
        option.resize(320, 56);
        // Samples two pixels at half height: one in the left edge and one 8 px in from the right,
        // where the fill shows.
        const auto look = [&option] {
            const QImage image = option.grab().toImage();
            const int middle = image.height() / 2;
            return std::pair { image.pixelColor(1, middle),
                image.pixelColor(image.width() - 8, middle) };
        };
        const auto [restEdge, restFill] = look();
        // Stands in for a real pointer, which could not rest on a button that is not on screen.
        option.setAttribute(Qt::WA_UnderMouse);
        const auto [hoverEdge, hoverFill] = look();
        // The pointer attribute stays set, so this is a press under the pointer and is compared
        // with the hover look.
        option.setDown(true);
        const auto [pressedEdge, pressedFill] = look();
        QCOMPARE(hoverEdge, restEdge);
        QVERIFY(hoverFill != restFill);
        // The tint must be there but faint, well short of the change a press makes to fill and
        // edge together.
        QVERIFY(contrastRatio(hoverFill, restFill) < 1.1);
        QVERIFY(pressedFill != hoverFill && pressedEdge != hoverEdge);
    }

    void theDefaultWindowFitsASmallLaptopAtAHundredAndTwentyFivePercent()
    {
        // 1366x768 at 125 % leaves 1093x614 logical pixels, less a title bar and a panel.
        const QSize available(1366 * 4 / 5, 768 * 4 / 5 - 32 - 40);
        qt::platform::QtPlatform platform([] {});
        app::App app(platform, testing_support::bank());
        // The window is not shown, so its size is the one it gives itself. Integer division makes
        // the room 1366 * 4 / 5 = 1092 by 614 - 72 = 542.
        const qt::Window window(app, platform);
        QVERIFY(window.width() <= available.width());
        QVERIFY(window.height() <= available.height());
        // The minimum counts as well: a window whose minimum exceeds the screen could not be made
        // to fit by dragging.
        QVERIFY(window.minimumWidth() <= available.width());
        QVERIFY(window.minimumHeight() <= available.height());
    }
};

QTEST_MAIN(ReadabilityTest)
#include "readability_test.moc"
