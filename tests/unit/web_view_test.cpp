// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"
#include "support/scene_texts.h"
#include "web/view.h"
#include "web/widgets/element.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <set>

namespace {

using Json = nlohmann::json;
using testing_support::AppHarness;
using testing_support::collectTappable;
using testing_support::plainWords;

// The web view's drawing of a scene, read the way a screen reader and a finger reach it.
struct Drawing {
    // A node is either a plain string or an array of tag, attribute object and then children, so
    // children start at index 2.
    Json root;

    explicit Drawing(const scene::Scene& scene)
        : root(Json::parse(web::sceneJson(scene)))
    {
    }

    static std::string attribute(const Json& element, const char* name)
    {
        return element[1].value(name, "");
    }
    static bool hasClass(const Json& element, std::string_view cls)
    {
        const std::string classes = " " + attribute(element, "class") + " ";
        return classes.find(" " + std::string(cls) + " ") != std::string::npos;
    }
    // An element's accessible name: its label, else its text.
    static std::string nameOf(const Json& element)
    {
        if (element[1].contains("aria-label"))
            return element[1]["aria-label"];
        return plainWords(textOf(element));
    }
    static std::string textOf(const Json& node)
    {
        if (node.is_string())
            return node;
        if (node[0] == "img")
            return attribute(node, "alt");
        std::string text = node[1].value("html", "");
        for (std::size_t i = 2; i < node.size(); ++i)
            text += ' ' + textOf(node[i]);
        return text;
    }

    static void visit(const Json& node, const std::function<void(const Json&)>& each)
    {
        if (!node.is_array())
            return;
        each(node);
        for (std::size_t i = 2; i < node.size(); ++i)
            visit(node[i], each);
    }
    std::vector<Json> all(const std::function<bool(const Json&)>& wanted) const
    {
        std::vector<Json> found;
        visit(root, [&](const Json& element) {
            if (wanted(element))
                found.push_back(element);
        });
        return found;
    }
    std::vector<Json> withClass(std::string_view cls) const
    {
        return all([&](const Json& element) { return hasClass(element, cls); });
    }
    std::vector<std::string> namesWithClass(std::string_view cls) const
    {
        std::vector<std::string> names;
        for (const Json& element : withClass(cls))
            names.push_back(nameOf(element));
        return names;
    }

    // The path a tap on the button of this accessible name takes, or "" when none is drawn.
    std::string pathOf(const std::string& name) const
    {
        const auto found = all([&](const Json& element) {
            return element[0] == "button" && element[1].contains("data-tap")
                && nameOf(element) == name;
        });
        return found.empty() ? std::string() : attribute(found.front(), "data-tap");
    }
    std::set<std::string> tapPaths() const
    {
        std::set<std::string> paths;
        for (const Json& element : all([](const Json& e) { return e[1].contains("data-tap"); }))
            paths.insert(attribute(element, "data-tap"));
        return paths;
    }
    // The accessible name of the first element with this role, or "".
    std::string named(std::string_view role) const
    {
        const auto found
            = all([&](const Json& element) { return attribute(element, "role") == role; });
        return found.empty() ? std::string() : nameOf(found.front());
    }
    bool shows(std::string_view text) const { return textOf(root).find(text) != std::string::npos; }

    // Every text shown and every accessible name given, as the scene's are counted.
    // Every line of text and every accessible name the drawing shows, as the scene's own set
    // counts them: a button by its name alone.
    std::set<std::string> texts() const
    {
        std::set<std::string> found;
        const auto lines = [&](const std::string& text) {
            for (std::string& line : testing_support::shownLines(text))
                found.insert(std::move(line));
        };
        const auto name = [&](const std::string& text) {
            if (std::string made = testing_support::normalisedName(text); !made.empty())
                found.insert(std::move(made));
        };
        std::function<void(const Json&)> walk = [&](const Json& node) {
            if (node.is_string()) {
                lines(node);
                return;
            }
            // A control, a sheet cell or a picture is said by its name alone (a cell that opens
            // its page by its button's); the scroll cue shows only while options lie below the
            // fold, which the view alone knows.
            if (hasClass(node, "scroll-cue") || node[1].contains("hidden"))
                return;
            if (hasClass(node, "cell") && node.size() == 3 && node[2][0] == "button") {
                walk(node[2]);
                return;
            }
            if (node[0] == "button" || node[0] == "img" || hasClass(node, "cell")
                || hasClass(node, "globe")) {
                name(nameOf(node));
                return;
            }
            name(attribute(node, "aria-label"));
            name(attribute(node, "alt"));
            // Text and inline markup alone make the element's lines, as a view shows them.
            static const std::set<std::string> kInline { "b", "i", "sub", "sup", "br" };
            bool inlineOnly = node.size() > 2;
            for (std::size_t i = 2; i < node.size(); ++i)
                inlineOnly = inlineOnly && (node[i].is_string() || kInline.contains(node[i][0]));
            if (inlineOnly) {
                std::string markup;
                for (std::size_t i = 2; i < node.size(); ++i)
                    markup += web::widgets::htmlOf(node[i]);
                lines(markup);
                return;
            }
            for (std::size_t i = 2; i < node.size(); ++i)
                walk(node[i]);
        };
        walk(root);
        return found;
    }
};

// Answers `count` questions from the one on screen, each with `option`.
void answer(AppHarness& harness, int count, char option)
{
    for (int i = 0; i < count; ++i)
        harness.tap("tombol" + std::to_string(harness.app.face().screen().item) + option);
}

void finishUsbn2013(AppHarness& harness)
{
    harness.toFirstQuestion(2);
    answer(harness, 40, 'b');
    for (int essay = 0; essay < 5; ++essay)
        harness.tap("tombollanjut");
}

void openMenu(AppHarness& harness)
{
    harness.frames(10);
    harness.tap("menu/button");
    harness.frames(10);
}

// The main scenes a student rests on, each reached by taps from start-up.
const std::map<std::string, std::function<void(AppHarness&)>>& mainScenes()
{
    static const std::map<std::string, std::function<void(AppHarness&)>> all {
        { "title", [](AppHarness& h) { h.frames(10); } },
        { "exam choice",
            [](AppHarness& h) {
                h.frames(10);
                h.tap("btn_hit");
                h.frames(9);
            } },
        { "package choice",
            [](AppHarness& h) {
                h.frames(10);
                h.tap("btn_hit");
                h.frames(9);
                h.tap("paketusbn_btn");
                h.frames(9);
            } },
        { "intro", [](AppHarness& h) { h.toIntro(2); } },
        { "question",
            [](AppHarness& h) {
                h.toFirstQuestion(0);
                answer(h, 1, 'a');
            } },
        { "question with a picture",
            [](AppHarness& h) {
                h.toFirstQuestion(0);
                answer(h, 6, 'a');
            } },
        { "question with a pane",
            [](AppHarness& h) {
                h.toFirstQuestion(1);
                answer(h, 11, 'a');
            } },
        { "stop dialog",
            [](AppHarness& h) {
                h.toFirstQuestion(0);
                h.tap("stopdulu");
            } },
        { "essay",
            [](AppHarness& h) {
                h.toFirstQuestion(3);
                answer(h, 40, 'c');
            } },
        { "finish", finishUsbn2013 },
        { "score",
            [](AppHarness& h) {
                finishUsbn2013(h);
                h.tap("lihatskorebutton");
            } },
        { "answer key page",
            [](AppHarness& h) {
                finishUsbn2013(h);
                h.tap("lihatskorebutton");
                h.tap("kunci");
            } },
        { "answer key essay page",
            [](AppHarness& h) {
                finishUsbn2013(h);
                h.tap("lihatskorebutton");
                h.tap("kunci");
                for (int page = 1; page <= 40; ++page)
                    h.tap("reviewjawabangeo13/selanjutnya");
            } },
        { "menu open", openMenu },
        { "menu start panel",
            [](AppHarness& h) {
                openMenu(h);
                h.tap("menu/usbn_06");
                h.frames(10);
            } },
    };
    return all;
}

class WebViewTest : public ::testing::Test {
protected:
    scene::Scene composed() const { return scene::compose(harness.app.face()); }
    Drawing drawing() const { return Drawing(composed()); }

    // Taps the button the drawing shows under this accessible name.
    void tap(const std::string& name)
    {
        const std::string path = drawing().pathOf(name);
        ASSERT_FALSE(path.empty()) << "no button named " << name;
        harness.tap(path);
        expectEveryTappableControlDrawn();
    }
    // Taps the option with this letter, whose name carries its text.
    void tapOption(char letter)
    {
        for (const std::string& name : drawing().namesWithClass("option")) {
            if (name.starts_with(std::string("Pilihan ") + letter + ": ")) {
                tap(name);
                return;
            }
        }
        ADD_FAILURE() << "no option " << letter;
    }

    void expectEveryTappableControlDrawn()
    {
        std::set<std::string> tappable;
        collectTappable(harness.main(), {}, tappable);
        EXPECT_EQ(drawing().tapPaths(), tappable) << "on screen " << harness.screen();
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

// On every main scene the drawing says what the scene says, all of it and nothing of its own,
// every control a tap can reach is drawn, and a screen reader and a keyboard find their way:
// one main landmark, and every part that scrolls takes the focus under a name.
TEST_F(WebViewTest, everyMainSceneIsDrawnWhole)
{
    for (const auto& [name, reach] : mainScenes()) {
        SCOPED_TRACE(name);
        AppHarness at;
        reach(at);
        const scene::Scene scene = scene::compose(at.app.face());
        const Drawing drawn(scene);
        const std::set<std::string> shown = drawn.texts();
        const std::set<std::string> expected = testing_support::sceneTexts(scene);
        std::vector<std::string> extra;
        std::vector<std::string> missing;
        std::set_difference(shown.begin(), shown.end(), expected.begin(), expected.end(),
            std::back_inserter(extra));
        std::set_difference(expected.begin(), expected.end(), shown.begin(), shown.end(),
            std::back_inserter(missing));
        EXPECT_TRUE(extra.empty()) << "drawn beyond the scene: " << testing::PrintToString(extra);
        EXPECT_TRUE(missing.empty())
            << "in the scene, not drawn: " << testing::PrintToString(missing);
        std::set<std::string> tappable;
        collectTappable(at.main(), {}, tappable);
        EXPECT_EQ(drawn.tapPaths(), tappable);
        EXPECT_EQ(drawn.all([](const Json& e) { return e[0] == "main"; }).size(), 1u);
        for (const char* scrolling : { "body", "pane", "cells" }) {
            for (const Json& region : drawn.withClass(scrolling)) {
                EXPECT_EQ(Drawing::attribute(region, "tabindex"), "0") << scrolling;
                EXPECT_TRUE(
                    region[1].contains("aria-label") || region[1].contains("aria-labelledby"))
                    << scrolling;
            }
        }
        for (const Json& button : drawn.all([](const Json& e) { return e[0] == "button"; }))
            EXPECT_FALSE(Drawing::nameOf(button).empty()) << button.dump();
    }
}

// What a scene's blocks become: the names and texts of the elements of a class.
TEST_F(WebViewTest, blocksAreDrawnWithTheirNamesAndStates)
{
    // The score scene answers every question of USBN 2013 with B.
    int keysB = 0;
    for (const content::Question& question : testing_support::bank().find("geo13")->questions)
        keysB += question.key == 1;
    const std::string breakdown = std::to_string(keysB) + " benar · " + std::to_string(40 - keysB)
        + " salah · 0 tidak dijawab";
    const std::string score = "Skor " + packages::Packages::scoreText(keysB * 2.5) + " dari 100";
    struct Case {
        const char* scene;
        const char* cls;
        std::vector<std::string> names;
    };
    const Case cases[] = {
        { "question", "option",
            { "Pilihan A: persebaran", "Pilihan B: deskripsi", "Pilihan C: interelasi",
                "Pilihan D: korologi", "Pilihan E: keterkaitan keruangan" } },
        { "question", "recorded", { "Soal 1: A tercatat" } },
        { "question", "scroll-cue", { "Gulir ke bawah untuk pilihan lainnya ▾" } },
        { "question with a picture", "picture-open", { "Gambar soal 7" } },
        { "question with a picture", "full-picture", { "Gambar soal 7" } },
        { "question with a pane", "pane", { "Isi soal" } },
        // All five options on an answer key page, the key's and the one chosen in words.
        { "answer key page", "key-option",
            { "Pilihan A: keterkaitan keruangan", "Pilihan B, jawabanmu: aglomerasi",
                "Pilihan C: morfologi", "Pilihan D: lokasi relatif",
                "Pilihan E, kunci: diferensiasi area" } },
        { "answer key page", "key", { "Pilihan E, kunci: diferensiasi area" } },
        { "answer key page", "chosen", { "Pilihan B, jawabanmu: aglomerasi" } },
        { "answer key page", "verdict", { "Jawabanmu: B — salah" } },
        { "answer key page", "ended", { "Sebelumnya" } },
        { "answer key page", "indicator", { "Halaman 1 dari 45" } },
        { "score", "breakdown", { breakdown } },
        { "score", "legend", { "✓ benar ✗ salah – tidak dijawab" } },
        { "score", "score", { score } },
        { "title", "opening", { "Latihan Geografi Persiapan UN & USBN Geografi SMA/MA Mulai" } },
        { "menu start panel", "menu-panel", { "USBN 2006" } },
        { "stop dialog", "dialog-card", { "Akhiri tes?" } },
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(std::string(row.scene) + " ." + row.cls);
        AppHarness at;
        mainScenes().at(row.scene)(at);
        EXPECT_EQ(Drawing(scene::compose(at.app.face())).namesWithClass(row.cls), row.names);
    }
}

// Right and wrong on the sheet, by colour and by the legend's mark alike.
TEST_F(WebViewTest, theSheetMarksRightAndWrongOnceTheScoreIsKnown)
{
    mainScenes().at("question")(harness);
    EXPECT_TRUE(drawing().withClass("legend").empty());
    EXPECT_TRUE(drawing().withClass("cell-mark").empty());
    AppHarness scored;
    mainScenes().at("score")(scored);
    const scene::Scene scene = scene::compose(scored.app.face());
    const auto cells = Drawing(scene).withClass("cell");
    ASSERT_EQ(cells.size(), scene.sheet->cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const bool right = scene.sheet->cells[i].state == scene::Cell::State::Right;
        EXPECT_TRUE(Drawing::hasClass(cells[i], right ? "right" : "wrong")) << i;
        EXPECT_EQ(plainWords(Drawing::textOf(cells[i])),
            std::to_string(i + 1) + " B " + (right ? "✓" : "✗"));
    }
}

// On the answer key a cell is a button named as the cell, which the page's script sends to the
// app with the number it carries.
TEST_F(WebViewTest, onTheAnswerKeyEachCellIsAButtonThatOpensItsPage)
{
    mainScenes().at("score")(harness);
    EXPECT_TRUE(drawing().withClass("cell-open").empty());
    tap("Kunci jawaban");
    const scene::Scene scene = composed();
    const auto opens = Drawing(scene).withClass("cell-open");
    ASSERT_EQ(opens.size(), scene.sheet->cells.size());
    for (std::size_t i = 0; i < opens.size(); ++i) {
        const scene::Cell& cell = scene.sheet->cells[i];
        EXPECT_EQ(opens[i][0], "button");
        EXPECT_EQ(Drawing::attribute(opens[i], "data-page"), std::to_string(cell.number));
        EXPECT_EQ(Drawing::nameOf(opens[i]), cell.name);
    }
    EXPECT_EQ(harness.app.tapCell(std::stoi(Drawing::attribute(opens[29], "data-page"))),
        stage::TapOutcome::Ran);
    EXPECT_TRUE(drawing().shows("Soal 30 dari 40"));
    expectEveryTappableControlDrawn();
}

TEST_F(WebViewTest, theLayoutRulesReachTheStylesheetAsCustomProperties)
{
    struct Case {
        int width;
        int height;
        const char* body;
        const char* split;
        const char* sheet;
    };
    const Case cases[] = {
        { 360, 640, "--body:15px", "--wide-split:minmax(0,1fr)",
            "--sheet-cells:calc(2 * var(--cell-row))" },
        { 1280, 800, "--body:16px", "--wide-split:minmax(0,1fr) minmax(0,1fr)",
            "--sheet-cells:none" },
        { 1920, 1080, "--body:22px", "--wide-split:minmax(0,1fr) minmax(0,1fr)",
            "--sheet-cells:none" },
        // A tall screen keeps one column however wide it is.
        { 1080, 1920, "--body:16px", "--wide-split:minmax(0,1fr)", "--sheet-cells:none" },
    };
    for (const Case& row : cases) {
        const std::string style = web::layoutStyle(row.width, row.height);
        const scene::Layout layout = scene::layoutFor(row.width, row.height);
        EXPECT_NE(style.find(row.body), std::string::npos) << style;
        EXPECT_NE(style.find(row.split), std::string::npos) << style;
        EXPECT_NE(style.find(row.sheet), std::string::npos) << style;
        EXPECT_NE(
            style.find("--column:" + std::to_string(layout.columnWidth) + "px"), std::string::npos)
            << style;
    }
}

TEST_F(WebViewTest, anAttemptIsPlayedByNameAndEveryTappableControlIsDrawn)
{
    toFirstQuestion("UN, Ujian Nasional", "UN Paket 02");
    for (int number = 1; number < 12; ++number)
        tapOption('C');
    // Question 12 shows its content in a pane.
    EXPECT_EQ(drawing().named("region"), "Isi soal");
    EXPECT_EQ(drawing().named("timer"), "Sisa waktu 2 jam");

    tap("Berhenti");
    EXPECT_TRUE(drawing().shows("Masih ada 39 soal pilihan ganda yang belum dikerjakan."));
    EXPECT_EQ(drawing().named("alertdialog"), "Akhiri tes?");
    tap("Kembali ke soal");
    EXPECT_EQ(drawing().named("alertdialog"), "");
    harness.stage().keyDown();
    tap("Akhiri tes");
    EXPECT_TRUE(drawing().shows("Kamu menjawab 11 dari 50 soal pilihan ganda."));
    tap("Lihat skor");
    EXPECT_EQ(drawing().named("img").rfind("Skor ", 0), 0u);

    tap("Kunci jawaban");
    EXPECT_TRUE(drawing().shows("1 / 50"));
    for (int page = 1; page < 11; ++page)
        tap("Selanjutnya");
    EXPECT_TRUE(drawing().shows("Jawabanmu: C"));
    tap("Selanjutnya");
    EXPECT_TRUE(drawing().shows("Kamu tidak menjawab soal ini."));
    EXPECT_EQ(drawing().named("region"), "Isi soal");
    tap("Kembali ke skor");
    tap("Ulangi");
    tap("Mulai lagi");
    EXPECT_TRUE(drawing().shows("Soal 1 dari 50"));
    const auto cells = drawing().namesWithClass("cell");
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells[1], "Soal 2, belum dijawab");
}

TEST_F(WebViewTest, theMenuLeadsThroughItsPanelsByName)
{
    toFirstQuestion("USBN, Ujian Sekolah Berstandar Nasional", "USBN 2006");
    tap("Menu");
    harness.frames(10);
    expectEveryTappableControlDrawn();
    tap("Keluar");
    EXPECT_TRUE(drawing().shows("Keluar dari aplikasi?"));
    tap("Tidak, tetap di sini");
    tap("Menu");
    harness.frames(10);
    tap("USBN 2013");
    EXPECT_TRUE(drawing().shows("Pindah ke USBN 2013?"));
    tap("Ya, pindah");
    EXPECT_TRUE(drawing().shows("Waktu paket yang tadi kamu kerjakan sudah dihentikan."));
    tap("Mulai paket ini");
    harness.frames(10);
    EXPECT_TRUE(drawing().shows("Soal 1 dari 40"));
    EXPECT_EQ(drawing().named("dialog"), "");
}

TEST_F(WebViewTest, timeUpShowsTheNoticeOverTheQuestionAndLeadsToTheScore)
{
    toFirstQuestion("UN, Ujian Nasional", "UN Paket 01");
    tapOption('A');
    harness.wait(7200 * 1000);
    expectEveryTappableControlDrawn();
    EXPECT_EQ(drawing().named("alertdialog"), "Rampung: waktu habis");
    EXPECT_EQ(drawing().named("timer"), "Waktu habis");
    tap("Lihat skor");
    EXPECT_TRUE(drawing().shows("Skor kamu"));
    EXPECT_TRUE(drawing().shows("Benar "));
}

TEST_F(WebViewTest, aClockTickAtRestSendsTheClockAloneAsTheWholeSceneWouldDrawIt)
{
    toFirstQuestion("UN, Ujian Nasional", "UN Paket 01");
    web::View view(harness.app.face(), harness.stage());
    ASSERT_EQ(view.update()->kind, web::View::Kind::Scene);
    EXPECT_FALSE(view.update()) << "nothing changed";

    harness.wait(1000);
    const auto tick = view.update();
    ASSERT_TRUE(tick);
    ASSERT_EQ(tick->kind, web::View::Kind::Clock);
    const auto clocks = drawing().all(
        [](const Json& element) { return Drawing::attribute(element, "data-part") == "clock"; });
    ASSERT_EQ(clocks.size(), 1u);
    EXPECT_EQ(Json::parse(tick->json), clocks.front());
    EXPECT_EQ(Drawing::nameOf(clocks.front()), "Sisa waktu 1 jam 59 menit 59 detik");

    harness.stage().keyDown(); // the stop dialog opens: more than the clock changed
    EXPECT_EQ(view.update()->kind, web::View::Kind::Scene);
    tap("Kembali ke soal");
    EXPECT_EQ(view.update()->kind, web::View::Kind::Scene);
    tapOption('B');
    EXPECT_EQ(view.update()->kind, web::View::Kind::Scene);
}

TEST_F(WebViewTest, theTimeWarningComesWithTheWholeSceneWhenTenMinutesAreLeft)
{
    toFirstQuestion("UN, Ujian Nasional", "UN Paket 01");
    tapOption('D');
    EXPECT_TRUE(drawing().shows("Soal 1: D tercatat"));
    web::View view(harness.app.face(), harness.stage());
    view.update();
    harness.wait((7200 - 601) * 1000);
    EXPECT_EQ(view.update()->kind, web::View::Kind::Clock);
    EXPECT_FALSE(drawing().shows("Waktu tinggal"));
    harness.wait(1000);
    EXPECT_EQ(view.update()->kind, web::View::Kind::Scene);
    EXPECT_EQ(drawing().named("alert"), "Peringatan waktu");
    EXPECT_TRUE(drawing().shows("Waktu tinggal 10 menit lagi."));
}

// The page after it has patched in what the view sent: a whole drawing, or a clock in place of
// the one it shows.
void patchPage(Json& page, const web::View::Drawing& sent)
{
    const Json drawn = Json::parse(sent.json);
    if (sent.kind == web::View::Kind::Scene) {
        page = drawn;
        return;
    }
    std::function<bool(Json&)> replaceClock = [&](Json& node) {
        if (!node.is_array())
            return false;
        if (node.size() > 1 && node[1].is_object() && node[1].value("data-part", "") == "clock") {
            node = drawn;
            return true;
        }
        return std::any_of(node.begin(), node.end(), replaceClock);
    };
    ASSERT_TRUE(replaceClock(page)) << "a clock was sent to a page that shows none";
}

// A question names the picture of the one after it, which the page fetches ahead; the last
// question and one before a question without a picture name none.
TEST_F(WebViewTest, theNextQuestionsPictureIsNamedForThePageToFetchAhead)
{
    const std::map<int, std::string> pictureAheadOn {
        { 1, "" },
        { 6, "pictures/geo-07-skala.svg" },
        { 7, "pictures/geo-08-kontur.svg" },
        { 8, "" },
        { 10, "pictures/geo-11-lipatan-patahan.svg" },
        { 50, "" },
    };
    toFirstQuestion("UN, Ujian Nasional", "UN Paket 01");
    for (int number = 1; number <= 50; ++number) {
        if (const auto expected = pictureAheadOn.find(number); expected != pictureAheadOn.end()) {
            ASSERT_TRUE(drawing().shows("Soal " + std::to_string(number) + " dari 50"));
            EXPECT_EQ(Drawing::attribute(drawing().root, "data-next-picture"), expected->second)
                << "on question " << number;
        }
        tapOption('A');
    }
    EXPECT_EQ(Drawing::attribute(drawing().root, "data-next-picture"), "") << "on the finish";
}

// The page after it has applied what a view that sends changes sent: a 0 keeps the element
// it stands for.
void applyChanges(Json& page, const Json& sent)
{
    if (sent.is_number())
        return;
    if (!sent.is_array() || !page.is_array() || page[0] != sent[0]) {
        page = sent;
        return;
    }
    Json patched = Json::array({ sent[0], sent[1] });
    for (std::size_t i = 2; i < sent.size(); ++i) {
        Json child = i < page.size() ? page[i] : Json();
        applyChanges(child, sent[i]);
        patched.push_back(std::move(child));
    }
    page = std::move(patched);
}

// Elements of a drawing sent as changes that the page keeps as they are.
std::size_t keptElements(const Json& sent)
{
    if (sent.is_number())
        return 1;
    std::size_t kept = 0;
    for (std::size_t i = 2; sent.is_array() && i < sent.size(); ++i)
        kept += keptElements(sent[i]);
    return kept;
}

// A walk through the menu, a start panel, the stop dialog, every question and essay of USBN
// 2013, the score, every answer key page, the retry, the time warnings and time-up over the
// stop dialog, with the page patched after every event: it always equals the whole drawing of
// the scene, and a tap on an option leaves the rest of the page, its answer sheet among it, as
// it stands.
TEST_F(WebViewTest, aViewThatSendsChangesKeepsThePageAsTheWholeSceneDrawsIt)
{
    web::View view(harness.app.face(), harness.stage(), web::View::Sends::Changes);
    Json page;
    std::optional<web::View::Drawing> sent;
    const auto after = [&](const std::function<void()>& event) {
        event();
        sent = view.update();
        if (sent && sent->kind == web::View::Kind::Changes)
            applyChanges(page, Json::parse(sent->json));
        else if (sent)
            patchPage(page, *sent);
        return page == drawing().root;
    };
    const auto frames = [&](int count) {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(after([&] { harness.frames(1); })) << "frame " << i;
    };
    const auto tap = [&](const std::string& path) {
        ASSERT_TRUE(after([&] { harness.tap(path); })) << "tap " << path;
    };

    ASSERT_TRUE(after([] {}));
    EXPECT_EQ(sent->kind, web::View::Kind::Scene) << "the first drawing is whole";
    frames(10);
    tap("menu/button");
    frames(10);
    tap("menu/usbn_13");
    frames(10);
    tap("menu/mulaigeo13/mulai");
    tap("stopdulu");
    tap("button1");
    for (int number = 1; number <= 40; ++number) {
        tap("tombol" + std::to_string(number) + "abcde"[number % 5]);
        ASSERT_EQ(sent->kind, web::View::Kind::Changes);
        if (number < 40) { // the next question's: all but two cells of the sheet stand
            EXPECT_GE(keptElements(Json::parse(sent->json)), 38u) << "on question " << number;
        }
        if (number == 5) {
            ASSERT_TRUE(after([&] { harness.wait(1000); })) << "a tick";
        }
    }
    for (int essay = 0; essay < 5; ++essay)
        tap("tombollanjut");
    tap("lihatskorebutton");
    tap("kunci");
    for (int page = 1; page <= 45; ++page)
        tap("reviewjawabangeo13/selanjutnya");
    tap("reviewjawabangeo13/kembali");
    tap("ulangi");
    tap("mulaiulangi");
    tap("tombol1a");
    for (const long long secondsLeft : { 601, 600, 300, 60, 0 }) {
        const app::Face& face = harness.app.face();
        const long long wait = face.secondsLeft(*face.screen().package) - secondsLeft;
        ASSERT_TRUE(after([&] { harness.wait(wait * 1000); })) << secondsLeft << " s left";
        if (secondsLeft == 60) // time runs out with the stop dialog open
            tap("stopdulu");
    }
    tap("button5");
}

struct ClockCase {
    std::string exam;
    std::string package;
    int answeredBefore; // to reach the screen the clock runs on

    friend void PrintTo(const ClockCase& c, std::ostream* out) { *out << c.package; }
};

class WebViewClockTest : public WebViewTest, public ::testing::WithParamInterface<ClockCase> { };

// Every second of the last ten minutes, through each time warning to time-up: what the page
// shows after each update is the whole drawing of the scene, though ticks send the clock alone.
TEST_P(WebViewClockTest, theClockAloneKeepsThePageAsTheWholeSceneDrawsItToTimeUp)
{
    toFirstQuestion(GetParam().exam, GetParam().package);
    for (int answered = 0; answered < GetParam().answeredBefore; ++answered)
        tapOption('A');
    web::View view(harness.app.face(), harness.stage());
    Json page;
    patchPage(page, *view.update());
    const app::Face& face = harness.app.face();
    harness.wait((face.secondsLeft(*face.screen().package) - 602) * 1000LL);
    bool clockAlone = false;
    for (int second = 0; second < 602; ++second) {
        harness.wait(1000);
        const auto sent = view.update();
        ASSERT_TRUE(sent) << "second " << second;
        clockAlone = clockAlone || sent->kind == web::View::Kind::Clock;
        patchPage(page, *sent);
        ASSERT_EQ(page, drawing().root) << "second " << second;
    }
    EXPECT_TRUE(clockAlone);
    EXPECT_EQ(drawing().named("alertdialog"), "Rampung: waktu habis");
}

INSTANTIATE_TEST_SUITE_P(QuestionAndEssay, WebViewClockTest,
    ::testing::Values(ClockCase { "UN, Ujian Nasional", "UN Paket 01", 1 },
        ClockCase { "USBN, Ujian Sekolah Berstandar Nasional", "USBN 2006", 40 }));

} // namespace

// Bank text reaches the page as elements built from the loader's reading of it, never as
// markup for the page to parse: only the app's own artwork travels as markup.
TEST_F(WebViewTest, bankTextIsDrawnAsElementsNeverAsMarkup)
{
    using web::widgets::markupElement;
    struct Case {
        const char* markup;
        const char* drawn;
    };
    for (const Case& c : {
             Case { "H<sub>2</sub>O &amp; CO<sub>2</sub>",
                 R"(["p",{},"H",["sub",{},"2"],"O & CO",["sub",{},"2"]])" },
             Case { "<p>a</p><p><b>b</b><br>c</p>",
                 R"(["p",{},["p",{},"a"],["p",{},["b",{},"b"],["br",{}],"c"]])" },
             Case { "&lt;img src=x onerror=alert(1)&gt;",
                 R"(["p",{},"<img src=x onerror=alert(1)>"])" },
             Case { "<img src=x onerror=alert(1)>", R"(["p",{},"<img src=x onerror=alert(1)>"])" },
         })
        EXPECT_EQ(markupElement("p", "", c.markup).dump(), c.drawn) << c.markup;
    for (const auto& [name, reach] : mainScenes()) {
        AppHarness at;
        reach(at);
        const Drawing drawn(scene::compose(at.app.face()));
        for (const Json& element : drawn.all([](const Json& e) { return e[1].contains("html"); }))
            EXPECT_TRUE(
                Drawing::hasClass(element, "globe") || Drawing::hasClass(element, "contours"))
                << name << ": " << element.dump().substr(0, 200);
    }
}
