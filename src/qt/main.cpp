#include "app/app.h"
#include "qt/app_identity.h"
#include "qt/qt_platform.h"
#include "qt/startup_error.h"
#include "qt/theme.h"
#include "qt/window.h"

#include <QApplication>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    window::applyAppIdentity();

    // Without a font for these letters every screen would be empty boxes; say so instead.
    const QFont font = window::theme::baseFont();
    if (!window::theme::fontShowsText(font, window::theme::fontSample()))
        return window::reportStartupError(window::fontErrorText(font.families()), std::cerr);

    content::Bank bank;
    try {
        bank = app::loadEmbeddedBank();
    } catch (const content::BankError& error) {
        return window::reportStartupError(window::bankErrorText(error.what()), std::cerr);
    }

    window::QtPlatform platform;
    app::App app(platform, bank);
    window::Window mainWindow(app, platform);
    mainWindow.show();
    mainWindow.start();
    return QApplication::exec();
}
