/*
 * Holds a table of named scenes, each a function that drives a WindowHarness by taps and answers
 * until the app rests on one screen or panel. Callers look a scene up in scenes() and run it on a
 * harness of their own. The steps are relative to where the app stands, so a scene expects a
 * harness that has just been built. Scenes on the opening screens settle between taps, while those
 * inside a package begin with startPackage and reach their question by answering the ones before
 * it.
 */
#pragma once

#include "harness.h"

#include <QString>

#include <functional>
#include <map>

namespace testing_support {

using Scene = std::function<void(WindowHarness&)>;

namespace scene_steps {

    using namespace Qt::StringLiterals;
    using packages::kCatalogue;

    // Fits only a package with 40 choice questions and five essays, which here means catalogue
    // positions 2 and 3. The fortieth answer brings up the first essay, and the fifth tap on the
    // button leaves the last one for the finish screen.
    inline void finishUsbn(WindowHarness& harness, int index)
    {
        startPackage(harness, kCatalogue[std::size_t(index)]);
        harness.answer(40, 'b');
        for (int essay = 0; essay < 5; ++essay)
            harness.tap("tombollanjut");
    }

    // Answers up to the first question of `info` that has a picture.
    inline void answerToFirstPicture(WindowHarness& harness, const packages::PackageInfo& info)
    {
        // The search has no end check, so `info` must have at least one question with a picture.
        // If question 4 is the first, the loop stops at number 4 and three answers are given,
        // which leaves question 4 on screen.
        const auto& questions = harness.app.packages().items(info.id).questions;
        int number = 1;
        while (!app::Face::picture(questions[std::size_t(number - 1)]))
            ++number;
        harness.answer(number - 1, 'a');
    }

    // Settling lets the opening run of the menu finish, so that the next tap meets the panel at
    // rest.
    inline void openMenu(WindowHarness& harness)
    {
        harness.tap("menu/button");
        harness.settle();
    }

    // The screens and panels a student can rest on, each set up by taps.
    inline const std::map<QString, Scene>& scenes()
    {
        // Built on the first call and shared after that. The functions capture nothing, so one
        // table can serve many harnesses. The map is const, so look names up with at() or find().
        static const std::map<QString, Scene> all {
            { u"title"_s, [](WindowHarness& h) { h.settle(); } },
            { u"exam choice"_s,
                [](WindowHarness& h) {
                    h.settle();
                    h.tap("btn_hit");
                    h.settle();
                } },
            { u"package choice"_s,
                [](WindowHarness& h) {
                    h.settle();
                    h.tap("btn_hit");
                    h.settle();
                    h.tap("paketusbn_btn");
                    h.settle();
                } },
            { u"intro"_s,
                [](WindowHarness& h) {
                    h.settle();
                    h.tap("btn_hit");
                    h.settle();
                    h.tap("paketusbn_btn");
                    h.settle();
                    h.tap("paket2013_btn");
                } },
            { u"question"_s,
                [](WindowHarness& h) {
                    startPackage(h, kCatalogue[0]);
                    h.answer(1, 'a');
                } },
            { u"question with a picture"_s,
                [](WindowHarness& h) {
                    startPackage(h, kCatalogue[0]);
                    answerToFirstPicture(h, kCatalogue[0]);
                } },
            { u"question with a pane"_s,
                [](WindowHarness& h) {
                    startPackage(h, kCatalogue[1]);
                    h.answer(13, 'a');
                } },
            { u"stop dialog"_s,
                [](WindowHarness& h) {
                    startPackage(h, kCatalogue[0]);
                    h.tap("stopdulu");
                } },
            { u"essay"_s,
                [](WindowHarness& h) {
                    startPackage(h, kCatalogue[3]);
                    h.answer(40, 'c');
                } },
            { u"finish"_s, [](WindowHarness& h) { finishUsbn(h, 2); } },
            { u"score"_s,
                [](WindowHarness& h) {
                    finishUsbn(h, 3);
                    h.tap("lihatskorebutton");
                } },
            { u"score with retry prompt"_s,
                [](WindowHarness& h) {
                    finishUsbn(h, 3);
                    h.tap("lihatskorebutton");
                    h.tap("ulangi");
                } },
            { u"exit dialog on the score screen"_s,
                [](WindowHarness& h) {
                    finishUsbn(h, 3);
                    h.tap("lihatskorebutton");
                    // The key goes straight to the stage and not through a harness tap, so the
                    // window has to be refreshed by hand.
                    h.app.stage().keyDown();
                    h.window.refresh();
                } },
            { u"answer key page"_s,
                [](WindowHarness& h) {
                    finishUsbn(h, 2);
                    h.tap("lihatskorebutton");
                    h.tap("kunci");
                } },
            { u"answer key page with a pane"_s,
                [](WindowHarness& h) {
                    finishUsbn(h, 2);
                    h.tap("lihatskorebutton");
                    h.tap("kunci");
                    // Starts on page 1, so 41 taps lead to page 42, which is the second essay
                    // after the 40 choice questions.
                    for (int page = 1; page < 42; ++page)
                        h.tap("reviewjawabangeo13/selanjutnya");
                } },
            { u"menu open"_s,
                [](WindowHarness& h) {
                    h.settle();
                    openMenu(h);
                } },
            { u"menu exit panel"_s,
                [](WindowHarness& h) {
                    h.settle();
                    openMenu(h);
                    h.tap("menu/exit");
                } },
            { u"menu start panel"_s,
                [](WindowHarness& h) {
                    h.settle();
                    openMenu(h);
                    h.tap("menu/usbn_06");
                } },
            { u"menu confirmation in an attempt"_s,
                [](WindowHarness& h) {
                    startPackage(h, kCatalogue[0]);
                    openMenu(h);
                    h.tap("menu/usbn_13");
                } },
            { u"time up"_s,
                [](WindowHarness& h) {
                    startPackage(h, kCatalogue[1]);
                    // The cast is unchecked and relies on the harness running the Qt platform's
                    // timers. The id 1 must also name the package at catalogue position 1.
                    auto& timer = static_cast<qt::platform::QtRepeatingTimer&>(
                        *h.app.packages().state(static_cast<model::PackageId>(1)).myTimer);
                    // One tick is one second of the attempt, and 7200 of them use up the two hours
                    // without waiting.
                    for (int tick = 0; tick < 7200; ++tick)
                        timer.fire();
                    h.flush();
                } },
        };
        return all;
    }

} // namespace scene_steps

using scene_steps::scenes;

} // namespace testing_support
