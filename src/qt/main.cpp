#include "app/app.h"
#include "qt/platform/app_identity.h"
#include "qt/platform/qt_platform.h"
#include "qt/platform/startup_error.h"
#include "qt/widgets/theme.h"
#include "qt/window.h"

#include <QApplication>

#include <iostream>
#include <optional>

int main(int, char** argv)
{
    // The app takes no command line: Qt gets the program name alone, so no option can make
    // it read a style sheet or look for plugins elsewhere.
    int qtArgc = 1;
    qt::platform::useQtEventLoop();
    std::optional<qt::platform::DisplayFailureReport> displayFailure(std::in_place);
    QApplication application(qtArgc, argv);
    displayFailure.reset();
    qt::platform::applyAppIdentity();

    // Without a font for these letters every screen would be empty boxes, a message box too:
    // say so in the standard error and end, rather than wait on a box no one can read.
    const QFont font = qt::widgets::theme::baseFont();
    if (!qt::widgets::theme::fontShowsText(font, qt::widgets::theme::fontSample()))
        return qt::platform::logStartupError(
            qt::platform::fontErrorText(font.families()), std::cerr);

    content::Bank bank;
    try {
        bank = app::loadEmbeddedBank();
    } catch (const content::BankError& error) {
        return qt::platform::reportStartupError(
            qt::platform::bankErrorText(error.what()), std::cerr);
    }

    qt::platform::QtPlatform platform;
    app::App app(platform, bank);
    qt::Window mainWindow(app, platform);
    mainWindow.show();
    mainWindow.start();
    return QApplication::exec();
}
