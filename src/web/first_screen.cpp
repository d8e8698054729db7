// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the app's first screen as HTML, for the site's page to show before the app has
// loaded. Run at build time under node; the screen is the one the app draws at start-up.
#include "app/app.h"
#include "stage/virtual_platform.h"
#include "web/view.h"

#include <cstdio>

int main()
{
    try {
        const content::Bank bank = app::loadEmbeddedBank();
        stage::VirtualPlatform platform { std::chrono::milliseconds(40) };
        app::App app(platform, bank);
        app.start();
        std::fputs(web::sceneHtml(scene::compose(app.face())).c_str(), stdout);
    } catch (const content::BankError& error) {
        std::fprintf(stderr, "latihan-geografi-first-screen: %s\n", error.what());
        return 1;
    }
    return 0;
}
