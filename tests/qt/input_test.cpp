/*
 * Plays a student's clicks, key presses and close requests against the real window and checks
 * where the app ends up. Scenes are set up with taps by path, which skip the window's tap guard,
 * while the presses under test are mouse clicks that pass through it. The guard reads the
 * harness's clock, which stands still until a test or a click helper moves it, so pauses are
 * exact. Results are read from the stage's positions, the chosen options and the widgets that
 * show.
 */
#include "harness.h"

#include <QScrollBar>

using namespace std::chrono_literals;
using namespace Qt::StringLiterals;
using packages::kCatalogue;
using testing_support::startPackage;
using testing_support::WindowHarness;

namespace {

const packages::PackageInfo& package(int index)
{
    return kCatalogue[std::size_t(index)];
}

// Asks both the stage's control and its widget, so a dialog open on the stage but not drawn does
// not count. The control must exist on the current screen.
bool dialogShown(WindowHarness& harness)
{
    const QWidget* dialog = harness.widget("respon");
    return harness.control("respon")->isVisible() && dialog && dialog->isVisible();
}

} // namespace

// Presses and close requests as a student makes them: a double-click answers one question,
// and the window's close button asks before anything ends.
class InputTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondPressInsideTheGuardIsDroppedAndOneAfterItIsTaken()
    {
        const auto& info = package(0);
        WindowHarness harness;
        startPackage(harness, info);
        // This click moves the clock on a second before it presses, and the next pause is counted
        // from there.
        QVERIFY(harness.click("tombol1c"));
        QCOMPARE(harness.screen(), info.firstQuestionScreen() + 1);
        // The double-click's second press lands on question 2's C.
        QVERIFY(harness.clickAfter(120ms, "tombol2c"));
        // The click helper returns true once it has found a button to press, even if the guard
        // drops the press, so the screen and the missing choice are what show the drop.
        QCOMPARE(harness.screen(), info.firstQuestionScreen() + 1);
        QVERIFY(!harness.app.face().chosenOption(info.id, 2));
        // This press comes exactly one guard length after the accepted one: 120 ms and then the
        // rest. It is taken, so the guard's end is inclusive and a dropped press does not start it
        // again.
        QVERIFY(harness.clickAfter(qt::Window::kTapGuard - 120ms, "tombol2c"));
        QCOMPARE(harness.screen(), info.firstQuestionScreen() + 2);
        QCOMPARE(harness.app.face().chosenOption(info.id, 2), model::Option::C);
    }

    void aDoubleClickOnContinueSkipsNoEssay()
    {
        const auto& info = package(2);
        WindowHarness harness;
        startPackage(harness, info);
        harness.answer(info.questionCount, 'a');
        // Answering the last question leads on to the first essay, whose continue button the two
        // clicks below aim at.
        const int firstEssay = harness.screen();
        QVERIFY(harness.click("tombollanjut"));
        QVERIFY(harness.clickAfter(150ms, "tombollanjut"));
        QCOMPARE(harness.screen(), firstEssay + 1);
    }

    void tapsByPathAndKeysIgnoreTheGuard()
    {
        WindowHarness harness;
        startPackage(harness, package(1));
        harness.tap("tombol1a");
        harness.tap("tombol2a"); // the same instant, as the driver's taps come
        // Both answers count though the clock never moved between them: a guard on this path would
        // have dropped the second and left the screen one short.
        QCOMPARE(harness.screen(), package(1).firstQuestionScreen() + 2);
        QTest::keyClick(&harness.window, Qt::Key_Escape);
        harness.flush();
        QVERIFY(dialogShown(harness));
    }

    void aClickBesideAStartPanelLeavesItStanding()
    {
        const auto& info = package(1);
        WindowHarness harness({ 1280, 800 });
        startPackage(harness, info);
        harness.tap("menu/button");
        harness.settle();
        harness.tap("menu/usbn_06");
        QVERIFY(harness.click("menu/button1")); // "Ya, pindah"
        QCOMPARE(harness.control("menu")->sequence()->position(), 108);
        // Moves past the guard, so that the click beside the panel is really delivered. Were it
        // dropped, the panel would stand for the wrong reason.
        harness.now += std::chrono::seconds(1);
        // Whatever lies beside the panel takes the click, as a student's would land.
        const QPoint beside(1200, 700);
        QWidget* target = harness.window.childAt(beside);
        QVERIFY(target);
        // The point is in window coordinates and the click needs the target's own, hence the
        // mapping.
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&harness.window, beside));
        harness.settle();
        QCOMPARE(harness.control("menu")->sequence()->position(), 108);
        QVERIFY(harness.button("menu/mulaigeo06/mulai"));
        QCOMPARE(harness.screen(), info.firstQuestionScreen());
    }

    void aTapOnTheScrollCueBringsTheOptionsIntoViewAndAnswersNothing()
    {
        const auto& info = package(0);
        WindowHarness harness({ 360, 640 });
        startPackage(harness, info);
        const QScrollArea* body = testing_support::attemptBody(harness.window);
        QVERIFY(body);
        const QWidget* cue = nullptr;
        // The cue is found by its "role" property among the widgets inside the scroll area's
        // viewport.
        for (const QWidget* child : body->viewport()->findChildren<QWidget*>()) {
            if (child->property("role") == u"cue"_s)
                cue = child;
        }
        QVERIFY(cue && cue->isVisible());
        const QPoint centre = cue->mapTo(&harness.window, cue->rect().center());
        // An option lies beneath the cue: a tap passed on would answer it.
        bool overAnOption = false;
        // Makes sure the test can fail: if no option lay under the cue's centre, a tap that fell
        // through would answer nothing anyway.
        for (const char letter : std::string_view("abcde")) {
            const QWidget* option = harness.widget(std::string("tombol1") + letter);
            overAnOption = overAnOption
                || QRect(option->mapTo(&harness.window, QPoint()), option->size()).contains(centre);
        }
        QVERIFY(overAnOption);
        // Without this pause the guard could swallow the tap, and the check that nothing was
        // answered would prove little.
        harness.now += 1s;
        // Through the window, as a finger's press is routed to whatever stands under it.
        QTest::mouseClick(harness.window.windowHandle(), Qt::LeftButton, {}, centre);
        harness.flush();
        QCOMPARE(harness.screen(), info.firstQuestionScreen());
        QVERIFY(!harness.app.face().chosenOption(info.id, 1));
        const QWidget* first = harness.widget("tombol1a");
        // Measured from the viewport's top edge, so the first option is wholly in view when its
        // top is at least 0 and its bottom is within the viewport's height.
        const int top = first->mapTo(body->viewport(), QPoint()).y();
        QVERIFY(body->verticalScrollBar()->value() > 0);
        QVERIFY(top >= 0 && top + first->height() <= body->viewport()->height());
    }

    void aCloseRequestOpensTheDialogAndTheAttemptRunsOn()
    {
        const auto& info = package(3);
        WindowHarness harness;
        startPackage(harness, info);
        harness.answer(3, 'd');
        // close() returns false when the window refuses the request, which here opens the dialog
        // instead.
        QVERIFY(!harness.window.close());
        harness.flush();
        QVERIFY(harness.window.isVisible());
        QVERIFY(dialogShown(harness));
        QCOMPARE(harness.screen(), info.firstQuestionScreen() + 3);
        QVERIFY(harness.app.packages().state(info.id).isClockRunning());
        QCOMPARE(harness.quits, 0);
        // The dialog's first button returns to the attempt: question 4, on screen after three
        // answers, can then be answered and leads to the fifth.
        QVERIFY(harness.click("button1"));
        QVERIFY(harness.click("tombol4a"));
        QCOMPARE(harness.screen(), info.firstQuestionScreen() + 4);
    }

    void aCloseRequestOutsideAnAttemptAsksToLeave()
    {
        WindowHarness harness;
        harness.settle();
        QVERIFY(!harness.window.close());
        harness.flush();
        QVERIFY(dialogShown(harness));
        QVERIFY(harness.click("button1")); // "Ya, keluar"
        // The leave may come some time after the click, so the count is polled with the event loop
        // running, for up to two seconds.
        QTRY_COMPARE_WITH_TIMEOUT(harness.quits, 1, 2000);
        QVERIFY(harness.window.close()); // the app's own leave closes the window
    }

    void onTheAnswerKeyACloseRequestOpensTheMenusExitPanel()
    {
        const auto& info = package(0);
        WindowHarness harness;
        startPackage(harness, info);
        // Ends the attempt and goes by way of the score to the answer key. The taps need no
        // pauses, as they skip the guard.
        harness.tap("stopdulu");
        harness.tap("button2");
        harness.tap("lihatskorebutton");
        harness.tap("kunci");
        QCOMPARE(harness.screen(), info.answerKeyScreen());
        QVERIFY(!harness.window.close());
        // The menu opens by playing its sequence, so its position is read once nothing plays any
        // more.
        harness.settle();
        QCOMPARE(harness.control("menu")->sequence()->position(), 11);
        QVERIFY(harness.button("menu/responexit/button1"));
        QVERIFY(harness.button("menu/responexit/button2"));
        // Asked again with the panel open, it stays as it is.
        QVERIFY(!harness.window.close());
        harness.settle();
        // The same position as before: a second request neither closes the panel nor starts it
        // over, and it does not count as leaving.
        QCOMPARE(harness.control("menu")->sequence()->position(), 11);
        QCOMPARE(harness.quits, 0);
    }
};

QTEST_MAIN(InputTest)
#include "input_test.moc"
