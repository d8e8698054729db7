#include "app/app.h"
#include "qt/platform/qt_platform.h"
#include "qt/widgets/theme.h"
#include "qt/window.h"

#include <QApplication>

#include <iostream>

int main(int, char** argv)
{
    // The app takes no command line: Qt gets the program name alone, so no option can make
    // it read a style sheet or look for plugins elsewhere.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("Latihan Geografi"));

    // Without a font for these letters every screen would be empty boxes; say so instead.
    if (!qt::widgets::theme::fontShowsText(
            qt::widgets::theme::baseFont(), qt::widgets::theme::fontSample())) {
        std::cerr << "latihan-geografi: no installed font can show the app's texts; install "
                     "a font such as fonts-dejavu-core or fonts-noto-core\n";
        return 1;
    }

    content::Bank bank;
    try {
        bank = app::loadEmbeddedBank();
    } catch (const content::BankError& error) {
        std::cerr << "latihan-geografi: the question bank is broken: " << error.what() << '\n';
        return 1;
    }

    qt::platform::QtPlatform platform;
    app::App app(platform, bank);
    qt::Window mainWindow(app, platform);
    mainWindow.show();
    mainWindow.start();
    return QApplication::exec();
}
