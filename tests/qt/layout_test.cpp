#include "harness.h"
#include "scenes.h"

#include <QScrollArea>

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
};

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
