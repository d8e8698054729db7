/*
 * Assembles the program's main sequence from the package catalogue: controls, the handlers behind
 * them and the actions run on entering a screen. Parts owns everything that lives as long as the
 * App, and buildNext adds one portion of the sequence per call, so a caller can spread the work
 * out or have the constructor do it whole. start finishes whatever is left before it starts the
 * stage. Buttons work in two halves, a control placed on a screen and a handler attached when that
 * screen is entered, and the two are matched by the control's name.
 */
#include "app/app.h"

#include "app/screens.h"
#include "menu/corner_menu.h"
#include "model/role.h"
#include "packages/dialogs.h"
#include "packages/packages.h"
#include "review/pager.h"

namespace app {

namespace {

    using model::RoleKind;
    using packages::kCatalogue;
    using stage::ControlDef;
    using stage::Sequence;

    // A button of the title or a choice screen, and the screen its run or intro leads to.
    struct Choice {
        // The button lives on this one screen, which serves as both the first and the last of its
        // control's range.
        int screen;
        std::string_view button;
        // The key the action is registered under in the handler table, separate from the button's
        // own name.
        std::string_view handler;
        int target;
        std::uint32_t role;
    };

    // The title and examination choice buttons play a run; the package choices come from the
    // catalogue and seek their intro.
    constexpr Choice kRunButtons[] = {
        { kTitleScreen, "btn_hit", "hit", kRuns[0].first, model::roleCode(RoleKind::TitleStart) },
        { kExamChoiceScreen, "paketun_btn", "paketun", kRuns[1].first,
            model::examRoleCode(RoleKind::ExamChoice, model::Exam::UN) },
        { kExamChoiceScreen, "paketusbn_btn", "paketusbn", kRuns[2].first,
            model::examRoleCode(RoleKind::ExamChoice, model::Exam::USBN) },
    };

    constexpr int kChoiceScreens[]
        = { kTitleScreen, kExamChoiceScreen, kUnChoiceScreen, kUsbnChoiceScreen };

    // The controls the parts below add to the main sequence: the opening's dialog and choice
    // buttons, then for each package its intro's button and dialog, its screens, and its intro,
    // attempt, score and answer key menus and pager; a menu on each choice screen.
    std::size_t mainControlCount()
    {
        // Has to be kept in step with the functions that add controls. The part that does not grow
        // with the catalogue is one dialog, 3 run buttons and 4 choice screen menus.
        const std::size_t dialog = std::size(packages::kDialogControls);
        std::size_t count
            = dialog + std::size(kRunButtons) + kCatalogue.size() + std::size(kChoiceScreens);
        // The 1 is the intro's start button; the 5 are the menus on the intro, the attempt, the
        // score and the answer key, and the pager.
        for (const auto& info : kCatalogue)
            count += 1 + dialog + packages::Packages::screenControlCount(info) + 5;
        return count;
    }

} // namespace

// Members are built in the order they are declared and destroyed in reverse. The stage takes the
// main sequence, the packages take the stage, bank and handlers, and the menu, pagers and face
// take the packages, so moving a member above one it depends on would hand it an object not yet
// built.
struct App::Parts {
    Parts(stage::Platform& platform, content::BankSource source)
        : bank(std::move(source))
        , stage(platform, main)
        , packages(stage, bank, handlers)
        , menu(packages, handlers)
        , pagers(packages, handlers)
        , face(stage, packages)
    {
        // Runs before any part adds a control, so the space is set aside once for all of them.
        main.reserveControls(mainControlCount());
    }

    content::BankSource bank;
    stage::HandlerTable handlers;
    stage::SequenceDef main { packages::kScreenCount };
    stage::Stage stage;
    packages::Packages packages;
    menu::CornerMenu menu;
    review::Pagers pagers;
    Face face;
    std::size_t built = 0; // parts of the screens added so far
};

// Turns the catalogue into the rules a bank is checked against, one entry per package in catalogue
// order.
std::vector<content::PackageRules> bankRules()
{
    std::vector<content::PackageRules> rules;
    for (const auto& info : kCatalogue) {
        content::PackageRules rule { std::string(info.suffix), info.questionCount, info.essayCount,
            {}, {} };
        for (const int n : info.questionPanes) {
            // Zero marks an unused slot in the catalogue's pane list and is no question number: 2,
            // 0, 5 becomes 2, 5.
            if (n)
                rule.questionPanes.push_back(n);
        }
        for (const int n : info.reviewPanes) {
            if (n)
                rule.reviewPanes.push_back(n);
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

// Parses and checks the whole bank at once; loadBank throws content::BankError when it refuses a
// file.
content::Bank loadEmbeddedBank()
{
    return content::loadBank(content::embeddedFiles(), bankRules());
}

// Hands over the same files and rules as loadEmbeddedBank, but does no loading here.
content::BankSource embeddedBankSource()
{
    return { content::embeddedFiles(), bankRules() };
}

namespace {

    void addOpeningAndChoices(App& app, stage::SequenceDef& main, stage::HandlerTable& handlers,
        const packages::Packages& packages)
    {
        // One dialog spans the opening and all screens up to the last choice screen, so its
        // controls are added once.
        packages::placeExitDialog(main, packages.panelDef(), 1, kUsbnChoiceScreen);
        const auto dialog = packages::addLeaveStayHandlers(handlers, 1);
        // The action keeps the App by reference and runs long after this function returns, so the
        // App must stay at the address it was built at.
        main.setEntryAction(1, [&app, dialog](Sequence& s) {
            app.stage().setKeyHandler([&app] { app.handleBack(); });
            packages::resetExitDialog(s, dialog);
        });

        struct Button {
            std::string_view name;
            // Points into the handler table and is used each time the screen is entered, so the
            // table must keep its entries where they are.
            const stage::Handler* handler;
        };
        // Two lists in step: entry i of one belongs to entry i of the other. Each loop below has
        // to push to both, or buttons would get another's control.
        std::vector<std::pair<int, Button>> buttons;
        std::vector<std::pair<int, ControlDef>> defs;
        for (const Choice& run : kRunButtons) {
            buttons.push_back({ run.screen,
                { run.button,
                    &handlers.add(std::string(run.handler),
                        [target = run.target](Sequence& s) { s.seekAndPlay(target); }) } });
            defs.emplace_back(run.screen,
                ControlDef::button(std::string(run.button), run.screen, run.screen)
                    .withRole(run.role));
        }
        for (const auto& info : kCatalogue) {
            // The screen has to be one of kChoiceScreens, since the placing loop visits no others
            // and would leave the button out.
            const int screen = packageChoiceScreen(info.exam);
            buttons.push_back({ screen,
                { info.choiceButton,
                    &handlers.add(std::string(info.choiceHandler),
                        [intro = info.introScreen](Sequence& s) { s.seekAndPlay(intro); }) } });
            defs.emplace_back(screen,
                ControlDef::button(std::string(info.choiceButton), screen, screen)
                    .withRole(model::roleCode(RoleKind::PackageChoice, info.id)));
        }
        // Buttons are gathered by screen so that one entry action attaches them all; the
        // examination choice screen, for one, has two run buttons.
        for (const int screen : kChoiceScreens) {
            std::vector<Button> here;
            for (std::size_t i = 0; i < buttons.size(); ++i) {
                if (buttons[i].first == screen) {
                    main.addControl(defs[i].second);
                    here.push_back(buttons[i].second);
                }
            }
            // The list is copied into the action, as the local one ends with this turn of the
            // loop. Stopping first holds the sequence on the screen while it waits for a choice.
            main.setEntryAction(screen, [here](Sequence& s) {
                s.stop();
                for (const Button& button : here)
                    s.attach(button.name, *button.handler);
            });
        }
    }

    void addIntroScreens(
        stage::SequenceDef& main, stage::HandlerTable& handlers, const packages::Packages& packages)
    {
        for (const auto& info : kCatalogue) {
            const int intro = info.introScreen;
            main.addControl(ControlDef::button("mulai", intro, intro)
                                .withRole(model::roleCode(RoleKind::IntroStart, info.id)));
            packages::placeExitDialog(
                main, packages.panelDef(), intro, intro, packages::DialogKind::Exit, info.id);
            // Goes straight to the first question and stops there, unlike the choice buttons,
            // which play on from their target.
            const auto& start = handlers.add(std::string(info.startHandler),
                [first = info.firstQuestionScreen()](Sequence& s) { s.seekAndStop(first); });
            const auto dialog = packages::addLeaveStayHandlers(handlers, info.introExitNumber);
            // The reference captured is to the table's entry, not to a local copy, so this too
            // needs the entry to stay in place.
            main.setEntryAction(intro, [&start, dialog](Sequence& s) {
                s.stop();
                s.attach("mulai", start);
                packages::resetExitDialog(s, dialog);
            });
        }
    }

    void placeMenusAndPagers(
        stage::SequenceDef& main, const menu::CornerMenu& menu, const review::Pagers& pagers)
    {
        // The context does two jobs: it picks the menu variant and goes into the role code, so the
        // control can later be told apart by package. An empty one stands for no package.
        const auto placeMenu = [&](int first, int last, menu::CornerMenu::Context context) {
            main.addControl(ControlDef::sequence("menu", first, last, menu.variant(context),
                std::string(menu::CornerMenu::variantName(context)))
                                .withRole(model::roleCode(RoleKind::CornerMenu, context)));
        };
        // Outside any attempt: the title, choice and intro screens, where no clock runs and no
        // answer sheet is alive.
        for (const int screen : kChoiceScreens)
            placeMenu(screen, screen, std::nullopt);
        for (const auto& info : kCatalogue) {
            placeMenu(info.introScreen, info.introScreen, std::nullopt);
            // One menu for the whole attempt, then its own on the score and answer key screens.
            placeMenu(info.firstQuestionScreen(), info.finishScreen(), info.id);
            placeMenu(info.scoreScreen(), info.scoreScreen(), info.id);
            placeMenu(info.answerKeyScreen(), info.answerKeyScreen(), info.id);
            // The pager exists on the answer key screen alone, which is why tapCell finds nothing
            // to turn elsewhere.
            main.addControl(ControlDef::sequence(std::string(info.pager), info.answerKeyScreen(),
                info.answerKeyScreen(), pagers.pager(info.id))
                                .withRole(model::roleCode(RoleKind::Pager, info.id)));
        }
    }

} // namespace

App::App(stage::Platform& platform, content::BankSource bank, Build build)
    : m_parts(std::make_unique<Parts>(platform, std::move(bank)))
{
    // With any other build value nothing is added yet: the caller steps through buildNext, or
    // leaves the rest to start.
    if (build == Build::Whole) {
        while (buildNext()) { }
    }
}

// Defined here because the unique_ptr needs the full type of Parts to delete it.
App::~App() = default;

// Adds the next part and tells whether more remain. With two packages there are four parts: calls
// one to three return true, the fourth adds the menus and returns false, and later calls do
// nothing.
bool App::buildNext()
{
    // The parts in the order their controls go on the main sequence: the opening, choices and
    // intros, each package's screens, then the menus and pagers over them all.
    constexpr std::size_t kParts = model::kPackageCount + 2;
    Parts& parts = *m_parts;
    if (parts.built == kParts)
        return false;
    if (parts.built == 0) {
        addOpeningAndChoices(*this, parts.main, parts.handlers, parts.packages);
        addIntroScreens(parts.main, parts.handlers, parts.packages);
    } else if (parts.built <= model::kPackageCount) {
        // Part 0 was the opening, so the package ids are reached one lower: part 1 adds
        // kPackageIds[0].
        parts.packages.addScreens(parts.main, model::kPackageIds[parts.built - 1]);
    } else {
        placeMenusAndPagers(parts.main, parts.menu, parts.pagers);
    }
    return ++parts.built < kParts;
}

void App::start()
{
    // Adds nothing when the parts are already complete, so start works after a whole, partial or
    // untouched build.
    while (buildNext()) { }
    m_parts->stage.start();
}

stage::Stage& App::stage()
{
    return m_parts->stage;
}

const stage::Stage& App::stage() const
{
    return m_parts->stage;
}

const Face& App::face() const
{
    return m_parts->face;
}

packages::Packages& App::packages()
{
    return m_parts->packages;
}

const packages::Packages& App::packages() const
{
    return m_parts->packages;
}

const content::BankSource& App::bank() const
{
    return m_parts->bank;
}

const stage::HandlerTable& App::handlers() const
{
    return m_parts->handlers;
}

// Opens the dialog on the main sequence. It runs as the stage's key handler, installed on entering
// screen 1.
void App::handleBack()
{
    packages::showDialog(m_parts->stage.main());
}

// Turns the answer key's pager to a question, as a tap on its cell would. The checks run from the
// widest to the narrowest, so the outcome names the first reason the tap could not happen.
stage::TapOutcome App::tapCell(int number)
{
    stage::Stage& stage = m_parts->stage;
    if (stage.hasLeft())
        return stage::TapOutcome::Left;
    const stage::Control* pager = m_parts->face.mainControl(RoleKind::Pager);
    // Without a pager the package is empty too, and the next test returns before the pager is
    // dereferenced.
    const auto package = pager ? Face::roleOf(*pager).package : std::nullopt;
    // Cells count from 1: with 40 questions, 1 to 40 pass while 0 and 41 are missing. Essays are
    // counted apart and have no cell here.
    if (!package || number < 1 || number > Face::facts(*package).questionCount)
        return stage::TapOutcome::Missing;
    if (!pager->isVisible())
        return stage::TapOutcome::Hidden;
    // The control only names the pager; the sequence to turn is the one nested under that name in
    // the main sequence.
    review::turnTo(*stage.main().nested(pager->name()), number);
    return stage::TapOutcome::Ran;
}

} // namespace app
