#include "app/app.h"
#include "qt/platform/app_identity.h"
#include "qt/platform/qt_platform.h"
#include "qt/platform/startup_error.h"
#include "qt/widgets/theme.h"
#include "qt/window.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <fontconfig/fontconfig.h>

#include <iostream>
#include <optional>
#include <thread>

namespace {

// Once the window's first frame is out, while the opening plays: gives the app its icon, then
// reads and checks the bank a package a turn. Start-up waits for none of it, and a broken bank
// still ends the app with its message before anyone can reach a question.
class AfterFirstFrame final : public QObject {
public:
    AfterFirstFrame(const content::BankSource& bank, QWidget& window)
        : m_bank(bank)
        , m_window(window)
    {
        m_window.installEventFilter(this);
        m_turn.setInterval(0);
        connect(&m_turn, &QTimer::timeout, this, &AfterFirstFrame::readOne);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !m_turn.isActive()) {
            m_window.removeEventFilter(this);
            QTimer::singleShot(
                0, this, [] { QApplication::setWindowIcon(qt::platform::appIcon()); });
            m_turn.start();
        }
        return false;
    }

private:
    void readOne()
    {
        try {
            if (!m_bank.readNext())
                m_turn.stop();
        } catch (const content::BankError& error) {
            m_turn.stop();
            m_window.hide();
            QCoreApplication::exit(qt::platform::reportStartupError(
                qt::platform::bankErrorText(error.what()), std::cerr));
        }
    }

    const content::BankSource& m_bank;
    QWidget& m_window;
    QTimer m_turn;
};

} // namespace

int main(int, char** argv)
{
    // The app takes no command line: Qt gets the program name alone, so no option can make
    // it read a style sheet or look for plugins elsewhere.
    int qtArgc = 1;
    qt::platform::useQtEventLoop();
    // Fontconfig reads its settings and caches while Qt connects to the display, rather than
    // after, when the font check below would first ask for a font.
    std::jthread fontSettings([] { FcInit(); });
    std::optional<qt::platform::DisplayFailureReport> displayFailure(std::in_place);
    QApplication application(qtArgc, argv);
    displayFailure.reset();
    fontSettings.join();
    qt::platform::applyAppIdentity();

    // Without a font for these letters every screen would be empty boxes, a message box too:
    // say so in the standard error and end, rather than wait on a box no one can read.
    const QFont font = qt::widgets::theme::baseFont();
    if (!qt::widgets::theme::fontShowsText(font, qt::widgets::theme::fontSample()))
        return qt::platform::logStartupError(
            qt::platform::fontErrorText(font.families()), std::cerr);

    qt::platform::QtPlatform platform;
    app::App app(platform, app::embeddedBankSource());
    qt::Window mainWindow(app, platform);
    AfterFirstFrame afterFirstFrame(app.bank(), mainWindow);
    mainWindow.show();
    mainWindow.start();
    return QApplication::exec();
}
