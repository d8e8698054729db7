/*
 * Drives the whole app through its window and checks what a student would see and hear read out.
 * Each test builds its own WindowHarness, brings it to a screen with startPackage, answers, taps
 * or a named scene, then checks screen numbers, visible labels, accessible names and widget
 * geometry. Clicks go through the real widgets, while taps serve mainly to get somewhere quickly.
 * Time is moved by firing the package's timer by hand, so two hours pass at once. After changes
 * made outside the harness, such as timer ticks or a resize, flush() has to come before the window
 * is read.
 */
#include "harness.h"

#include "qt/platform/qt_platform.h"
#include "qt/widgets/answer_sheet.h"
#include "qt/widgets/rich_text.h"
#include "scenes.h"

#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>

using namespace Qt::StringLiterals;
using packages::kCatalogue;
using testing_support::startPackage;
using testing_support::WindowHarness;

namespace {

// Positions 0 and 1 are the UN packages, 2 and 3 the USBN ones. Tests also cast the same index to
// model::PackageId, so the catalogue and that enum must keep the same order.
const packages::PackageInfo& package(int index)
{
    return kCatalogue[static_cast<std::size_t>(index)];
}

// Counts from zero, so 0 gives A and 4 gives E. The sheet and the labels use capitals, while the
// button paths end in a small letter.
QString letter(int option)
{
    return QString(QChar(u'A' + option));
}

// Numbers count from 1. The suffix keeps the sheets of the packages apart, so a mark of one
// package is not found while another is on screen.
std::string markPath(const packages::PackageInfo& info, int number)
{
    return "jawaban" + std::to_string(number) + "_" + std::string(info.suffix);
}

// Gives null both when no widget stands at the path and when the widget there is no AnswerCell.
const qt::widgets::AnswerCell* cellAt(WindowHarness& harness, const std::string& path)
{
    return dynamic_cast<const qt::widgets::AnswerCell*>(harness.widget(path));
}

// What a screen reader says of an option: its letter and its text.
QString optionName(const packages::PackageInfo& info, int number, int option)
{
    static const QRegularExpression tags(u"<[^>]*>"_s);
    // The expected text comes from the bank and not from the window. Question numbers count from 1
    // and the list from 0, and at() throws when the number is out of range.
    const auto& question
        = testing_support::bank().find(info.suffix)->questions.at(std::size_t(number - 1));
    const QString text = QString::fromStdString(question.options[std::size_t(option)]);
    // Both values go into one arg() call, so a percent sign followed by a digit in the option's
    // text is not taken for a placeholder. Spaces are simplified after the tags are gone, since
    // removing a tag can leave two in a row.
    return u"Pilihan %1: %2"_s.arg(letter(option), QString(text).remove(tags).simplified());
}

// Whether a visible label of the window shows `fragment`.
bool showsText(const QWidget& root, const QString& fragment)
{
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        // isVisible() tells whether the label is shown, not whether it lies inside a scrolled
        // viewport, so text scrolled out of sight still counts. Use wholeInView where the position
        // matters.
        if (label->isVisible() && label->text().contains(fragment))
            return true;
    }
    return false;
}

// A real click at the middle of the cell of the control at `path`, delivered to whatever the
// window shows there, a second after the last event, once the sheet's strip is scrolled to it
// as a student would swipe it; false when the cell is not in sight.
bool clickCell(WindowHarness& harness, const std::string& path)
{
    QWidget* cell = harness.widget(path);
    if (!cell || !cell->isVisible())
        return false;
    // The climb is exactly three parents: the widget holding the cells, the viewport, then the
    // scroll area. If the nesting changes, the cast gives null, no scrolling happens, and a cell
    // out of sight may no longer be reached.
    if (auto* strip = cell->parentWidget()->parentWidget()->parentWidget();
        auto* area = qobject_cast<QScrollArea*>(strip))
        area->ensureWidgetVisible(cell, 0, 0);
    const QPoint middle = cell->mapTo(&harness.window, cell->rect().center());
    // Asks the window what lies at that point instead of clicking the cell itself, so a widget
    // covering the cell would get the click, as it would from a real pointer. A point outside the
    // window finds no child and gives false.
    QWidget* under = harness.window.childAt(middle);
    if (!under)
        return false;
    harness.now += std::chrono::seconds(1);
    QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(&harness.window, middle));
    harness.flush();
    return true;
}

// Whether all of `widget` shows: inside the window and inside every scroll area it stands in.
bool wholeInView(const QWidget& widget, const QWidget& window)
{
    if (!widget.isVisible())
        return false;
    // Climbs through every parent, because scroll areas can be nested: a widget may be whole
    // inside a pane while the page around it has scrolled the pane away.
    for (const QWidget* up = widget.parentWidget(); up; up = up->parentWidget()) {
        if (const auto* area = qobject_cast<const QScrollArea*>(up)) {
            // The position is taken in the viewport's own coordinates, so the scroll offset is
            // already part of it.
            const QRect shown(widget.mapTo(area->viewport(), QPoint()), widget.size());
            if (!area->viewport()->rect().contains(shown))
                return false;
        }
    }
    return window.rect().contains(QRect(widget.mapTo(&window, QPoint()), widget.size()));
}

// Answers question by question: the key where `right` says so, otherwise the option after it.
void answerAgainstKeys(WindowHarness& harness, int index, int count, int rightCount)
{
    // Needs the harness to stand on question 1, since each answer moves on to the next question
    // and only the current one has its option buttons.
    const auto& questions
        = harness.app.packages().items(static_cast<model::PackageId>(index)).questions;
    for (int number = 1; number <= count; ++number) {
        const int key = questions[static_cast<std::size_t>(number - 1)].key;
        // The remainder keeps the wrong option within the five: key 4, which is E, turns into 0,
        // which is A. A `rightCount` of 0 makes every answer wrong.
        const int option = number <= rightCount ? key : (key + 1) % 5;
        harness.tap("tombol" + std::to_string(number) + char('a' + option));
    }
}

} // namespace

// The window driven as a student drives it: real clicks on real buttons, checked against
// what the screens must show.
class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void clickingThroughReachesTheFirstQuestion_data()
    {
        // The points make a full sheet come to 100: 50 questions at 2 points for UN, 40 at 2.5 for
        // USBN.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("points");
        QTest::newRow("UN Paket 01") << 0 << u"2 poin"_s;
        QTest::newRow("UN Paket 02") << 1 << u"2 poin"_s;
        QTest::newRow("USBN 2013") << 2 << u"2,5 poin"_s;
        QTest::newRow("USBN 2006") << 3 << u"2,5 poin"_s;
    }
    // Waits on the real display tick instead of calling settle(), so it also shows that the
    // animations run and stop by themselves. Each wait for a screen is followed by a wait for the
    // tick to go off, and only then comes the next click.
    void clickingThroughReachesTheFirstQuestion()
    {
        QFETCH(int, index);
        QFETCH(QString, points);
        const auto& info = package(index);
        WindowHarness harness;
        QVERIFY(QTest::qWaitForWindowExposed(&harness.window));

        // The real display tick plays the opening and the runs; at rest it is off.
        QVERIFY(harness.platform.isDisplayTickActive());
        // Screen 10 is where the title comes to rest, and 20 is the choice of exam.
        QTRY_COMPARE_WITH_TIMEOUT(harness.screen(), 10, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!harness.platform.isDisplayTickActive(), 2000);
        QVERIFY(showsText(harness.window, u"Latihan Geografi"_s));
        QVERIFY(harness.click("btn_hit"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.screen(), 20, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!harness.platform.isDisplayTickActive(), 2000);
        QVERIFY(harness.click(info.exam == packages::Exam::UN ? "paketun_btn" : "paketusbn_btn"));
        QTRY_COMPARE_WITH_TIMEOUT(harness.screen(), app::packageChoiceScreen(info.exam), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(!harness.platform.isDisplayTickActive(), 2000);
        QVERIFY(harness.click(info.choiceButton));
        // The introduction appears without a run of frames, so the screen can be compared at once
        // and the tick must still be off.
        QCOMPARE(harness.screen(), info.introScreen);
        QVERIFY(!harness.platform.isDisplayTickActive());

        QVERIFY(showsText(harness.window, u"%1 soal pilihan ganda"_s.arg(info.questionCount)));
        QVERIFY(showsText(harness.window, u"2 jam"_s));
        QVERIFY(showsText(harness.window, points));
        QVERIFY(harness.click("mulai"));
        QCOMPARE(harness.screen(), info.firstQuestionScreen());

        QVERIFY(showsText(harness.window, u"Soal 1 dari %1"_s.arg(info.questionCount)));
        const auto& question
            = harness.app.packages().items(static_cast<model::PackageId>(index)).questions.front();
        static const QRegularExpression tags(u"<[^>]*>"_s);
        for (int option = 0; option < 5; ++option) {
            QPushButton* button = harness.button("tombol1" + std::string(1, char('a' + option)));
            QVERIFY(button);
            const QString raw = QString::fromStdString(question.options[std::size_t(option)]);
            // The expected text is made by stripping tags alone, which does not decode an entity
            // such as `&amp;`, so options with an ampersand are passed over.
            if (!raw.contains(u'&')) {
                QCOMPARE(button->text(), QString(raw).remove(tags).simplified());
                QCOMPARE(button->accessibleName(), optionName(info, 1, option));
            }
        }
        auto* clock = qobject_cast<QLabel*>(harness.widget("timer_txt"));
        QVERIFY(clock && clock->isVisible());
        QCOMPARE(clock->text(), u"02:00:00"_s);
        QCOMPARE(clock->accessibleName(), u"Sisa waktu 2 jam"_s);
        // Goes through the whole sheet, since every cell must be there and unanswered before the
        // first answer.
        for (int number = 1; number <= info.questionCount; ++number) {
            QWidget* cell = harness.widget(markPath(info, number));
            QVERIFY(cell && cell->isVisible());
            QCOMPARE(cell->accessibleName(), u"Soal %1, belum dijawab"_s.arg(number));
        }
    }

    void answeringMarksTheSheetAndShowsTheNextQuestion()
    {
        const auto& info = package(1);
        WindowHarness harness;
        startPackage(harness, info);
        QVERIFY(harness.click("tombol1c"));
        // Question screens are numbered one after the other, so one answer raises the screen by
        // exactly one.
        QCOMPARE(harness.screen(), info.firstQuestionScreen() + 1);
        QCOMPARE(harness.widget(markPath(info, 1))->accessibleName(), u"Soal 1, jawaban C"_s);
        QCOMPARE(harness.widget(markPath(info, 2))->accessibleName(), u"Soal 2, belum dijawab"_s);
        QVERIFY(showsText(harness.window, u"Soal 1: C tercatat"_s));
        const auto* second = cellAt(harness, markPath(info, 2));
        const auto* first = cellAt(harness, markPath(info, 1));
        QVERIFY(first && second);
        // The mark for the current question has to leave the first cell as well as reach the
        // second.
        QVERIFY(second->cell().current && !first->cell().current);
        QVERIFY(showsText(harness.window, u"Soal 2 dari 50"_s));
        // The heading of the question just answered must be gone, or both would be readable at the
        // same time.
        QVERIFY(!showsText(harness.window, u"Soal 1 dari 50"_s));
        QCOMPARE(harness.button("tombol2e")->accessibleName(), optionName(info, 2, 4));
        // The first question's buttons went with their controls.
        for (const QChar option : u"abcde"_s)
            QVERIFY(!harness.window.findChild<QPushButton*>(u"tombol1"_s + option));
    }

    void stopDialogCountsWhatIsLeftAndEndsOnTheFinishScreen()
    {
        const auto& info = package(0);
        WindowHarness harness;
        startPackage(harness, info);
        // Three of 50 questions are answered, which is where the 47 in the dialog comes from and
        // the 3 on the finish screen.
        harness.answer(3, 'b');
        QVERIFY(harness.click("stopdulu"));
        QVERIFY(harness.widget("respon")->isVisible());
        QVERIFY(
            showsText(harness.window, u"Masih ada 47 soal pilihan ganda yang belum dikerjakan."_s));
        QVERIFY(harness.click("button1"));
        QVERIFY(!harness.widget("respon")->isVisible());
        // Closing the dialog with the first button returns to the same place: three answers given,
        // so question 4 is still on screen.
        QCOMPARE(harness.screen(), info.firstQuestionScreen() + 3);

        QVERIFY(harness.click("stopdulu"));
        // The second button ends the attempt, and the dialog must not stay open over the finish
        // screen.
        QVERIFY(harness.click("button2"));
        QCOMPARE(harness.screen(), info.finishScreen());
        QVERIFY(showsText(harness.window, u"Tes selesai"_s));
        QVERIFY(showsText(harness.window, u"Kamu menjawab 3 dari 50 soal pilihan ganda."_s));
        QVERIFY(!harness.widget("respon")->isVisible());
        QVERIFY(harness.click("lihatskorebutton"));
        QCOMPARE(harness.screen(), info.scoreScreen());
    }

    void stopDialogCountsTheEssaysLeftToo()
    {
        const auto& info = package(2);
        WindowHarness harness;
        startPackage(harness, info);
        // With 38 of 40 answered, the dialog has to name two choice questions and all five essays
        // in one sentence.
        harness.answer(38, 'a');
        harness.tap("stopdulu");
        QVERIFY(showsText(harness.window,
            u"Masih ada 2 soal pilihan ganda dan 5 soal uraian yang belum dikerjakan."_s));
        harness.tap("button1");
        // Two more answers complete the choice questions and bring up the first essay. One tap
        // past it leaves four, and the sentence no longer mentions choice questions because none
        // are left.
        harness.answer(2, 'a');
        harness.tap("tombollanjut");
        harness.tap("stopdulu");
        QVERIFY(showsText(harness.window, u"Masih ada 4 soal uraian yang belum dikerjakan."_s));
    }

    void timeWarningsAreSaidInWordsAndMoveNoOption_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("phone") << QSize(360, 640);
        QTest::newRow("laptop") << QSize(1280, 800);
    }

    void timeWarningsAreSaidInWordsAndMoveNoOption()
    {
        QFETCH(QSize, size);
        const auto& info = package(0);
        WindowHarness harness(size);
        startPackage(harness, info);
        // The cast is unchecked and holds only while the harness's platform hands out
        // QtRepeatingTimer. Firing it by hand stands in for the seconds of the attempt.
        auto& timer = static_cast<qt::platform::QtRepeatingTimer&>(
            *harness.app.packages().state(info.id).myTimer);
        const auto warningShown = [&](const QString& text) {
            // The ticks come from outside the harness, so the window has to catch up before its
            // labels are searched.
            harness.flush();
            return showsText(harness.window, text);
        };
        // Takes the places in window coordinates, so a shift of a parent widget is noticed as well
        // as a move of the options themselves.
        const auto optionPlaces = [&] {
            QList<QRect> places;
            for (const char letter : std::string_view("abcde")) {
                const QWidget* option = harness.widget(std::string("tombol1") + letter);
                places.append(QRect(option->mapTo(&harness.window, QPoint()), option->size()));
            }
            return places;
        };
        harness.flush();
        const QList<QRect> before = optionPlaces();
        // Checked before the first tick, so that the texts found later must have come from the
        // passing time.
        QVERIFY(!warningShown(u"Waktu tinggal"_s));
        // Leaves 600 of the 7200 seconds, which is ten minutes. The next 300 ticks leave five
        // minutes, and 240 more leave 60 seconds.
        for (int tick = 0; tick < 7200 - 600; ++tick)
            timer.fire();
        QVERIFY(warningShown(u"Waktu tinggal 10 menit lagi."_s));
        QCOMPARE(optionPlaces(), before);
        // A tap on the warning reaches the warning itself, nothing beneath it.
        for (const QLabel* label : harness.window.findChildren<QLabel*>()) {
            // childAt() gives the topmost child at that point, so getting the label back shows
            // that neither an option nor another cover would take the tap.
            if (label->isVisible() && label->text().startsWith(u"Waktu tinggal"_s))
                QCOMPARE(
                    harness.window.childAt(label->mapTo(&harness.window, label->rect().center())),
                    label);
        }
        for (int tick = 0; tick < 300; ++tick)
            timer.fire();
        QVERIFY(warningShown(u"Waktu tinggal 5 menit lagi."_s));
        for (int tick = 0; tick < 240; ++tick)
            timer.fire();
        QVERIFY(warningShown(u"Waktu tinggal 1 menit lagi!"_s));
        QCOMPARE(optionPlaces(), before);
    }

    void scoreScreenShowsTheScoreAndTheRightAnswers_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("score");
        // Ten right answers at 2 points make 20. For USBN, three at 2.5 make 7.5, which the total
        // writes with a point although the introduction writes the points with a comma.
        QTest::newRow("UN, ten right") << 0 << 10 << u"20"_s;
        QTest::newRow("UN, all right") << 1 << 50 << u"100"_s;
        QTest::newRow("USBN, three right") << 2 << 3 << u"7.5"_s;
        QTest::newRow("USBN, none right") << 3 << 0 << u"0"_s;
    }
    void scoreScreenShowsTheScoreAndTheRightAnswers()
    {
        QFETCH(int, index);
        QFETCH(int, right);
        QFETCH(QString, score);
        const auto& info = package(index);
        WindowHarness harness;
        startPackage(harness, info);
        answerAgainstKeys(harness, index, info.questionCount, right);
        // UN packages have no essays, so the loop is skipped for them and the last answer already
        // leads to the finish screen.
        for (int essay = 0; essay < info.essayCount; ++essay) {
            QVERIFY(showsText(harness.window, u"Uraian %1 dari 5"_s.arg(1 + essay)));
            QVERIFY(showsText(harness.window, u"Tulis jawabanmu di kertas."_s));
            QVERIFY(harness.click("tombollanjut"));
        }
        QCOMPARE(harness.screen(), info.finishScreen());
        QVERIFY(harness.click("lihatskorebutton"));
        QCOMPARE(harness.screen(), info.scoreScreen());
        auto* total = qobject_cast<QLabel*>(harness.widget("total"));
        QVERIFY(total && total->isVisible());
        QCOMPARE(total->text(), score);
        QVERIFY(showsText(harness.window, u"dari 100"_s));
        QVERIFY(showsText(harness.window,
            u"Benar %1 dari %2 soal pilihan ganda"_s.arg(right).arg(info.questionCount)));
        // Every choice question has been answered, so none count as unanswered. With three of 40
        // right, the line reads 3 right and 37 wrong.
        QVERIFY(showsText(harness.window,
            u"%1 benar · %2 salah · 0 tidak dijawab"_s.arg(right).arg(info.questionCount - right)));
        // The sheet shows which answers were right.
        using State = scene::Cell::State;
        const auto* first = cellAt(harness, markPath(info, 1));
        const auto* last = cellAt(harness, markPath(info, info.questionCount));
        QVERIFY(first && last);
        // The right answers come first in the sheet, so the first cell is right as soon as there
        // is one, while the last is right only when all are.
        QCOMPARE(first->cell().state, right > 0 ? State::Right : State::Wrong);
        QCOMPARE(last->cell().state, right == info.questionCount ? State::Right : State::Wrong);
        QVERIFY(harness.widget("timer_txt")->isVisible());
    }

    void scoreScreenNamesTheTopicThatLostTheMost()
    {
        const auto& info = package(1);
        WindowHarness harness;
        startPackage(harness, info);
        // Every key but those of the Hidrosfer questions.
        const auto& questions = harness.app.packages().items(model::PackageId::Geo2).questions;
        int hidrosfer = 0;
        for (int number = 1; number <= info.questionCount; ++number) {
            const auto& question = questions[std::size_t(number - 1)];
            // Only questions of this topic are answered wrongly, so it is sure to be the one that
            // lost the most, with none of its questions right.
            const bool wrong = question.topic == content::Topic::Hidrosfer;
            hidrosfer += wrong;
            harness.tap("tombol" + std::to_string(number)
                + char('a' + (wrong ? (question.key + 1) % 5 : question.key)));
        }
        QVERIFY(harness.click("lihatskorebutton"));
        // Without a question of this topic in the package nothing would have been lost, and the
        // advice checked next could not appear.
        QVERIFY(hidrosfer > 0);
        QVERIFY(showsText(harness.window,
            u"Perlu dipelajari lagi: Hidrosfer (0 dari %1 benar)"_s.arg(hidrosfer)));

        // The opposite case needs an attempt of its own: with all 50 right, no topic has lost
        // anything and the advice must be absent.
        WindowHarness allRight;
        startPackage(allRight, info);
        answerAgainstKeys(allRight, 1, info.questionCount, info.questionCount);
        QVERIFY(allRight.click("lihatskorebutton"));
        QVERIFY(showsText(allRight.window, u"Benar 50 dari 50"_s));
        QVERIFY(!showsText(allRight.window, u"Perlu dipelajari lagi"_s));
    }

    void retryPromptStartsAgainWithABlankSheet()
    {
        const auto& info = package(0);
        WindowHarness harness;
        startPackage(harness, info);
        harness.answer(50, 'd');
        harness.tap("lihatskorebutton");
        // The button that restarts must not exist before the prompt is opened, so the later click
        // can only reach the one inside it.
        QVERIFY(!harness.button("mulaiulangi"));
        QVERIFY(harness.click("ulangi"));
        QVERIFY(harness.widget("responulangi")->isVisible());
        QVERIFY(harness.click("mulaiulangi"));
        QCOMPARE(harness.screen(), info.firstQuestionScreen());
        // All 50 cells had an answer, so each is checked: one left over from the finished attempt
        // would show here.
        for (int number = 1; number <= info.questionCount; ++number)
            QCOMPARE(harness.widget(markPath(info, number))->accessibleName(),
                u"Soal %1, belum dijawab"_s.arg(number));
    }

    void theRetryPromptOpensWithTheScoreInView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("360x640") << QSize(360, 640);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void theRetryPromptOpensWithTheScoreInView()
    {
        QFETCH(QSize, size);
        WindowHarness harness(size);
        // The scene finishes the package at catalogue position 3, which is why the restart is
        // compared with package(3) at the end.
        testing_support::scenes().at(u"score"_s)(harness);
        // Scrolled to the retry button first, as a student reaches it.
        QPushButton* retry = harness.button("ulangi");
        QVERIFY(retry);
        const QScrollArea* body = nullptr;
        // Stops at the nearest scroll area around the button, which is the one that has to move to
        // bring the button into view.
        for (QWidget* up = retry->parentWidget(); up && !body; up = up->parentWidget())
            body = qobject_cast<QScrollArea*>(up);
        QVERIFY(body);
        const_cast<QScrollArea*>(body)->ensureWidgetVisible(retry);
        harness.flush();
        QVERIFY(harness.click("ulangi"));
        harness.flush();
        // The page was scrolled down to reach the button, so opening the prompt has to bring the
        // total back into view and not just add the prompt below.
        QVERIFY(wholeInView(*harness.widget("total"), harness.window));
        QVERIFY(harness.button("mulaiulangi"));
        QVERIFY(wholeInView(*harness.button("mulaiulangi"), harness.window));
        QVERIFY(harness.click("mulaiulangi"));
        QCOMPARE(harness.screen(), package(3).firstQuestionScreen());
    }

    void answerKeyShowsTheKeyAndTheStudentsOwnAnswer()
    {
        const auto& info = package(0);
        WindowHarness harness;
        startPackage(harness, info);
        answerAgainstKeys(harness, 0, 2, 1); // the first right, the second wrong, then stop
        harness.tap("stopdulu");
        harness.tap("button2");
        harness.tap("lihatskorebutton");
        QVERIFY(harness.click("kunci"));
        QCOMPARE(harness.screen(), info.answerKeyScreen());

        const auto& questions = harness.app.packages().items(model::PackageId::Geo).questions;
        const std::string pager(info.pager);
        // On the first page the way back is marked as ended and the way on is not.
        QCOMPARE(harness.widget(pager + "/sebelumnya")->property("ended"), QVariant(true));
        QCOMPARE(harness.widget(pager + "/selanjutnya")->property("ended"), QVariant(false));
        // Follows the answers given above: the key for question 1, the option after the key for
        // question 2, and none for question 3. If the second key is E, the expected letter is A.
        const QString expected[] = {
            u"Jawabanmu: %1 — benar"_s.arg(letter(questions[0].key)),
            u"Jawabanmu: %1 — salah"_s.arg(letter((questions[1].key + 1) % 5)),
            u"Kamu tidak menjawab soal ini."_s,
        };
        for (int page = 1; page <= 3; ++page) {
            QVERIFY(showsText(harness.window, u"Soal %1 dari 50"_s.arg(page)));
            QVERIFY(showsText(harness.window,
                u"Kunci jawaban: %1"_s.arg(letter(questions[std::size_t(page - 1)].key))));
            QVERIFY2(showsText(harness.window, expected[page - 1]), qPrintable(expected[page - 1]));
            QVERIFY(harness.click(pager + "/selanjutnya"));
        }
        // The loop clicked onwards after each of the three pages and so stands on page 4, and one
        // step back shows page 3.
        QVERIFY(harness.click(pager + "/sebelumnya"));
        QVERIFY(showsText(harness.window, u"Soal 3 dari 50"_s));
        QVERIFY(harness.click(pager + "/kembali"));
        QCOMPARE(harness.screen(), info.scoreScreen());
    }

    void aSheetCellOpensItsAnswerKeyPageAndOnlyThere()
    {
        const auto& info = package(0);
        WindowHarness harness({ 360, 640 });
        startPackage(harness, info);
        harness.answer(2, 'a');
        // On a question a cell only shows: a click records nothing and moves nothing.
        QVERIFY(clickCell(harness, markPath(info, 3)));
        QCOMPARE(harness.screen(), info.firstQuestionScreen() + 2);
        QCOMPARE(harness.widget(markPath(info, 3))->accessibleName(), u"Soal 3, belum dijawab"_s);
        harness.tap("stopdulu");
        harness.tap("button2");
        harness.tap("lihatskorebutton");
        QVERIFY(harness.click("kunci"));

        const std::string pager(info.pager);
        // The pager's sequence stands at the page number, so its position can be compared with the
        // question number directly.
        const auto page = [&] { return harness.control(pager)->sequence()->position(); };
        // The last page, a page whose content stands in a pane, the first.
        for (const int number : { 50, 40, 1 }) {
            QVERIFY(clickCell(harness, markPath(info, number)));
            QCOMPARE(page(), number);
            QCOMPARE(harness.screen(), info.answerKeyScreen());
            QVERIFY(showsText(harness.window, u"Soal %1 dari 50"_s.arg(number)));
            QVERIFY(cellAt(harness, markPath(info, number))->cell().current);
            // Of the three pages visited, only that of question 40 has a pane, so the widget must
            // come and go as the pages change.
            QCOMPARE(harness.widget(pager + "/pane") != nullptr, number == 40);
        }
        // The step has to count from the page opened by the cell: from 1 to 2.
        QVERIFY(harness.click(pager + "/selanjutnya"));
        QCOMPARE(page(), 2);
    }

    // On a phone the pager and the sheet's strip leave the question the height; the strip
    // scrolls, keeping the page's cell in view, and each cell's text keeps room in its border.
    void onAPhoneTheAnswerKeyLeavesTheQuestionTheRoomAndItsCellsTheirs()
    {
        const auto& info = package(2);
        WindowHarness harness({ 360, 640 });
        testing_support::scenes().at(u"answer key page"_s)(harness);
        const std::string pager(info.pager);
        const auto topOf = [&](const std::string& path) {
            QWidget* widget = harness.widget(path);
            return widget->mapTo(&harness.window, QPoint()).y();
        };
        const QWidget* back = harness.widget(pager + "/kembali");
        // Maps the lower edge of the button to the window, so the distance to the pager is the
        // height left for the question.
        const int barBottom = back->mapTo(&harness.window, QPoint(0, back->height())).y();
        const int pagerTop = topOf(pager + "/sebelumnya");
        // Of the window's 640 pixels, at least 400 must lie between the top button and the pager,
        // and at most 180 from the pager's top to the window's bottom.
        QVERIFY2(pagerTop - barBottom >= 400, qPrintable(QString::number(pagerTop - barBottom)));
        QVERIFY2(harness.window.height() - pagerTop <= 180,
            qPrintable(QString::number(harness.window.height() - pagerTop)));

        QVERIFY(clickCell(harness, markPath(info, 40)));
        QCOMPARE(harness.control(pager)->sequence()->position(), 40);
        auto* strip = qobject_cast<QScrollArea*>(
            harness.widget(markPath(info, 1))->parentWidget()->parentWidget()->parentWidget());
        QVERIFY(strip);
        // Scrolls the strip back to its top first, so that cell 39 comes into view only if
        // changing the page scrolls the strip by itself.
        strip->verticalScrollBar()->setValue(0);
        QVERIFY(harness.click(pager + "/sebelumnya"));
        QVERIFY(wholeInView(*harness.widget(markPath(info, 39)), harness.window));

        for (int number = 1; number <= 40; ++number) {
            auto* cell
                = dynamic_cast<qt::widgets::AnswerCell*>(harness.widget(markPath(info, number)));
            // The current cell is passed over, which leaves 39 cells for the check of the pixels.
            if (cell->cell().current)
                continue;
            strip->ensureWidgetVisible(cell, 0, 0);
            const QImage face = cell->grab().toImage();
            // Takes the fill colour from the top middle of the cell, in row 1, just below the
            // border and clear of the text.
            const QRgb fill = face.pixel(face.width() / 2, 1);
            // Two pixels inside the one-pixel border hold nothing but the fill.
            for (int y = face.height() / 3; y < 2 * face.height() / 3; ++y) {
                // Columns 0 and width - 1 are the border and are left out. The three columns next
                // to each of them must match the fill over the middle third of the height, where
                // the text stands.
                for (const int x :
                    { 1, 2, 3, face.width() - 4, face.width() - 3, face.width() - 2 })
                    QVERIFY2(face.pixel(x, y) == fill,
                        qPrintable(u"cell %1 at %2,%3"_s.arg(number).arg(x).arg(y)));
            }
        }
    }

    void anAnswerKeyOptionsTextStartsAtTheSamePlaceTaggedOrNot()
    {
        WindowHarness harness({ 360, 640 });
        testing_support::scenes().at(u"answer key page"_s)(harness);
        QList<int> starts;
        bool tagged = false;
        for (const QFrame* option : harness.window.findChildren<QFrame*>()) {
            // The options are recognised by the start of their accessible name, so a change to
            // that wording leaves the list empty and fails the count of five.
            if (!option->isVisible() || !option->accessibleName().startsWith(u"Pilihan "_s))
                continue;
            // At least one option must carry the mark of the key. Otherwise five equal positions
            // would say nothing about tagged options against plain ones.
            tagged = tagged || option->accessibleName().contains(u"kunci"_s);
            const auto* text = option->findChild<qt::widgets::RichText*>();
            QVERIFY(text);
            starts.append(text->mapTo(&harness.window, QPoint()).x());
        }
        // The count comes before the comparison, because front() needs a list that is not empty.
        QCOMPARE(starts.size(), 5);
        QVERIFY(tagged);
        QCOMPARE(starts, QList<int>(5, starts.front()));
    }

    void aPaneIsThePagesOneScrollArea()
    {
        WindowHarness harness({ 1280, 800 });
        const auto& un = package(1);
        startPackage(harness, un);
        // Eleven answers leave question 12 on screen.
        harness.answer(11, 'a');
        QCOMPARE(harness.screen(), un.questionScreen(12));
        auto* pane = qobject_cast<QScrollArea*>(
            harness.widget(std::string(packages::questionPaneName(un))));
        QVERIFY(pane && pane->isVisible());
        QVERIFY(showsText(*pane, u"Pulau Sentana"_s));
        // Beside the options it fills the height and scrolls with the bar its settings ask for.
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QVERIFY(pane->verticalScrollBar()->maximum() > 0);
        QScrollArea* page = nullptr;
        // Does not stop at the first match, so `page` ends as the outermost scroll area around the
        // pane.
        for (QWidget* up = pane->parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up))
                page = area;
        }
        QVERIFY(page && page != pane);
        // A maximum of 0 means the page has nothing to scroll, so in the wide window only the pane
        // moves.
        QCOMPARE(page->verticalScrollBar()->maximum(), 0);
        // Above the options it opens out in full, and the page scrolls instead.
        harness.window.resize(360, 640);
        // The new size must be laid out before the scroll bars are read, or they would still
        // describe the wide window.
        harness.flush();
        QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(pane->verticalScrollBar()->maximum(), 0);
        QVERIFY(page->verticalScrollBar()->maximum() > 0);

        // One pane serves the essay pages of the 2006 key; each page starts at the top.
        WindowHarness review({ 360, 640 });
        const auto& usbn = package(3);
        startPackage(review, usbn);
        review.answer(40, 'a');
        for (int essay = 0; essay < usbn.essayCount; ++essay)
            review.tap("tombollanjut");
        review.tap("lihatskorebutton");
        review.tap("kunci");
        const std::string pager(usbn.pager);
        // Forty steps lead from page 1 to page 41, the first essay after the 40 choice questions.
        for (int page = 1; page < 41; ++page)
            review.tap(pager + "/selanjutnya");
        auto* essayPane = qobject_cast<QScrollArea*>(review.widget(pager + "/pane"));
        QVERIFY(essayPane && essayPane->isVisible());
        QCOMPARE(essayPane->verticalScrollBar()->maximum(), 0);
        QScrollArea* reviewPage = nullptr;
        for (QWidget* up = essayPane->parentWidget(); up; up = up->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(up))
                reviewPage = area;
        }
        QVERIFY(reviewPage);
        QScrollBar& scroll = *reviewPage->verticalScrollBar();
        QVERIFY(scroll.maximum() > 0);
        // Moves to the bottom first, so that the value 0 after the next page proves a reset and
        // not a page that never moved.
        scroll.setValue(scroll.maximum());
        QVERIFY(review.click(pager + "/selanjutnya"));
        // Compares the pointers: the pane must be the same widget on both essay pages, with only
        // its content changed.
        QCOMPARE(review.widget(pager + "/pane"), essayPane);
        QCOMPARE(scroll.value(), 0);
        QVERIFY(showsText(*essayPane, u"Soal uraian 42"_s));
    }

    void theParagraphThatAsksStandsInViewBesideTheOptions_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("laptop") << QSize(1280, 800);
        QTest::newRow("desktop") << QSize(1920, 1080);
    }

    // The passage scrolls in its pane; what it asks stays in view over the options beside it.
    void theParagraphThatAsksStandsInViewBesideTheOptions()
    {
        QFETCH(QSize, size);
        WindowHarness harness(size);
        const auto& un = package(0);
        startPackage(harness, un);
        // Answers 39 questions, so the last one, with its passage, stands on screen.
        harness.answer(39, 'a');
        QCOMPARE(harness.screen(), un.questionScreen(40));
        const QWidget* pane = harness.widget(std::string(packages::questionPaneName(un)));
        QVERIFY(pane && pane->isVisible());
        const QScrollArea* page = testing_support::attemptBody(harness.window);
        QVERIFY(page);
        const QLabel* asked = nullptr;
        for (const QLabel* label : harness.window.findChildren<QLabel*>()) {
            // Labels inside the pane are left out, because the question must be found beside the
            // passage and not merely in it.
            if (label->isVisible() && label->text().contains(u"lokasi terminal yang paling tepat"_s)
                && !pane->isAncestorOf(label))
                asked = label;
        }
        QVERIFY(asked);
        const QRect shown(asked->mapTo(page->viewport(), QPoint()), asked->size());
        QVERIFY(page->viewport()->rect().contains(shown));
        // The label starts at or after the right edge of the pane, so the two stand side by side.
        // The next check puts it above the first option as well.
        QVERIFY(asked->mapTo(&harness.window, QPoint()).x()
            >= pane->mapTo(&harness.window, QPoint(pane->width(), 0)).x());
        QVERIFY(
            shown.bottom() < harness.widget("tombol40a")->mapTo(page->viewport(), QPoint()).y());
    }

    // Every control the logic shows on a tour of a package, its dialogs, its answer key and
    // the corner menu's panels, has a view drawing it.
    void everyShownControlHasAView_data()
    {
        QTest::addColumn<int>("index");
        // newRow() takes a plain C string and data() passes no length, so the name in the
        // catalogue must end in a null character.
        for (int index = 0; index < 4; ++index)
            QTest::newRow(kCatalogue[std::size_t(index)].choiceButton.data()) << index;
    }
    void everyShownControlHasAView()
    {
        QFETCH(int, index);
        const auto& info = package(index);
        WindowHarness harness;
        // Settles after each tap, so that a panel has finished opening or closing before the next
        // step.
        const auto step = [&harness](std::string_view path) {
            harness.tap(path);
            harness.settle();
        };
        harness.settle();
        step("menu/button");
        step("menu/exit");
        step("menu/exitt");
        startPackage(harness, info);
        step("stopdulu");
        step("button1");
        harness.answer(info.questionCount, 'a');
        for (int essay = 0; essay < info.essayCount; ++essay)
            step("tombollanjut");
        QCOMPARE(harness.screen(), info.finishScreen());
        step("lihatskorebutton");
        step("kunci");
        const std::string pager(info.pager);
        // Visits every page, essays included: one step fewer than there are pages, because the
        // first is already open.
        for (int page = 1; page < info.questionCount + info.essayCount; ++page)
            step(pager + "/selanjutnya");
        QCOMPARE(harness.screen(), info.answerKeyScreen());
        step("menu/button");
        // Picks a package other than the one on the tour, so the first package takes the second
        // entry and the others take the first.
        step(index == 0 ? "menu/un2" : "menu/un1");
        step("menu/button1");
        // Collects the paths in one string, so a failure names all the controls without a view and
        // not only the first.
        std::string unshown;
        for (const std::string& path : harness.window.unshownControls())
            unshown += path + ' ';
        QVERIFY2(unshown.empty(), unshown.c_str());
    }

    void timeUpShowsTheNoticeWhoseButtonLeadsToTheScore()
    {
        const auto& info = package(2);
        WindowHarness harness;
        startPackage(harness, info);
        harness.answer(5, 'a');
        // The button must be absent before the time is up, so that the one clicked later belongs
        // to the notice.
        QVERIFY(!harness.button("button5"));
        auto& timer = static_cast<qt::platform::QtRepeatingTimer&>(
            *harness.app.packages().state(static_cast<model::PackageId>(2)).myTimer);
        // Uses up the full two hours, although only five questions are answered, so the attempt
        // ends by the clock and not by the last question.
        for (int tick = 0; tick < 7200; ++tick)
            timer.fire();
        harness.flush();
        QVERIFY(harness.widget("button4")->isVisible());
        QVERIFY(showsText(harness.window, u"Rampung: waktu habis"_s));
        QCOMPARE(qobject_cast<QLabel*>(harness.widget("timer_txt"))->text(), u"Rampung"_s);
        QVERIFY(harness.click("button5"));
        QCOMPARE(harness.screen(), info.scoreScreen());
    }

    void cornerMenuOpensAndCloses_data()
    {
        QTest::addColumn<QString>("closer");
        QTest::newRow("close button") << u"menu/exitt"_s;
        QTest::newRow("backdrop") << u"menu/hit"_s;
    }
    void cornerMenuOpensAndCloses()
    {
        QFETCH(QString, closer);
        WindowHarness harness;
        harness.settle();
        QVERIFY(harness.click("menu/button"));
        // The opening run needs the display tick, which has to start with the click and stop again
        // once the menu is at rest.
        QVERIFY(harness.platform.isDisplayTickActive());
        QVERIFY(harness.button("menu/hit")); // the backdrop is there from the first frame
        // The menu's sequence rests at 10 when open and at 1 when closed.
        QTRY_COMPARE_WITH_TIMEOUT(harness.control("menu")->sequence()->position(), 10, 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!harness.platform.isDisplayTickActive(), 2000);
        // Kept for after the closing: the menu's widget lives on and only shrinks back.
        QWidget* menu = harness.widget("menu");
        QCOMPARE(menu->size(), harness.window.size()); // it covers the screen while open
        for (const char* item :
            { "menu/un1", "menu/un2", "menu/usbn_13", "menu/usbn_06", "menu/exit" })
            QVERIFY2(harness.button(item), item);

        QVERIFY(harness.click(closer.toStdString()));
        QTRY_COMPARE_WITH_TIMEOUT(harness.control("menu")->sequence()->position(), 1, 3000);
        harness.flush();
        QVERIFY(harness.button("menu/button"));
        QVERIFY(!harness.button("menu/hit"));
        QVERIFY(menu->width() < harness.window.width() / 2); // back to its corner
        QVERIFY(!harness.platform.isDisplayTickActive());
        // Opening and closing the menu must leave the title screen as it was.
        QCOMPARE(harness.screen(), 10);
    }

    void menuSwitchesPackagesAfterAskingFirst()
    {
        WindowHarness harness;
        startPackage(harness, package(0));
        harness.answer(2, 'a');
        harness.tap("menu/button");
        harness.settle();
        QVERIFY(showsText(harness.window, u"sedang dikerjakan"_s));
        QVERIFY(harness.click("menu/un2"));
        QVERIFY(showsText(harness.window, u"Pindah ke UN Paket 02?"_s));
        QVERIFY(harness.click("menu/button1"));
        // Agreeing to the switch already stops the clock of the package being left, before the new
        // one is started from its panel.
        QVERIFY(!harness.app.packages().state(static_cast<model::PackageId>(0)).isClockRunning());
        QVERIFY(harness.click("menu/mulaigeo02/mulai"));
        QCOMPARE(harness.screen(), package(1).firstQuestionScreen());
        // The sheet must change with the package: the first mark of the new one is there and that
        // of the old one is gone.
        QVERIFY(harness.widget(markPath(package(1), 1)));
        QVERIFY(!harness.widget(markPath(package(0), 1)));
    }

    void leavingThroughTheMenuQuitsAfterTheTap()
    {
        WindowHarness harness;
        harness.settle();
        harness.tap("menu/button");
        harness.settle();
        QVERIFY(harness.click("menu/exit"));
        QVERIFY(showsText(harness.window, u"Keluar dari aplikasi?"_s));
        QPushButton* yes = harness.button("menu/responexit/button1");
        QVERIFY(yes);
        // The click below is sent straight to the button, so the harness's time is moved on here
        // by hand.
        harness.now += std::chrono::seconds(1);
        QTest::mouseClick(yes, Qt::LeftButton);
        // Read before the event loop turns again: the click itself must not quit, and the single
        // quit arrives only while the next line waits.
        QCOMPARE(harness.quits, 0);
        QTRY_COMPARE_WITH_TIMEOUT(harness.quits, 1, 2000);
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
