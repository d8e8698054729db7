#include "harness.h"

#include <QScrollArea>

#include <functional>
#include <map>

using namespace Qt::StringLiterals;
using packages::kCatalogue;
using testing_support::startPackage;
using testing_support::WindowHarness;

namespace {

using Scene = std::function<void(WindowHarness&)>;

void finishUsbn(WindowHarness& harness, int index)
{
    startPackage(harness, kCatalogue[std::size_t(index)]);
    harness.answer(40, 'b');
    for (int essay = 0; essay < 5; ++essay)
        harness.tap("tombollanjut");
}

void openMenu(WindowHarness& harness)
{
    harness.tap("menu/button");
    harness.settle();
}

// The screens and panels a student can rest on, each set up by taps.
const std::map<QString, Scene>& scenes()
{
    static const std::map<QString, Scene> all {
        { u"title"_s, [](WindowHarness& h) { h.settle(); } },
        { u"exam choice"_s,
            [](WindowHarness& h) {
                h.settle();
                h.tap("btn_hit");
                h.settle();
            } },
        { u"package choice"_s,
            [](WindowHarness& h) {
                h.settle();
                h.tap("btn_hit");
                h.settle();
                h.tap("paketusbn_btn");
                h.settle();
            } },
        { u"intro"_s,
            [](WindowHarness& h) {
                h.settle();
                h.tap("btn_hit");
                h.settle();
                h.tap("paketusbn_btn");
                h.settle();
                h.tap("paket2013_btn");
            } },
        { u"question with a picture"_s,
            [](WindowHarness& h) {
                startPackage(h, kCatalogue[0]);
                h.answer(4, 'a');
            } },
        { u"question with a pane"_s,
            [](WindowHarness& h) {
                startPackage(h, kCatalogue[1]);
                h.answer(13, 'a');
            } },
        { u"stop dialog"_s,
            [](WindowHarness& h) {
                startPackage(h, kCatalogue[0]);
                h.tap("stopdulu");
            } },
        { u"essay"_s,
            [](WindowHarness& h) {
                startPackage(h, kCatalogue[3]);
                h.answer(40, 'c');
            } },
        { u"finish"_s, [](WindowHarness& h) { finishUsbn(h, 2); } },
        { u"score with retry prompt"_s,
            [](WindowHarness& h) {
                finishUsbn(h, 3);
                h.tap("lihatskorebutton");
                h.tap("ulangi");
            } },
        { u"exit dialog on the score screen"_s,
            [](WindowHarness& h) {
                finishUsbn(h, 3);
                h.tap("lihatskorebutton");
                h.app.stage().keyDown();
                h.window.refresh();
            } },
        { u"answer key page"_s,
            [](WindowHarness& h) {
                finishUsbn(h, 2);
                h.tap("lihatskorebutton");
                h.tap("kunci");
            } },
        { u"answer key page with a pane"_s,
            [](WindowHarness& h) {
                finishUsbn(h, 2);
                h.tap("lihatskorebutton");
                h.tap("kunci");
                for (int page = 1; page < 42; ++page)
                    h.tap("reviewjawabangeo13/selanjutnya");
            } },
        { u"menu open"_s,
            [](WindowHarness& h) {
                h.settle();
                openMenu(h);
            } },
        { u"menu exit panel"_s,
            [](WindowHarness& h) {
                h.settle();
                openMenu(h);
                h.tap("menu/exit");
            } },
        { u"menu start panel"_s,
            [](WindowHarness& h) {
                h.settle();
                openMenu(h);
                h.tap("menu/usbn_06");
            } },
        { u"menu confirmation in an attempt"_s,
            [](WindowHarness& h) {
                startPackage(h, kCatalogue[0]);
                openMenu(h);
                h.tap("menu/usbn_13");
            } },
        { u"time up"_s,
            [](WindowHarness& h) {
                startPackage(h, kCatalogue[1]);
                auto& timer = static_cast<qt::platform::QtRepeatingTimer&>(
                    *h.app.packages().state(static_cast<model::PackageId>(1)).myTimer);
                for (int tick = 0; tick < 7200; ++tick)
                    timer.fire();
                h.flush();
            } },
    };
    return all;
}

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
