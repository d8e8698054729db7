/*
 * Checks the scene, the description a view draws from, against the stage that takes the taps. The
 * tests walk the app with the harness, compose a scene after a step and read the screen's own part
 * with std::get, which throws if another kind of screen is showing. expectButtonsMatchStage
 * compares the buttons a scene offers with those that can be tapped, on whole roads through the
 * packages as well as in dialogs and menu panels. Other tests pin the wording, the states of the
 * sheet, the clock warnings and the layout for a view size.
 */
#include "harness.h"

#include "app/face.h"
#include "packages/catalogue.h"
#include "scene/scene.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

using model::RoleKind;
using testing_support::AppHarness;
using testing_support::collectTappable;

namespace {

const packages::PackageInfo& info(int index)
{
    return packages::kCatalogue[static_cast<std::size_t>(index)];
}

// Every button a scene shows, wherever it stands.
std::vector<scene::Button> buttonsOf(const scene::Scene& made)
{
    std::vector<scene::Button> found;
    // Takes an optional so that a button the screen leaves out adds nothing; a plain Button
    // converts to one.
    auto add = [&](const std::optional<scene::Button>& button) {
        if (button)
            found.push_back(*button);
    };
    auto addAll = [&](const std::vector<scene::Button>& buttons) {
        found.insert(found.end(), buttons.begin(), buttons.end());
    };
    if (made.header)
        add(made.header->action);
    // A kind of body without a branch here adds nothing. A new screen with buttons therefore needs
    // its own branch, or expectButtonsMatchStage will find taps that the scene seems not to draw.
    std::visit(
        [&](const auto& body) {
            using T = std::decay_t<decltype(body)>;
            if constexpr (std::is_same_v<T,
                              scene::OpeningScreen> || std::is_same_v<T, scene::IntroScreen>)
                add(body.start);
            else if constexpr (std::is_same_v<T, scene::ChoiceScreen>)
                addAll(body.choices);
            else if constexpr (std::is_same_v<T, scene::QuestionScreen>)
                for (const auto& option : body.options)
                    add(option.button);
            else if constexpr (std::is_same_v<T, scene::EssayScreen>)
                add(body.next);
            else if constexpr (std::is_same_v<T, scene::FinishScreen>)
                add(body.score);
            else if constexpr (std::is_same_v<T, scene::ScoreScreen>) {
                addAll(body.buttons);
                if (body.retry)
                    addAll(body.retry->buttons);
            } else if constexpr (std::is_same_v<T, scene::AnswerKeyScreen>) {
                // Both pager buttons are taken whenever they are present, even if marked ended: on
                // the last page the stage's button still accepts a tap and leaves the page as it
                // is.
                add(body.previous);
                add(body.next);
            }
        },
        made.body);
    if (made.menu) {
        add(made.menu->button);
        add(made.menu->backdrop);
        for (const auto& item : made.menu->items)
            found.push_back(item.button);
        if (made.menu->panel)
            addAll(made.menu->panel->buttons);
    }
    for (const auto& prompt : { made.notice, made.dialog }) {
        if (prompt)
            addAll(prompt->buttons);
    }
    // Sheet cells are left out. They open a page through tapCell and a number, not through a tap
    // path, so they have no place in the comparison with the stage.
    return found;
}

scene::Scene sceneOf(AppHarness& h)
{
    // Composed afresh on every call from the stage as it is then, so a test calls this again to
    // see what a tap has changed.
    return scene::compose(app::Face(h.stage(), h.app.packages()));
}

// The scene's buttons are exactly the buttons a tap reaches, each named and labelled: a view
// that draws the scene can tap everything, and nothing it draws is dead.
void expectButtonsMatchStage(AppHarness& h, const std::string& where)
{
    const scene::Scene made = sceneOf(h);
    std::set<std::string> drawn;
    for (const scene::Button& button : buttonsOf(made)) {
        EXPECT_FALSE(button.label.empty()) << where << ": " << button.tap;
        EXPECT_FALSE(button.name.empty()) << where << ": " << button.tap;
        // insert reports false for a path it already holds. Comparing the sets alone would miss
        // two buttons drawn for the same tap.
        EXPECT_TRUE(drawn.insert(button.tap).second) << where << ": twice " << button.tap;
    }
    std::set<std::string> tappable;
    collectTappable(h.main(), "", tappable);
    // Equality catches both directions: a path only in drawn is a dead button, and one only in
    // tappable is a button the view would not show.
    EXPECT_EQ(drawn, tappable) << where;
}

// Options count from 0 for A to 4 for E. Keys use the same numbering, so the result of keyOf can
// be passed straight in.
std::string optionPath(int number, int option)
{
    return packages::optionButtonName(number, static_cast<model::Option>(option));
}

// number counts from 1, as on the screen, while the bank's questions are indexed from 0.
int keyOf(AppHarness& h, int index, int number)
{
    return h.app.packages()
        .items(static_cast<model::PackageId>(index))
        .questions[static_cast<std::size_t>(number - 1)]
        .key;
}

} // namespace

TEST(SceneTest, everyScreenOfAWholeRoadDrawsExactlyTheButtonsATapReaches)
{
    for (int index = 0; index < 4; ++index) {
        AppHarness h;
        const std::string suffix(info(index).suffix);
        h.frames(10);
        expectButtonsMatchStage(h, "title");
        h.toIntro(index);
        expectButtonsMatchStage(h, suffix + " intro");
        h.tap("mulai");
        for (int number = 1; number <= info(index).questionCount; ++number) {
            expectButtonsMatchStage(h, suffix + " question " + std::to_string(number));
            // number % 5 runs through the five options: question 1 gets B, question 4 gets E and
            // question 5 gets A. The answer also brings up the next question.
            h.tap(optionPath(number, number % 5));
        }
        for (int essay = 0; essay < info(index).essayCount; ++essay) {
            expectButtonsMatchStage(h, suffix + " essay " + std::to_string(essay));
            h.tap("tombollanjut");
        }
        expectButtonsMatchStage(h, suffix + " finish");
        h.tap("lihatskorebutton");
        expectButtonsMatchStage(h, suffix + " score");
        h.tap("kunci");
        for (int page = 1; page <= info(index).questionCount + info(index).essayCount; ++page) {
            expectButtonsMatchStage(h, suffix + " key page " + std::to_string(page));
            const scene::Scene made = sceneOf(h);
            const auto& key = std::get<scene::AnswerKeyScreen>(made.body);
            // Nothing follows the last page, so a next button that is missing or marked ended is
            // not tapped.
            if (key.next && !key.next->ended)
                h.tap(key.next->tap);
        }
    }
}

TEST(SceneTest, dialogsMenuPanelsAndPromptsDrawTheirButtons)
{
    AppHarness h;
    h.frames(10);
    h.app.stage().keyDown();
    expectButtonsMatchStage(h, "exit dialog on the title");
    // In the exit dialog button2 stays in the app. In the stop dialog the roles differ: button1
    // goes on with the test and button2 ends it.
    h.tap("button2");
    h.tap("menu/button");
    // The stage gets 20 frames after a menu tap before its scene is examined; keep this pause when
    // adding menu steps.
    h.frames(20);
    expectButtonsMatchStage(h, "menu items");
    EXPECT_TRUE(sceneOf(h).menu->panel.has_value());
    h.tap("menu/usbn_06");
    h.frames(20);
    expectButtonsMatchStage(h, "start panel");
    h.tap("menu/mulaigeo06/mulai");
    h.frames(20);
    h.tap("stopdulu");
    expectButtonsMatchStage(h, "stop dialog");
    const scene::Scene stop = sceneOf(h);
    ASSERT_TRUE(stop.dialog.has_value());
    EXPECT_EQ(stop.dialog->title, "Akhiri tes?");
    // Nothing has been answered yet, so the message counts the whole package. The essays test
    // checks the same message with part of the work done.
    EXPECT_EQ(stop.dialog->message,
        "Masih ada 40 soal pilihan ganda dan 5 soal uraian yang belum dikerjakan. Waktu terus "
        "berjalan selama pesan ini terbuka.");
    EXPECT_TRUE(stop.dialog->buttons.front().takesFocus); // the safe answer first
    h.tap("button1");
    h.tap("menu/button");
    h.frames(20);
    // With an attempt under way, picking another package asks for confirmation instead of offering
    // the start panel seen above.
    h.tap("menu/usbn_13");
    h.frames(20);
    expectButtonsMatchStage(h, "switch confirmation");
    EXPECT_EQ(sceneOf(h).menu->panel->title, "Pindah ke USBN 2013?");
}

TEST(SceneTest, aQuestionSaysWhereItStandsWhatWasRecordedAndNamesOptionsByTheirText)
{
    struct Case {
        int index;
        int number;
        const char* progress;
    };
    for (const Case& c : { Case { 0, 1, "Soal 1 dari 50" }, Case { 0, 2, "Soal 2 dari 50" },
             Case { 2, 40, "Soal 40 dari 40" } }) {
        AppHarness h;
        h.toFirstQuestion(c.index);
        // Option 3 is D, so the question under test reports D for the one before it: question 40
        // reads "Soal 39: D tercatat". On question 1 nothing has been recorded and the text is
        // empty.
        for (int number = 1; number < c.number; ++number)
            h.tap(optionPath(number, 3));
        const scene::Scene made = sceneOf(h);
        const auto& question = std::get<scene::QuestionScreen>(made.body);
        EXPECT_EQ(question.progress, c.progress);
        EXPECT_EQ(question.recorded,
            c.number > 1 ? "Soal " + std::to_string(c.number - 1) + ": D tercatat" : "");
        const auto& bank = h.app.packages().items(static_cast<model::PackageId>(c.index));
        const auto& item = bank.questions[static_cast<std::size_t>(c.number - 1)];
        for (const auto& option : question.options) {
            ASSERT_TRUE(option.button.has_value());
            // The text shown must equal the bank's, markup included, while the name is led by the
            // option's letter and carries no tags.
            EXPECT_EQ(option.text.html, item.options[model::indexOf(option.option)]);
            EXPECT_TRUE(option.button->name.starts_with("Pilihan " + option.letter + ": "))
                << option.button->name;
            EXPECT_EQ(option.button->name.find('<'), std::string::npos) << option.button->name;
        }
        ASSERT_TRUE(made.header.has_value());
        // The test has not waited at all, so the clock shows the full two hours even after 39
        // answers.
        EXPECT_EQ(made.header->clock->text, "02:00:00");
        EXPECT_EQ(made.header->action->label, "Berhenti");
        EXPECT_EQ(made.sheet->cells.size(), static_cast<std::size_t>(info(c.index).questionCount));
        EXPECT_TRUE(made.sheet->cells[static_cast<std::size_t>(c.number - 1)].current);
        EXPECT_TRUE(made.sheet->legend.empty()); // right and wrong only after the test
    }
}

// Beside the options a passage may scroll out of sight; the paragraph that asks stays with
// the options. A question without a passage keeps its text whole.
TEST(SceneTest, aWideQuestionKeepsTheParagraphThatAsksApartFromItsPassage)
{
    struct Case {
        int index;
        int number;
        const char* asks; // how the paragraph that asks begins, or empty
    };
    for (const Case& c : { Case { 0, 40, "<p>Berdasarkan model gravitasi" },
             Case { 1, 12, "<p>Pernyataan yang benar" },
             Case { 0, 7, "<p>Jarak sebenarnya dari P ke R" }, Case { 0, 29, "<p>Urutan langkah" },
             Case { 0, 1, "" } }) {
        AppHarness h;
        h.toFirstQuestion(c.index);
        for (int number = 1; number < c.number; ++number)
            h.tap(optionPath(number, 0));
        const scene::Scene made = sceneOf(h);
        const auto& question = std::get<scene::QuestionScreen>(made.body);
        const std::string& text = h.app.packages()
                                      .items(static_cast<model::PackageId>(c.index))
                                      .questions[static_cast<std::size_t>(c.number - 1)]
                                      .text;
        const std::string_view asks(c.asks);
        // An empty asks makes this compare two empty strings, which holds for any text. For such a
        // case the next line does the work, by requiring that nothing was split off.
        EXPECT_EQ(question.asked.html.substr(0, asks.size()), asks) << question.asked.html;
        EXPECT_EQ(question.asked.html.empty(), asks.empty()) << question.asked.html;
        if (!asks.empty()) {
            EXPECT_EQ(question.stem.html.find(asks), std::string_view::npos);
        }
        // Joined again, the two parts must give the bank's text exactly, so the split may not
        // lose, repeat or reorder anything.
        EXPECT_EQ(std::string(question.stem.html) + std::string(question.asked.html), text);
    }
}

TEST(SceneTest, anOptionNameIsItsTextWithoutMarkupOrEntities)
{
    AppHarness h;
    h.toFirstQuestion(0);
    const auto& bank = h.app.packages().items(model::PackageId::Geo);
    // Walk until an option carries markup or an entity, so the name's clean-up is exercised.
    bool sawMarkup = false;
    for (int number = 1; number <= 50; ++number) {
        const scene::Scene made = sceneOf(h);
        const auto& question = std::get<scene::QuestionScreen>(made.body);
        for (const auto& option : question.options) {
            const std::string& html = bank.questions[static_cast<std::size_t>(number - 1)]
                                          .options[model::indexOf(option.option)];
            // Looks at the bank's raw text, not at the cleaned name, so the flag tells whether
            // there was anything to clean.
            sawMarkup |= html.find_first_of("<&") != std::string::npos;
            EXPECT_EQ(option.button->name.find_first_of("<>"), std::string::npos);
            EXPECT_EQ(option.button->name.find("&amp;"), std::string::npos);
            // Dropping a tag can leave the spaces on either side of it next to each other.
            EXPECT_EQ(option.button->name.find("  "), std::string::npos);
        }
        h.tap(optionPath(number, 0));
    }
    // Without such an option the loop's checks would pass even if names were copied from the text
    // unchanged.
    EXPECT_TRUE(sawMarkup) << "no option of UN Paket 01 has markup: pick a package that does";
}

TEST(SceneTest, theScoreSheetAndAnswerKeyTellRightWrongAndUnansweredApart)
{
    AppHarness h;
    h.toFirstQuestion(0);
    // 1 right, 2 wrong, then stop: 48 unanswered.
    h.tap(optionPath(1, keyOf(h, 0, 1)));
    // Adding 1 modulo 5 gives an option that is never the key and stays within 0 to 4: key 1 gives
    // 2, key 4 gives 0.
    h.tap(optionPath(2, (keyOf(h, 0, 2) + 1) % 5));
    h.tap("stopdulu");
    h.tap("button2");
    h.tap("lihatskorebutton");
    const scene::Scene score = sceneOf(h);
    const auto& card = std::get<scene::ScoreScreen>(score.body);
    // One right answer of 50 is worth 100 / 50 = 2, and the wrong one takes nothing off.
    EXPECT_EQ(card.score, "2");
    EXPECT_EQ(card.scoreName, "Skor 2 dari 100");
    EXPECT_EQ(card.correct, "Benar 1 dari 50 soal pilihan ganda");
    EXPECT_EQ(card.breakdown, "1 benar · 1 salah · 48 tidak dijawab");
    EXPECT_TRUE(card.weakest.starts_with("Perlu dipelajari lagi: ")) << card.weakest;
    using State = scene::Cell::State;
    ASSERT_TRUE(score.sheet.has_value());
    EXPECT_EQ(score.sheet->cells[0].state, State::Right);
    EXPECT_EQ(score.sheet->cells[1].state, State::Wrong);
    EXPECT_EQ(score.sheet->cells[2].state, State::Unanswered);
    EXPECT_TRUE(score.sheet->cells[1].name.ends_with(", salah")) << score.sheet->cells[1].name;
    // One entry for each of the three states. During the test the legend is empty, as the question
    // test checks.
    ASSERT_EQ(score.sheet->legend.size(), 3u);
    for (const auto& item : score.sheet->legend)
        EXPECT_FALSE(item.mark.empty()); // not colour alone

    h.tap("kunci");
    // Returns the question by value because the scene it is read from ends with the call. Reading
    // it as a KeyQuestion works on question pages only; an essay page would make std::get throw.
    const auto keyPage = [&](int page) {
        const scene::Scene made = sceneOf(h);
        const auto& key = std::get<scene::AnswerKeyScreen>(made.body);
        EXPECT_EQ(key.page, page);
        return std::get<scene::KeyQuestion>(key.content);
    };
    using KeyState = scene::KeyOption::State;
    const scene::KeyQuestion right = keyPage(1);
    EXPECT_EQ(right.verdict, scene::KeyQuestion::Verdict::Right);
    // When the answer is the key, a single option carries both facts. A wrong answer spreads them
    // over two options, which the counts for page 2 check.
    EXPECT_EQ(right.options[static_cast<std::size_t>(keyOf(h, 0, 1))].state, KeyState::KeyChosen);
    EXPECT_EQ(right.options[static_cast<std::size_t>(keyOf(h, 0, 1))].tags, "kunci, jawabanmu");
    // The temporary scene lives until the end of the full expression, so its tap path is still
    // valid while h.tap runs.
    h.tap(std::get<scene::AnswerKeyScreen>(sceneOf(h).body).next->tap);
    const scene::KeyQuestion wrong = keyPage(2);
    EXPECT_EQ(wrong.verdict, scene::KeyQuestion::Verdict::Wrong);
    int keys = 0;
    int chosen = 0;
    for (const auto& option : wrong.options) {
        // A comparison adds 1 or 0, so these lines count the options in each state.
        keys += option.state == KeyState::Key;
        chosen += option.state == KeyState::Chosen;
        EXPECT_TRUE(option.name.starts_with("Pilihan " + option.letter)) << option.name;
    }
    EXPECT_EQ(keys, 1);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(wrong.verdictLine.ends_with("salah")) << wrong.verdictLine;
    h.tap(std::get<scene::AnswerKeyScreen>(sceneOf(h).body).next->tap);
    EXPECT_EQ(keyPage(3).verdictLine, "Kamu tidak menjawab soal ini.");
    EXPECT_TRUE(sceneOf(h).sheet->cells[2].current);
}

TEST(SceneTest, theEssaysAndTheFinishCountWhatIsLeft)
{
    AppHarness h;
    h.toFirstQuestion(3);
    for (int number = 1; number <= 40; ++number)
        h.tap(optionPath(number, 0));
    const scene::Scene first = sceneOf(h);
    const auto& essay = std::get<scene::EssayScreen>(first.body);
    EXPECT_EQ(essay.progress, "Uraian 1 dari 5");
    // The first essay still reports the last multiple-choice answer; moving on to the second
    // clears the line.
    EXPECT_EQ(essay.recorded, "Soal 40: A tercatat");
    ASSERT_TRUE(essay.next.has_value());
    h.tap("tombollanjut");
    EXPECT_EQ(std::get<scene::EssayScreen>(sceneOf(h).body).recorded, "");
    h.tap("stopdulu");
    // One essay has been passed, which leaves 4. With no multiple-choice question open, the
    // message drops that part instead of counting 0.
    EXPECT_EQ(sceneOf(h).dialog->message,
        "Masih ada 4 soal uraian yang belum dikerjakan. Waktu terus berjalan selama pesan ini "
        "terbuka.");
    h.tap("button1");
    // Together with the essay passed before the dialog, these four taps complete the five.
    for (int left = 0; left < 4; ++left)
        h.tap("tombollanjut");
    const scene::Scene finished = sceneOf(h);
    const auto& finish = std::get<scene::FinishScreen>(finished.body);
    EXPECT_EQ(finish.answered,
        "Kamu menjawab 40 dari 40 soal pilihan ganda; 5 soal uraian kamu kerjakan di kertas.");
}

TEST(SceneTest, theClockWarnsAsTimeRunsShortAndTheTimeUpNoticeLeadsToTheScore)
{
    struct Case {
        long long seconds;
        model::ClockWarning level;
        const char* text;
    };
    AppHarness h;
    h.toFirstQuestion(1);
    long long passed = 0;
    for (const Case& c : { Case { 100, model::ClockWarning::None, "" },
             Case { 7200 - 600, model::ClockWarning::TenMinutes, "Waktu tinggal 10 menit lagi." },
             Case { 7200 - 60, model::ClockWarning::OneMinute, "Waktu tinggal 1 menit lagi!" } }) {
        // Case times count from the start of the test, while wait adds to what has passed. The
        // waits are therefore 100, 6500 and 540 seconds, and the 60 after the loop bring the sum
        // to 7200.
        h.wait((c.seconds - passed) * 1000);
        passed = c.seconds;
        const scene::Scene made = sceneOf(h);
        // After 100 seconds there must be no warning. The other two cases sit exactly on their
        // limits, with 600 and 60 seconds left.
        EXPECT_EQ(made.warning.has_value(), c.level != model::ClockWarning::None) << c.seconds;
        if (made.warning) {
            EXPECT_EQ(made.warning->level, c.level);
            EXPECT_EQ(made.warning->text, c.text);
        }
        EXPECT_EQ(made.header->clock->warning, c.level);
    }
    h.wait(60 * 1000);
    const scene::Scene up = sceneOf(h);
    ASSERT_TRUE(up.notice.has_value());
    EXPECT_EQ(up.header->clock->text, "Rampung");
    EXPECT_EQ(up.header->clock->name, "Waktu habis");
    expectButtonsMatchStage(h, "time-up notice");
}

TEST(SceneTest, typeGrowsWithTheViewAndWideViewsSetContentBesideOptions)
{
    struct Case {
        int width;
        int height;
        int bodyPx;
        bool sideBySide;
        int sheetRows; // a phone's sheet is a strip that scrolls
    };
    // The extreme sizes show the limits of the type: a width of 200 gets the same 15 as a phone,
    // and 4000 the same 22 as 1920. At 1024 by 1366 the type is already larger but the content is
    // not yet beside the options, so the two do not change together. The 640 by 360 case is a
    // phone on its side, which keeps the strip.
    for (const Case& c : { Case { 360, 640, 15, false, 2 }, Case { 768, 1024, 15, false, 0 },
             Case { 1280, 800, 16, true, 0 }, Case { 1920, 1080, 22, true, 0 },
             Case { 1024, 1366, 16, false, 0 }, Case { 200, 300, 15, false, 2 },
             Case { 640, 360, 15, false, 2 }, Case { 4000, 3000, 22, true, 0 } }) {
        const scene::Layout layout = scene::layoutFor(c.width, c.height);
        EXPECT_EQ(layout.bodyPx, c.bodyPx) << c.width << 'x' << c.height;
        EXPECT_EQ(layout.sideBySide, c.sideBySide) << c.width << 'x' << c.height;
        EXPECT_EQ(layout.sheetRows, c.sheetRows) << c.width << 'x' << c.height;
        // Checked for narrow views too, so the column may not run past the edge even at a width of
        // 200.
        EXPECT_LE(layout.wideColumnWidth, c.width) << c.width << 'x' << c.height;
    }
}

TEST(SceneTest, theWordingAgreesWithWhatEachScreenDoes)
{
    // The last essay's button ends the test; the others go on.
    AppHarness usbn;
    usbn.toFirstQuestion(2);
    for (int number = 1; number <= 40; ++number)
        usbn.tap(optionPath(number, 0));
    for (int essay = 41; essay <= 45; ++essay) {
        const scene::Scene made = sceneOf(usbn);
        EXPECT_EQ(
            std::get<scene::EssayScreen>(made.body).next->label, essay < 45 ? "Lanjut" : "Selesai")
            << essay;
        // The fifth tap leaves the last essay for the finish screen, which holds the
        // lihatskorebutton tapped further down.
        usbn.tap("tombollanjut");
    }
    // The time-up notice agrees with the clock's "Rampung".
    AppHarness late;
    late.toFirstQuestion(0);
    late.wait(7200 * 1000LL);
    EXPECT_EQ(sceneOf(late).header->clock->text, "Rampung");
    EXPECT_EQ(sceneOf(late).notice->title, "Rampung: waktu habis");
    // Leaving is said one way, in the exit dialog and in the menu's exit panel alike.
    usbn.tap("lihatskorebutton");
    usbn.app.stage().keyDown();
    // Copied out of the temporary scene, because the message is needed again after this dialog has
    // closed and the menu's exit panel is open.
    const auto dialog = sceneOf(usbn).dialog;
    ASSERT_TRUE(dialog.has_value());
    EXPECT_EQ(
        dialog->message, "Jawaban dan skor tidak disimpan. Sampai jumpa di latihan berikutnya.");
    // Staying in the app closes the dialog and gives back the score screen, where kunci stands.
    usbn.tap("button2");
    // An answer key page of a USBN package counts its 40 questions, not its 45 pages.
    usbn.tap("kunci");
    const scene::Scene key = sceneOf(usbn);
    EXPECT_EQ(
        std::get<scene::KeyQuestion>(std::get<scene::AnswerKeyScreen>(key.body).content).heading,
        "Soal 1 dari 40");
    usbn.tap("menu/button");
    usbn.frames(20);
    usbn.tap("menu/exit");
    usbn.frames(20);
    const auto menu = sceneOf(usbn).menu;
    // The menu is tested before its panel, so a missing menu fails the assertion instead of being
    // dereferenced.
    ASSERT_TRUE(menu && menu->panel);
    EXPECT_EQ(menu->panel->message, dialog->message);
}

TEST(SceneTest, switchingPackageSaysWhatIsLostThen)
{
    struct Case {
        const char* when;
        bool testOver;
        const char* message;
    };
    for (const Case& c :
        { Case { "mid-attempt", false,
              "Jawaban paket yang sedang kamu kerjakan akan dibuang dan waktunya dihentikan." },
            Case { "on the score screen", true,
                "Skor paket yang tadi kamu kerjakan tidak disimpan." } }) {
        AppHarness h;
        h.toFirstQuestion(0);
        // Ends the attempt and goes on to the score screen. Skipping this leaves the package in
        // progress, and the message must then speak of answers and running time rather than of a
        // score.
        if (c.testOver) {
            h.tap("stopdulu");
            h.tap("button2");
            h.tap("lihatskorebutton");
        }
        h.tap("menu/button");
        h.frames(20);
        h.tap("menu/usbn_13");
        h.frames(20);
        const auto menu = sceneOf(h).menu;
        ASSERT_TRUE(menu && menu->panel) << c.when;
        EXPECT_EQ(menu->panel->message, c.message) << c.when;
    }
}
