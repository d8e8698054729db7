#include "harness.h"
#include "scenes.h"
#include "support/scene_texts.h"

#include <QAbstractButton>
#include <QLabel>

#include <set>
#include <string>

using namespace Qt::StringLiterals;
using testing_support::scenes;
using testing_support::WindowHarness;

namespace {

// What the window shows and says below `widget`: the lines of every visible label and the name
// of every visible named widget, a button by its name alone. Bodies made ahead or left behind
// wait beside the window, out of sight; the scroll cue shows only while options lie below the
// fold, which the scene leaves to the view.
void collect(const QWidget& widget, const QWidget& window, std::set<std::string>& into)
{
    for (const QWidget* child : widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible() || child->isWindow() || child->property("role") == u"cue"_s)
            continue;
        const QRect place(child->mapTo(&window, QPoint()), child->size());
        if (place.right() < 0 || place.left() >= window.width())
            continue;
        if (const QString name = child->accessibleName(); !name.isEmpty())
            into.insert(testing_support::normalisedName(name.toStdString()));
        if (qobject_cast<const QAbstractButton*>(child))
            continue;
        if (const auto* label = qobject_cast<const QLabel*>(child)) {
            for (std::string& line : testing_support::shownLines(label->text().toStdString()))
                into.insert(std::move(line));
        }
        collect(*child, window, into);
    }
}

QString listed(const std::set<std::string>& texts)
{
    QStringList lines;
    for (const std::string& text : texts)
        lines << u"  "_s + QString::fromStdString(text);
    return lines.join(u'\n');
}

} // namespace

// The window shows and says what the scene of each screen says, no more and no less; the web
// view is held to the same set, so the two views say the same.
class ParityTest : public QObject {
    Q_OBJECT

private slots:
    void windowShowsWhatTheSceneSays_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("scene");
        for (const QSize size : { QSize(360, 640), QSize(1280, 800) }) {
            for (const auto& [name, build] : scenes()) {
                const QString row = u"%1 %2x%3"_s.arg(name).arg(size.width()).arg(size.height());
                QTest::newRow(row.toUtf8().constData()) << size << name;
            }
        }
    }
    void windowShowsWhatTheSceneSays()
    {
        QFETCH(QSize, size);
        QFETCH(QString, scene);
        WindowHarness harness(size);
        scenes().at(scene)(harness);
        harness.flush();
        std::set<std::string> shown;
        collect(harness.window, harness.window, shown);
        const std::set<std::string> said
            = testing_support::sceneTexts(scene::compose(harness.app.face()));
        QVERIFY(!said.empty());
        std::set<std::string> missing;
        std::set<std::string> extra;
        std::set_difference(said.begin(), said.end(), shown.begin(), shown.end(),
            std::inserter(missing, missing.end()));
        std::set_difference(shown.begin(), shown.end(), said.begin(), said.end(),
            std::inserter(extra, extra.end()));
        QVERIFY2(missing.empty() && extra.empty(),
            qPrintable(u"said but not shown:\n%1\nshown but not said:\n%2"_s.arg(
                listed(missing), listed(extra))));
    }
};

QTEST_MAIN(ParityTest)
#include "parity_test.moc"
