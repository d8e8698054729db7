/*
 * Sends keys to the window or to a focused button and checks that the exit or stop dialog opens,
 * and that nothing else reacts. The first test sets traps for each key: a shortcut bound to it and
 * two buttons able to take focus. The others cover modifier keys and a key pressed during an
 * attempt. A flush follows the key events, so that pending layouts and deletions are done before
 * the dialog is examined.
 */
#include "harness.h"

#include <QShortcut>

using testing_support::WindowHarness;

// Every key-down reaches the app, whatever the key and wherever it lands, and nothing else
// happens: no shortcut, no button pressed by its key, no focus moved.
class KeyFilterTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeyOpensTheExitDialogAndItsSecondButtonClosesIt_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("escape") << int(Qt::Key_Escape);
        QTest::newRow("letter") << int(Qt::Key_A);
        QTest::newRow("phone back") << int(Qt::Key_Back);
        QTest::newRow("space on a button") << int(Qt::Key_Space);
        QTest::newRow("tab") << int(Qt::Key_Tab);
        QTest::newRow("arrow") << int(Qt::Key_Left);
        QTest::newRow("return") << int(Qt::Key_Return);
    }
    void everyKeyOpensTheExitDialogAndItsSecondButtonClosesIt()
    {
        QFETCH(int, key);
        WindowHarness harness;
        QVERIFY(QTest::qWaitForWindowExposed(&harness.window));
        harness.settle();
        QCOMPARE(harness.screen(), 10);
        int shortcutFired = 0;
        // Bound to the very key under test for the whole application, so it would fire if the key
        // got as far as shortcut handling. It is declared after the harness and so destroyed
        // before its parent window, which then does not delete it a second time.
        QShortcut shortcut(QKeySequence(key), &harness.window);
        shortcut.setContext(Qt::ApplicationShortcut);
        connect(&shortcut, &QShortcut::activated, [&] { ++shortcutFired; });
        // Two buttons that could take focus, so Tab or an arrow would have somewhere to go.
        QPushButton* start = harness.button("btn_hit");
        QPushButton* menu = harness.button("menu/button");
        QVERIFY(start && menu);
        start->setFocusPolicy(Qt::StrongFocus);
        menu->setFocusPolicy(Qt::StrongFocus);
        harness.window.activateWindow();
        // A widget has the application's focus only in an active window, so the focus checks need
        // this wait.
        QVERIFY(QTest::qWaitForWindowActive(&harness.window));
        start->setFocus();
        QCOMPARE(QApplication::focusWidget(), start);

        QTest::keyClick(start, Qt::Key(key));
        harness.flush();

        QCOMPARE(harness.screen(), 10); // the start button was not pressed by its key
        QCOMPARE(shortcutFired, 0);
        // Tab and the arrow would have moved the focus to the menu button.
        QCOMPARE(QApplication::focusWidget(), start);
        QVERIFY(harness.control("respon")->isVisible());
        // The pointer is used again after the dialog closes, so the test relies on the widget
        // being hidden then, not deleted.
        QWidget* dialog = harness.widget("respon");
        QVERIFY(dialog && dialog->isVisible());
        QPushButton* no = harness.button("button2");
        QVERIFY(no);
        QCOMPARE(no->text(), QStringLiteral("Tidak, tetap di sini"));

        QVERIFY(harness.click("button2"));
        QVERIFY(!harness.control("respon")->isVisible());
        QVERIFY(!dialog->isVisible());
        // button() gives null for a button that is not visible, so this holds even if the widget
        // still exists.
        QVERIFY(!harness.button("button2"));
        QCOMPARE(harness.quits, 0);
    }

    void aLoneModifierOpensNothingButAModifiedKeyDoes_data()
    {
        QTest::addColumn<int>("key");
        // The first entry spells out std::pair to give the list its type; the others can then be
        // bare braces.
        for (const auto& [name, key] :
            { std::pair { "shift", Qt::Key_Shift }, { "control", Qt::Key_Control },
                { "alt", Qt::Key_Alt }, { "altgr", Qt::Key_AltGr }, { "meta", Qt::Key_Meta },
                { "super", Qt::Key_Super_L }, { "caps lock", Qt::Key_CapsLock } })
            QTest::newRow(name) << int(key);
    }
    void aLoneModifierOpensNothingButAModifiedKeyDoes()
    {
        QFETCH(int, key);
        WindowHarness harness;
        testing_support::startPackage(harness, packages::kCatalogue[0]);
        // Both halves of a key stroke are sent, so a dialog opened on the release would be caught
        // as well.
        for (const QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease }) {
            QKeyEvent event(type, key, Qt::NoModifier);
            QApplication::sendEvent(&harness.window, &event);
        }
        harness.flush();
        QVERIFY(!harness.control("respon")->isVisible());
        QVERIFY(!harness.widget("respon")->isVisible());

        // The key here is Tab, with Alt merely held, so it counts as a key of its own.
        QTest::keyClick(&harness.window, Qt::Key_Tab, Qt::AltModifier);
        harness.flush();
        QVERIFY(harness.control("respon")->isVisible());
    }

    // The same dialog has its buttons the other way round here: button1 returns to the question
    // and button2 ends the test, while on the title screen button2 is the one that stays. Two
    // answers put the third question on screen, and it must still be there afterwards.
    void keyDuringAnAttemptOpensTheStopDialog()
    {
        WindowHarness harness;
        testing_support::startPackage(harness, packages::kCatalogue[2]);
        harness.answer(2, 'a');
        QTest::keyClick(&harness.window, Qt::Key_X);
        harness.flush();
        QVERIFY(harness.widget("respon")->isVisible());
        QCOMPARE(harness.button("button1")->text(), QStringLiteral("Kembali ke soal"));
        QCOMPARE(harness.button("button2")->text(), QStringLiteral("Akhiri tes"));
        QVERIFY(harness.click("button1"));
        QVERIFY(!harness.widget("respon")->isVisible());
        QCOMPARE(harness.screen(), packages::kCatalogue[2].firstQuestionScreen() + 2);
    }
};

QTEST_MAIN(KeyFilterTest)
#include "key_filter_test.moc"
