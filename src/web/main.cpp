// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web app: the app on the browser platform, redrawn into the page after every event.
#include "app/app.h"
#include "packages/catalogue.h"
#include "scene/words.h"
#include "web/platform/web_platform.h"
#include "web/view.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <string>

namespace {

// The page's side, in web/site/app.js: the wake-up timer, drawing, leaving and the console.
EM_JS(void, jsWakeAfter, (double delayMs), { Module.latihan.wakeAfter(delayMs); });
EM_JS(void, jsCancelWake, (), { Module.latihan.cancelWake(); });
EM_JS(void, jsRender, (const char* scene), { Module.latihan.render(UTF8ToString(scene)); });
EM_JS(
    void, jsRenderClock, (const char* clock), { Module.latihan.renderClock(UTF8ToString(clock)); });
EM_JS(void, jsLeave, (const char* title, const char* heading, const char* message),
    { Module.latihan.leave(UTF8ToString(title), UTF8ToString(heading), UTF8ToString(message)); });
EM_JS(void, jsDebugLine, (const char* line, int length),
    { console.log(UTF8ToString(line, length)); });
EM_JS(void, jsFail, (const char* message), { Module.latihan.fail(UTF8ToString(message)); });
EM_JS(void, jsReadChosen, (), { Module.latihan.readChosen(); });
EM_JS(void, jsDrawNext, (), { Module.latihan.drawNext(); });

// The running app; the page lives as long as it does.
struct WebApp {
    std::unique_ptr<web::platform::WebPlatform> platform;
    std::unique_ptr<app::App> app;
    std::unique_ptr<web::View> view;

    void redraw()
    {
        if (app->stage().hasLeft())
            return;
        const auto drawing = view->update();
        if (!drawing)
            return;
        if (drawing->kind == web::View::Kind::Clock) {
            jsRenderClock(drawing->json.c_str());
            return;
        }
        jsRender(drawing->json.c_str());
        if (const auto package = app->face().screen().package; package && !read(*package))
            jsReadChosen();
    }

    bool read(model::PackageId package) const
    {
        return app->bank().isRead(packages::infoOf(package).suffix);
    }
};

WebApp* theApp = nullptr;

// A package is read from the bank the first time it is needed; a broken one ends the app with
// its message rather than leaving the page half drawn.
template <class Work> void guarded(Work work)
{
    if (!theApp)
        return;
    try {
        work();
    } catch (const content::BankError& error) {
        theApp = nullptr;
        jsFail(scene::words::bankError(error.what()).c_str());
    }
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void latihanTap(const char* path)
{
    guarded([path] {
        theApp->app->stage().tap(path);
        theApp->redraw();
    });
}

EMSCRIPTEN_KEEPALIVE void latihanTapCell(int number)
{
    guarded([number] {
        theApp->app->tapCell(number);
        theApp->redraw();
    });
}

EMSCRIPTEN_KEEPALIVE void latihanKey()
{
    guarded([] {
        theApp->app->stage().keyDown();
        theApp->redraw();
    });
}

// Reads the package the student chose, in a turn of its own once its first screen is drawn:
// no package is read on the way to the first screen, and none before it is chosen.
EMSCRIPTEN_KEEPALIVE void latihanReadChosen()
{
    guarded([] {
        if (const auto package = theApp->app->face().screen().package)
            theApp->app->bank().items(packages::infoOf(*package).suffix);
    });
}

// The layout rules for the page's size, as the style of its root element.
EMSCRIPTEN_KEEPALIVE const char* latihanLayout(int width, int height)
{
    static std::string style;
    style = web::layoutStyle(width, height);
    return style.c_str();
}

EMSCRIPTEN_KEEPALIVE void latihanDraw()
{
    guarded([] { theApp->redraw(); });
}

EMSCRIPTEN_KEEPALIVE void latihanWake()
{
    guarded([] { theApp->platform->wake(); });
}
}

int main()
{
    static WebApp webApp;
    webApp.platform = std::make_unique<web::platform::WebPlatform>(web::platform::Host {
        [] { return emscripten_get_now(); },
        [](double delayMs) { jsWakeAfter(delayMs); },
        [] { jsCancelWake(); },
        [] {
            jsLeave(std::string(scene::words::kLeftTitle).c_str(),
                std::string(scene::words::kLeftHeading).c_str(),
                std::string(scene::words::kLeftMessage).c_str());
        },
        [](std::string_view line) { jsDebugLine(line.data(), static_cast<int>(line.size())); },
    });
    webApp.app = std::make_unique<app::App>(*webApp.platform, app::embeddedBankSource());
    webApp.view = std::make_unique<web::View>(webApp.app->face(), webApp.app->stage());
    webApp.platform->onDisplayTick = [] { webApp.app->stage().displayTick(); };
    webApp.platform->onDelivered = [] { webApp.redraw(); };
    theApp = &webApp;
    webApp.app->start();
    // The page already shows the first screen: drawing it over waits for a turn of its own.
    jsDrawNext();
    return 0;
}
