#pragma once

#include "app/app.h"
#include "app/screens.h"
#include "packages/packages.h"
#include "qt/pages/attempt_page.h"
#include "qt/platform/qt_platform.h"
#include "qt/window.h"
#include "support/bank.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <string>
#include <string_view>

namespace testing_support {

// The app in its real window, offscreen, started. Leaving is counted instead of quitting, so
// one test's exit cannot end the others. The window's tap guard reads `now`, which moves only
// when a test moves it.
class WindowHarness {
public:
    explicit WindowHarness(QSize size = { 420, 760 })
        : platform([this] { ++quits; })
        , app(platform, bank())
        , window(app, platform)
    {
        window.setClock([this] { return now; });
        window.resize(size);
        window.show();
        window.start();
    }

    stage::Sequence& main() { return app.stage().main(); }
    int screen() { return main().position(); }

    // Display ticks, stepped at once, until nothing plays.
    void settle()
    {
        for (int i = 0; i < 1000 && app.stage().isPlaying(); ++i)
            platform.tickDisplay();
        flush();
    }
    // A tap as a click on the button delivers it, for setting a scene up quickly.
    void tap(std::string_view path)
    {
        window.deliverTap(std::string(path));
        flush();
    }
    // Answers the questions from the one on screen on, `count` of them, with `option`.
    void answer(int count, char option)
    {
        for (int i = 0; i < count; ++i) {
            const int number = screen() - firstQuestionScreenOfScreen() + 1;
            tap("tombol" + std::to_string(number) + option);
        }
    }
    // Runs the deletions and layouts the last event left pending.
    void flush()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The control at a path such as "menu/responexit/button1", or null.
    const stage::Control* control(std::string_view path)
    {
        return app.stage().locate(path).control;
    }
    QWidget* widget(std::string_view path)
    {
        const stage::Control* found = control(path);
        return found ? window.widgetFor(*found) : nullptr;
    }
    // The visible push button of the control at `path`, or null.
    QPushButton* button(std::string_view path)
    {
        auto* found = qobject_cast<QPushButton*>(widget(path));
        return found && found->isVisible() ? found : nullptr;
    }
    // A real mouse click on the button of the control at `path`, a second after the last
    // event; false when there is none.
    bool click(std::string_view path) { return clickAfter(std::chrono::seconds(1), path); }
    bool clickAfter(std::chrono::milliseconds pause, std::string_view path)
    {
        QPushButton* target = button(path);
        if (!target)
            return false;
        now += pause;
        QTest::mouseClick(target, Qt::LeftButton);
        flush();
        return true;
    }

    int quits = 0;
    std::chrono::milliseconds now {};
    qt::platform::QtPlatform platform;
    app::App app;
    qt::Window window;

private:
    int firstQuestionScreenOfScreen()
    {
        for (const auto& info : packages::kCatalogue) {
            if (screen() >= info.firstQuestionScreen() && screen() <= info.lastQuestionScreen())
                return info.firstQuestionScreen();
        }
        return screen();
    }
};

// The scroll area of the attempt page on view, or null.
inline const QScrollArea* attemptBody(const QWidget& window)
{
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        if (const auto* page = dynamic_cast<const qt::pages::AttemptPage*>(widget))
            return page->isVisible() ? page->findChild<QScrollArea*>() : nullptr;
    }
    return nullptr;
}

// Walks to a package's first question screen with taps: title, choice, package, intro.
inline void startPackage(WindowHarness& harness, const packages::PackageInfo& info)
{
    harness.settle();
    harness.tap("btn_hit");
    harness.settle();
    harness.tap(info.exam == packages::Exam::UN ? "paketun_btn" : "paketusbn_btn");
    harness.settle();
    harness.tap(info.choiceButton);
    harness.settle();
    harness.tap("mulai");
}

} // namespace testing_support
