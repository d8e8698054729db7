// The window app as the benchmark drives it: the same window on the same logic, plus a line
// protocol on standard input that walks to a package and tells where its controls stand on
// the screen, so that the benchmark's clicks reach the window through the X server.
#include "app/app.h"
#include "packages/catalogue.h"
#include "qt/platform/qt_platform.h"
#include "qt/window.h"

#include <QApplication>
#include <QSocketNotifier>
#include <QWidget>

#include <iostream>
#include <string>
#include <unistd.h>

namespace {

using model::RoleKind;

class Remote {
public:
    Remote(app::App& app, qt::Window& window)
        : m_app(app)
        , m_window(window)
        , m_input(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&m_input, &QSocketNotifier::activated, [this] { readCommand(); });
    }

private:
    void readCommand()
    {
        std::string line;
        if (!std::getline(std::cin, line)) {
            // The benchmark has gone. A quit would ask the window, which stays and asks
            // whether to leave.
            m_input.setEnabled(false);
            QCoreApplication::exit(0);
            return;
        }
        if (line.rfind("goto ", 0) == 0)
            walkTo(std::stoi(line.substr(5)));
        else if (line == "option")
            answer(find(RoleKind::OptionButton));
        else if (line == "clock")
            answer(find(RoleKind::ClockLabel));
        else if (line == "screen")
            tellScreen();
        else
            std::cout << "error\n";
        std::cout.flush();
    }

    // Runs the window's own timers until no sequence plays.
    void settle()
    {
        while (m_app.stage().isPlaying())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
    }

    void walkTo(int index)
    {
        const packages::PackageInfo& info = packages::kCatalogue.at(static_cast<size_t>(index));
        settle();
        m_window.deliverTap("btn_hit");
        settle();
        m_window.deliverTap(info.exam == model::Exam::UN ? "paketun_btn" : "paketusbn_btn");
        settle();
        m_window.deliverTap(std::string(info.choiceButton));
        settle();
        m_window.deliverTap("mulai");
        QCoreApplication::processEvents();
        std::cout << "ok\n";
    }

    // The widget of the main sequence's first control with this role that shows whole in the
    // window, so that a click at its middle lands on it.
    QWidget* find(RoleKind kind) const
    {
        for (const auto& control : m_app.face().stage().main().controls()) {
            if (app::Face::roleOf(*control).kind != kind)
                continue;
            QWidget* widget = m_window.widgetFor(*control);
            if (widget && widget->isVisible()
                && widget->visibleRegion().boundingRect() == widget->rect())
                return widget;
        }
        return nullptr;
    }

    // The screen on view as its kind and item number, to tell whether a tap moved on.
    void tellScreen() const
    {
        const model::Screen screen = m_app.face().screen();
        std::cout << static_cast<int>(screen.kind) << ' ' << screen.item << '\n';
    }

    static void answer(const QWidget* widget)
    {
        if (!widget) {
            std::cout << "none\n";
            return;
        }
        const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
        std::cout << origin.x() << ' ' << origin.y() << ' ' << widget->width() << ' '
                  << widget->height() << '\n';
    }

    app::App& m_app;
    qt::Window& m_window;
    QSocketNotifier m_input;
};

} // namespace

int main(int argc, char** argv)
{
    qt::platform::useQtEventLoop(); // as the app does
    QApplication application(argc, argv);
    content::Bank bank = app::loadEmbeddedBank();
    qt::platform::QtPlatform platform;
    app::App app(platform, bank);
    qt::Window window(app, platform);
    Remote remote(app, window);
    // Every option of the bank shows at this size without scrolling.
    window.resize(1280, 800);
    window.show();
    window.start();
    return QApplication::exec();
}
