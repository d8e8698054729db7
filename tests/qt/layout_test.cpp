#include "harness.h"
#include "scenes.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/corner_menu_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/rich_text.h"
#include "qt/widgets/theme.h"

#include <QImage>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;
using testing_support::scenes;
using testing_support::WindowHarness;

namespace {

// The outermost scroll area that `widget` lies in, or null.
const QScrollArea* outerScrollArea(const QWidget& widget)
{
    const QScrollArea* outer = nullptr;
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up);
            area && area->widget() && area->widget()->isAncestorOf(&widget))
            outer = area;
    }
    return outer;
}

// Every control the stage shows must have a visible widget that lies inside the window; one
// in a scroll area must lie inside the scroll area's width, and the scroll area in the window.
// A hidden control's widget must not show.
void checkShown(WindowHarness& harness, const stage::Sequence& sequence, const std::string& prefix)
{
    const QRect window = harness.window.rect();
    for (const auto& control : sequence.controls()) {
        const std::string path = prefix + control->name();
        const QWidget* widget = harness.window.widgetFor(*control);
        if (!control->isVisible()) {
            QVERIFY2(!widget || !widget->isVisible(), (path + " shows while hidden").c_str());
            continue; // nor is anything inside it
        }
        QVERIFY2(widget, path.c_str());
        QVERIFY2(widget->isVisible(), path.c_str());
        const QRect rect(widget->mapTo(&harness.window, QPoint()), widget->size());
        QVERIFY2(!rect.isEmpty(), path.c_str());
        if (const QScrollArea* area = outerScrollArea(*widget)) {
            const QRect viewport(
                area->viewport()->mapTo(&harness.window, QPoint()), area->viewport()->size());
            QVERIFY2(window.contains(viewport), path.c_str());
            QVERIFY2(rect.left() >= viewport.left() && rect.right() <= viewport.right(),
                (path + " is wider than its scroll area").c_str());
        } else {
            QVERIFY2(window.contains(rect), (path + " lies outside the window").c_str());
        }
        if (const stage::Sequence* nested = control->sequence()) {
            checkShown(harness, *nested, path + "/");
            if (QTest::currentTestFailed())
                return;
        }
    }
}

// The baselines of the lines of text in `image`, from the top: in each run of rows with ink,
// the lowest row that most of its letters reach (below it only descenders).
std::vector<int> baselines(const QImage& image)
{
    std::vector<int> ink(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ink[y] += qGray(image.pixel(x, y)) < 110;
    }
    std::vector<int> found;
    for (int y = 0; y < image.height();) {
        if (ink[y] == 0) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < image.height() && ink[y] > 0)
            ++y;
        const int most = *std::max_element(ink.begin() + top, ink.begin() + y);
        int base = y - 1;
        while (ink[base] * 5 < most * 2)
            --base;
        found.push_back(base);
    }
    return found;
}

} // namespace

// The window's layout at a phone's size and at full HD.
class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void everyShownControlLiesInsideTheWindow_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("scene");
        for (const QSize size : { QSize(360, 640), QSize(1920, 1080) }) {
            for (const auto& [name, build] : scenes()) {
                const QString row = u"%1x%2 %3"_s.arg(size.width()).arg(size.height()).arg(name);
                QTest::newRow(row.toUtf8().constData()) << size << name;
            }
        }
    }
    void everyShownControlLiesInsideTheWindow()
    {
        QFETCH(QSize, size);
        QFETCH(QString, scene);
        WindowHarness harness(size);
        QVERIFY(QTest::qWaitForWindowExposed(&harness.window));
        scenes().at(scene)(harness);
        harness.flush();
        QCOMPARE(harness.window.size(), size); // no screen asks for more than the window has
        checkShown(harness, harness.main(), {});
    }

    // A dialog's or panel's answers and the top bar's action are read at a glance: no button
    // label there breaks over lines.
    void everyPromptAndBarButtonSaysItsAnswerOnOneLine_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("inBar");
        for (const QSize size : { QSize(360, 640), QSize(1280, 800), QSize(1920, 1080) }) {
            const auto add = [&](const QString& name, bool inBar) {
                const QString row = u"%1x%2 %3%4"_s.arg(size.width())
                                        .arg(size.height())
                                        .arg(name, inBar ? u" bar"_s : QString());
                QTest::newRow(row.toUtf8().constData()) << size << name << inBar;
            };
            for (const QString& name : { u"stop dialog"_s, u"exit dialog on the score screen"_s,
                     u"score with retry prompt"_s, u"menu exit panel"_s, u"menu start panel"_s,
                     u"menu confirmation in an attempt"_s, u"time up"_s })
                add(name, false);
            for (const QString& name : { u"question"_s, u"essay"_s, u"answer key page"_s })
                add(name, true);
        }
    }
    void everyPromptAndBarButtonSaysItsAnswerOnOneLine()
    {
        QFETCH(QSize, size);
        QFETCH(QString, scene);
        QFETCH(bool, inBar);
        WindowHarness harness(size);
        scenes().at(scene)(harness);
        harness.flush();
        // The widgets' classes have no meta-objects of their own, so they are told apart here.
        const auto inPlace = [inBar](const QWidget* widget) {
            for (const QWidget* up = widget; up; up = up->parentWidget()) {
                if (inBar ? up->objectName() == u"topBar"_s
                          : dynamic_cast<const qt::widgets::PromptView*>(up) != nullptr
                            || dynamic_cast<const qt::widgets::CornerMenuView*>(up) != nullptr)
                    return true;
            }
            return false;
        };
        int buttons = 0;
        for (const QWidget* widget : harness.window.findChildren<QWidget*>()) {
            const auto* button = dynamic_cast<const qt::widgets::WrappingButton*>(widget);
            if (button && button->isVisible() && inPlace(button)) {
                ++buttons;
                const auto* label = button->findChild<QLabel*>();
                QVERIFY2(
                    label->heightForWidth(label->width()) < 2 * label->fontMetrics().lineSpacing(),
                    qPrintable(button->text() + u" breaks over lines"_s));
            }
        }
        QVERIFY2(buttons > 0, "the place shows no button");
    }

    // The bank's texts, in a question's options as in its solution, set their lines the layout's
    // line height of the type apart, as the web app does.
    void bankTextLinesStandTheLayoutsLineHeightApart_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("scene");
        for (const QSize size : { QSize(360, 640), QSize(1920, 1080) }) {
            for (const QString& name : { u"question"_s, u"answer key page"_s }) {
                const QString row = u"%1x%2 %3"_s.arg(size.width()).arg(size.height()).arg(name);
                QTest::newRow(row.toUtf8().constData()) << size << name;
            }
        }
    }
    void bankTextLinesStandTheLayoutsLineHeightApart()
    {
        QFETCH(QSize, size);
        QFETCH(QString, scene);
        WindowHarness harness(size);
        scenes().at(scene)(harness);
        harness.flush();
        const scene::Layout layout = qt::widgets::theme::layoutFor(size);
        const double pitch = layout.bodyPx * layout.lineHeight;
        int pairs = 0;
        for (auto* text : harness.window.findChildren<qt::widgets::RichText*>()) {
            if (!text->isVisible() || text->text().contains(u"<table"_s))
                continue;
            QCOMPARE(text->font().pixelSize(), layout.bodyPx);
            const std::vector<int> lines = baselines(text->grab().toImage());
            for (std::size_t i = 1; i < lines.size(); ++i) {
                const int apart = lines[i] - lines[i - 1];
                if (apart > 1.3 * pitch)
                    continue; // a paragraph's end
                ++pairs;
                QVERIFY2(qAbs(apart - pitch) <= 1.0,
                    qPrintable(u"lines %1 px apart in \"%2\", not %3"_s.arg(apart)
                                   .arg(text->text().left(40))
                                   .arg(pitch)));
            }
        }
        QVERIFY2(pairs > 0, "no text of the bank runs over lines");
    }
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
