// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"
#include "web/view.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <set>

namespace {

using Json = nlohmann::json;
using testing_support::AppHarness;

// The web view's drawing of the app, read the way a screen reader and a finger reach it.
struct Scene {
    // A node is either a plain string or an array of tag, attribute object and then children, so
    // children start at index 2.
    Json root;

    explicit Scene(const app::App& app)
        : root(Json::parse(web::sceneJson(app.face())))
    {
    }

    // An element's accessible name: its label, else its text.
    static std::string nameOf(const Json& element)
    {
        if (element[1].contains("aria-label"))
            return element[1]["aria-label"];
        return textOf(element);
    }
    // Joins the `html` attribute and the texts of the children in drawing order. Nothing is put
    // between them, so a searched phrase may run across elements, and markup inside `html` stays
    // in the result.
    static std::string textOf(const Json& node)
    {
        if (node.is_string())
            return node;
        std::string text = node[1].value("html", "");
        for (std::size_t i = 2; i < node.size(); ++i)
            text += textOf(node[i]);
        return text;
    }

    // Depth first, parent before children. Plain strings are passed over, so `each` can rely on
    // having a tag at [0] and attributes at [1].
    void visit(const Json& node, const std::function<void(const Json&)>& each) const
    {
        if (!node.is_array())
            return;
        each(node);
        for (std::size_t i = 2; i < node.size(); ++i)
            visit(node[i], each);
    }

    // The path a tap on the button of this accessible name takes, or "" when none is drawn.
    std::string pathOf(const std::string& name) const
    {
        std::string path;
        // There is no early exit: if two buttons share a name, the one drawn last gives the path.
        visit(root, [&](const Json& element) {
            if (element[0] == "button" && nameOf(element) == name)
                path = element[1]["data-tap"];
        });
        return path;
    }
    std::set<std::string> tapPaths() const
    {
        // A set, so the comparison with the app's own list ignores order and repeats.
        std::set<std::string> paths;
        visit(root, [&](const Json& element) {
            if (element[1].contains("data-tap"))
                paths.insert(element[1]["data-tap"].get<std::string>());
        });
        return paths;
    }
    // The accessible name of the first element with this role, or "".
    std::string named(std::string_view role) const
    {
        std::string name;
        visit(root, [&](const Json& element) {
            // `name` doubles as the found flag, so an element with the role but an empty name does
            // not end the search.
            if (name.empty() && element[1].value("role", "") == role)
                name = nameOf(element);
        });
        return name;
    }
    bool hasLabel(std::string_view label) const
    {
        bool found = false;
        visit(root, [&](const Json& element) {
            found = found || element[1].value("aria-label", "") == label;
        });
        return found;
    }
    bool shows(std::string_view text) const { return textOf(root).find(text) != std::string::npos; }
};

// Every control a tap can reach: shown, inside shown sequences, with a handler.
void collectTappable(
    const stage::Sequence& sequence, const std::string& prefix, std::set<std::string>& paths)
{
    for (const auto& control : sequence.controls()) {
        // A hidden control hides its whole nested sequence too, so the walk does not go into it.
        if (!control->isVisible())
            continue;
        const std::string path = prefix + control->name();
        if (!control->handlers().empty())
            paths.insert(path);
        // A control can be tappable itself and also hold a sequence; both are gathered, the inner
        // ones as `outer/inner`.
        if (const stage::Sequence* nested = control->sequence())
            collectTappable(*nested, path + '/', paths);
    }
}

class WebViewTest : public ::testing::Test {
protected:
    // Draws and parses anew on each call, so a Scene kept across a tap still shows the state
    // before it.
    Scene scene() const { return Scene(harness.app); }

    // Taps the button the scene draws under this accessible name.
    void tap(const std::string& name)
    {
        const std::string path = scene().pathOf(name);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_FALSE(path.empty()) << "no button named " << name;
        harness.tap(path);
        expectEveryTappableControlDrawn();
    }

    void expectEveryTappableControlDrawn()
    {
        std::set<std::string> tappable;
        collectTappable(harness.main(), {}, tappable);
        // Equality works both ways: a handler without a drawn element fails, and so does a drawn
        // path with no handler behind it.
        EXPECT_EQ(scene().tapPaths(), tappable) << "on screen " << harness.screen();
    }

    void toFirstQuestion(const std::string& exam, const std::string& package)
    {
        harness.frames(10);
        expectEveryTappableControlDrawn();
        tap("Mulai");
        harness.frames(9);
        tap(exam);
        harness.frames(9);
        tap(package);
        tap("Mulai mengerjakan");
    }

    AppHarness harness;
};

TEST_F(WebViewTest, anAttemptIsPlayedByNameAndEveryTappableControlIsDrawn)
{
    toFirstQuestion("UN, Ujian Nasional", "UN Paket 02");
    // Answers 1 to 11, which leaves 39 of the 50 open. An answer moves on to the next question, so
    // no other tap is needed between them.
    for (int number = 1; number < 12; ++number)
        tap("Soal " + std::to_string(number) + ", jawaban C");
    // Question 12 shows its content in a pane.
    EXPECT_EQ(scene().named("region"), "Isi soal");
    EXPECT_EQ(scene().named("timer"), "Sisa waktu 2 jam");

    tap("Berhenti");
    EXPECT_TRUE(scene().shows("Masih ada 39 soal pilihan ganda yang belum dikerjakan."));
    EXPECT_EQ(scene().named("alertdialog"), "Akhiri tes?");
    tap("Kembali ke soal");
    EXPECT_EQ(scene().named("alertdialog"), "");
    // The same dialog is opened by key this time, and confirmed.
    harness.stage().keyDown();
    tap("Akhiri tes");
    EXPECT_TRUE(scene().shows("Kamu menjawab 11 dari 50 soal pilihan ganda."));
    tap("Lihat skor");
    // rfind from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(scene().named("img").rfind("Skor ", 0), 0u);

    tap("Kunci jawaban");
    EXPECT_TRUE(scene().shows("1 / 50"));
    // Ten steps lead from question 1 to 11, the last one answered; one more reaches 12, which was
    // left open.
    for (int page = 1; page < 11; ++page)
        tap("Selanjutnya");
    EXPECT_TRUE(scene().shows("Jawabanmu: C"));
    tap("Selanjutnya");
    EXPECT_TRUE(scene().shows("Kamu tidak menjawab soal ini."));
    EXPECT_EQ(scene().named("region"), "Isi soal");
    tap("Kembali ke skor");
    tap("Ulangi");
    tap("Mulai lagi");
    EXPECT_TRUE(scene().shows("Soal 1 dari 50"));
    // The answer given to question 2 before the restart must be gone from its label.
    EXPECT_TRUE(scene().hasLabel("Soal 2, belum dijawab"));
    EXPECT_FALSE(scene().hasLabel("Soal 2, jawaban C"));
}

TEST_F(WebViewTest, theMenuLeadsThroughItsPanelsByName)
{
    toFirstQuestion("USBN, Ujian Sekolah Berstandar Nasional", "USBN 2006");
    tap("Menu");
    harness.frames(10);
    expectEveryTappableControlDrawn();
    tap("Keluar");
    EXPECT_TRUE(scene().shows("Keluar dari aplikasi?"));
    // After refusing, the menu has to be opened again for the next choice.
    tap("Tidak");
    tap("Menu");
    harness.frames(10);
    tap("USBN 2013");
    EXPECT_TRUE(scene().shows("Pindah ke USBN 2013?"));
    tap("Ya, pindah");
    EXPECT_TRUE(scene().shows("Waktu paket yang tadi kamu kerjakan sudah dihentikan."));
    tap("Mulai paket ini");
    harness.frames(10);
    EXPECT_TRUE(scene().shows("Soal 1 dari 40"));
    EXPECT_EQ(scene().named("dialog"), "");
}

TEST_F(WebViewTest, timeUpShowsTheNoticeOverTheQuestionAndLeadsToTheScore)
{
    toFirstQuestion("UN, Ujian Nasional", "UN Paket 01");
    tap("Soal 1, jawaban A");
    harness.wait(7200 * 1000);
    expectEveryTappableControlDrawn();
    EXPECT_EQ(scene().named("alertdialog"), "Waktu habis!");
    EXPECT_EQ(scene().named("timer"), "Waktu habis");
    tap("Lihat skor");
    EXPECT_TRUE(scene().shows("Skor kamu"));
    EXPECT_TRUE(scene().shows("Benar "));
}

TEST_F(WebViewTest, aClockTickAtRestSendsTheClockAloneAsTheWholeSceneWouldDrawIt)
{
    toFirstQuestion("UN, Ujian Nasional", "UN Paket 01");
    web::View view(harness.app.face());
    // A new View has sent nothing yet, so its first update is the whole scene.
    ASSERT_EQ(view.update()->kind, web::View::Kind::Scene);
    EXPECT_FALSE(view.update()) << "nothing changed";

    harness.wait(1000);
    const auto tick = view.update();
    ASSERT_TRUE(tick);
    ASSERT_EQ(tick->kind, web::View::Kind::Clock);
    Json clockInScene;
    // The whole scene is the reference: the element marked as the clock must equal the JSON sent
    // on its own, attributes and children included.
    scene().visit(scene().root, [&](const Json& element) {
        if (element[1].value("data-part", "") == "clock")
            clockInScene = element;
    });
    EXPECT_EQ(Json::parse(tick->json), clockInScene);
    // 7200 - 1 = 7199 seconds, read out as 1 hour, 59 minutes and 59 seconds.
    EXPECT_EQ(Scene::nameOf(clockInScene), "Sisa waktu 1 jam 59 menit 59 detik");

    harness.stage().keyDown(); // the stop dialog opens: more than the clock changed
    EXPECT_EQ(view.update()->kind, web::View::Kind::Scene);
    tap("Kembali ke soal");
    EXPECT_EQ(view.update()->kind, web::View::Kind::Scene);
    tap("Soal 1, jawaban B");
    EXPECT_EQ(view.update()->kind, web::View::Kind::Scene);
}

TEST_F(WebViewTest, theTimeWarningComesWithTheWholeSceneWhenTenMinutesAreLeft)
{
    toFirstQuestion("UN, Ujian Nasional", "UN Paket 01");
    tap("Soal 1, jawaban D");
    EXPECT_TRUE(scene().shows("Soal 1: D tercatat"));
    web::View view(harness.app.face());
    // Takes the first whole scene, so that later updates report changes from here on.
    view.update();
    // 6599 seconds pass and 601 are left, one above the threshold; the next second brings it to
    // 600, ten minutes.
    harness.wait((7200 - 601) * 1000);
    EXPECT_EQ(view.update()->kind, web::View::Kind::Clock);
    EXPECT_FALSE(scene().shows("Waktu tinggal"));
    harness.wait(1000);
    EXPECT_EQ(view.update()->kind, web::View::Kind::Scene);
    EXPECT_EQ(scene().named("alert"), "Peringatan waktu");
    EXPECT_TRUE(scene().shows("Waktu tinggal 10 menit lagi."));
}

} // namespace
