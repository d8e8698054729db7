#include "qt/widgets/theme.h"

#include <QApplication>
#include <QTest>

using namespace Qt::StringLiterals;

// The start-up font check: it passes for the window's texts in the window's font, and fails
// for text the installed fonts cannot draw.
class FontTest : public QObject {
    Q_OBJECT

private slots:
    void fontCheck_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::newRow("the title") << u"Latihan Geografi"_s << true;
        QTest::newRow("the screens' letters") << qt::widgets::theme::fontSample() << true;
        // An unassigned code point: no font anywhere has a glyph for it.
        QTest::newRow("a character without a glyph") << u"Latihan \u2fe0"_s << false;
    }
    void fontCheck()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QCOMPARE(qt::widgets::theme::fontShowsText(qt::widgets::theme::baseFont(), text), shown);
    }
};

QTEST_MAIN(FontTest)
#include "font_test.moc"
