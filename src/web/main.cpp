// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The web app: the app on the browser platform, redrawn into the page after every event.
#include "app/app.h"
#include "packages/catalogue.h"
#include "scene/scene.h"
#include "scene/words.h"
#include "web/platform/web_platform.h"
#include "web/view.h"

#include <emscripten/emscripten.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
EM_JS(
    void, jsFetchPackage, (const char* path), { Module.latihan.fetchPackage(UTF8ToString(path)); });
EM_JS(void, jsReadOn, (), { Module.latihan.readOn(); });
EM_JS(void, jsStartOn, (), { Module.latihan.startOn(); });

// The parts of start-up, each in a turn of its own over the first screen the page already
// shows: the app, its screens part by part, its start, its first screen composed, drawn, and
// sent to the page.
enum class Starting { App, Screens, Start, Composing, Drawing, Sending, Done };

// The running app; the page lives as long as it does.
struct WebApp {
    std::unique_ptr<web::platform::WebPlatform> platform;
    std::unique_ptr<app::App> app;
    std::unique_ptr<web::View> view;
    Starting starting = Starting::App;
    // The first screen, composed in one turn of start-up, drawn in the next and sent in a third;
    // a redraw in between composes it anew, or sends the drawing first.
    std::optional<scene::Scene> composed;
    std::optional<web::View::Drawing> unsent;
    // The package whose file is on its way from the page, and the bytes as they arrive.
    std::string fetching;
    std::string arriving;

    void redraw()
    {
        composed.reset();
        if (app->stage().hasLeft())
            return;
        if (unsent)
            send(*std::exchange(unsent, std::nullopt));
        if (const auto drawing = view->update())
            send(*drawing);
    }

    void send(const web::View::Drawing& drawing)
    {
        if (drawing.kind == web::View::Kind::Clock) {
            jsRenderClock(drawing.json.c_str());
            return;
        }
        jsRender(drawing.json.c_str());
        readOrFetch();
    }

    // The package on screen is read once its screen is drawn; where the wasm leaves a file out,
    // the file of a package a tap may start is fetched first: the one on screen, or the one of
    // the corner menu's open start panel. The items of any other package are let go: the
    // screen shown refers to none of them, and the wasm's memory never shrinks.
    void readOrFetch()
    {
        const auto& bank = app->bank();
        const auto onScreen = app->face().screen().package;
        const stage::Control* menu = app->face().mainControl(model::RoleKind::CornerMenu);
        const model::MenuScene panel = menu ? app::Face::menuScene(*menu) : model::MenuScene {};
        const std::optional<model::PackageId> inReach[] { onScreen,
            panel.panel == model::MenuPanel::StartPanel ? panel.target : std::nullopt };
        std::vector<std::string_view> kept;
        for (const auto package : inReach) {
            if (package)
                kept.push_back(packages::infoOf(*package).suffix);
        }
        bank.keepOnly(kept);
        for (const auto package : inReach) {
            if (!package)
                continue;
            const std::string suffix(packages::infoOf(*package).suffix);
            if (bank.awaitsFile(suffix)) {
                if (fetching.empty())
                    jsFetchPackage(packagePath(fetching = suffix).c_str());
                return;
            }
            if (package == onScreen && !bank.isRead(suffix)) {
                jsReadChosen();
                return;
            }
        }
    }

    static std::string packagePath(std::string_view suffix)
    {
        return "content/" + std::string(suffix) + ".json";
    }
};

WebApp theWebApp;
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

// Reads the package the student chose once its first screen is drawn, a step per turn: no
// package is read on the way to the first screen, none before it is chosen, and a tap that
// needs it meanwhile finishes the read.
EMSCRIPTEN_KEEPALIVE void latihanReadChosen()
{
    guarded([] {
        const auto package = theApp->app->face().screen().package;
        if (!package)
            return;
        const auto& bank = theApp->app->bank();
        const std::string_view suffix = packages::infoOf(*package).suffix;
        if (!bank.awaitsFile(suffix) && !bank.readStep(suffix))
            jsReadOn();
    });
}

// Where the page writes a fetched package's file, of this many bytes.
EMSCRIPTEN_KEEPALIVE char* latihanFileBuffer(int size)
{
    theWebApp.arriving.assign(static_cast<std::size_t>(size), '\0');
    return theWebApp.arriving.data();
}

// The file is in the buffer: the package is read from it, in steps as one embedded would be.
EMSCRIPTEN_KEEPALIVE void latihanFileReceived()
{
    guarded([] {
        theApp->app->bank().receive(
            std::exchange(theApp->fetching, std::string()), std::exchange(theApp->arriving, {}));
        theApp->readOrFetch();
    });
}

// The page could not fetch the file: the app ends saying which, rather than wait for it.
EMSCRIPTEN_KEEPALIVE void latihanFileFailed()
{
    if (!theApp)
        return;
    const std::string path = WebApp::packagePath(theApp->fetching);
    theApp = nullptr;
    jsFail(scene::words::packageUnreachable(path).c_str());
}

EMSCRIPTEN_KEEPALIVE void latihanStartNext()
{
    WebApp& web = theWebApp;
    switch (web.starting) {
    case Starting::App:
        web.platform = std::make_unique<web::platform::WebPlatform>(web::platform::Host {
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
        web.app = std::make_unique<app::App>(
            *web.platform, app::embeddedBankSource(), app::App::Build::InSteps);
        web.view = std::make_unique<web::View>(
            web.app->face(), web.app->stage(), web::View::Sends::Changes);
        web.platform->onDisplayTick = [] { theWebApp.app->stage().displayTick(); };
        web.platform->onDelivered = [] { theWebApp.redraw(); };
        theApp = &web;
        web.starting = Starting::Screens;
        break;
    case Starting::Screens:
        if (!web.app->buildNext())
            web.starting = Starting::Start;
        break;
    case Starting::Start:
        web.app->start();
        web.starting = Starting::Composing;
        break;
    case Starting::Composing:
        web.composed = scene::compose(web.app->face());
        web.starting = Starting::Drawing;
        break;
    case Starting::Drawing:
        if (web.composed)
            web.unsent = web.view->update(*std::exchange(web.composed, std::nullopt));
        web.starting = Starting::Sending;
        break;
    case Starting::Sending:
        guarded([] {
            if (theWebApp.unsent)
                theWebApp.send(*std::exchange(theWebApp.unsent, std::nullopt));
        });
        web.starting = Starting::Done;
        return;
    case Starting::Done:
        return;
    }
    jsStartOn();
}

// The layout rules for the page's size, as the style of its root element.
EMSCRIPTEN_KEEPALIVE const char* latihanLayout(int width, int height)
{
    static std::string style;
    style = web::layoutStyle(width, height);
    return style.c_str();
}

EMSCRIPTEN_KEEPALIVE void latihanWake()
{
    guarded([] { theApp->platform->wake(); });
}
}

int main()
{
    jsStartOn();
    return 0;
}
