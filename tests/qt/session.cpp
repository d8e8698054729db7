// One scripted session in the real window, as a student would have it: the opening, a whole UN
// package answered with clicks and keys, a clock second on the real event loop, resizes, the
// score and the answer key, a USBN package with its essays, and leaving through the corner
// menu. `make valgrind` runs it under memcheck; the tests run it as it is.
#include "harness.h"

#include <QLabel>

#include <cstdio>
#include <cstdlib>

using testing_support::WindowHarness;

namespace {

int failures = 0;

void expect(bool holds, const char* what)
{
    if (!holds) {
        std::fprintf(stderr, "session: %s did not hold\n", what);
        ++failures;
    }
}

void click(WindowHarness& harness, const std::string& path)
{
    if (!harness.click(path)) {
        std::fprintf(stderr, "session: no button %s to click\n", path.c_str());
        ++failures;
    }
    harness.settle();
}

void startWithClicks(WindowHarness& harness, const packages::PackageInfo& info)
{
    click(harness, "btn_hit");
    click(harness, info.exam == packages::Exam::UN ? "paketun_btn" : "paketusbn_btn");
    click(harness, std::string(info.choiceButton));
    click(harness, "mulai");
    expect(harness.screen() == info.firstQuestionScreen(), "the first question is on screen");
}

// Every question answered by a click: the key for odd numbers, the option after it otherwise.
void answerAll(WindowHarness& harness, const packages::PackageInfo& info)
{
    const auto& questions = harness.app.packages().items(info.id).questions;
    for (int number = 1; number <= info.questionCount; ++number) {
        const int key = questions[static_cast<std::size_t>(number - 1)].key;
        const int option = number % 2 ? key : (key + 1) % 5;
        click(harness, "tombol" + std::to_string(number) + char('a' + option));
        if (number == 39)
            harness.window.resize(1280, 800); // the pane of question 40 lays out again
    }
}

} // namespace

int main(int argc, char** argv)
{
    qt::platform::useQtEventLoop(); // as the app does
    QApplication application(argc, argv);
    WindowHarness harness;
    harness.settle();

    const auto& un = packages::kCatalogue[0];
    startWithClicks(harness, un);
    // Slow runs (memcheck) may see the first seconds pass before the label is read.
    const auto* clock = qobject_cast<QLabel*>(harness.widget("timer_txt"));
    const QString started = clock ? clock->text() : QString();
    expect(started == QStringLiteral("02:00:00") || started.startsWith(QStringLiteral("01:59:5")),
        "the clock starts at two hours");
    expect(clock && QTest::qWaitFor([&] { return clock->text() != started; }, 5000)
            && clock->text().startsWith(QStringLiteral("01:59:")),
        "the clock counts down on the real event loop");

    QTest::keyClick(&harness.window, Qt::Key_Escape);
    harness.flush();
    click(harness, "button1"); // back to the questions
    answerAll(harness, un);
    harness.window.resize(360, 640);
    click(harness, "lihatskorebutton");
    expect(harness.screen() == un.scoreScreen(), "the score screen follows the last answer");
    click(harness, "kunci");
    const std::string pager(un.pager);
    for (int page = 0; page < 3; ++page)
        click(harness, pager + "/selanjutnya");
    click(harness, pager + "/sebelumnya");
    click(harness, pager + "/kembali");

    const auto& usbn = packages::kCatalogue[2];
    click(harness, "menu/button");
    click(harness, std::string("menu/") + std::string(usbn.menuButton));
    click(harness, "menu/button1");
    click(harness, "menu/" + std::string(usbn.startPanel) + "/mulai");
    expect(harness.screen() == usbn.firstQuestionScreen(), "the menu started the USBN package");
    answerAll(harness, usbn);
    for (int essay = 0; essay < usbn.essayCount; ++essay)
        click(harness, "tombollanjut");
    click(harness, "lihatskorebutton");
    expect(harness.screen() == usbn.scoreScreen(), "the USBN score screen");

    click(harness, "menu/button");
    click(harness, "menu/exit");
    click(harness, "menu/responexit/button1");
    expect(QTest::qWaitFor([&] { return harness.quits > 0; }, 5000) && harness.quits == 1,
        "the app left once");

    std::printf("session: %s, %d failures\n", failures ? "FAILED" : "done", failures);
    return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}
