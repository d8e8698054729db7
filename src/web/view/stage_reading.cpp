/*
 * Turns the stage's raw positions and control names into the view's own types. Screens come from
 * comparing a main sequence position with fixed numbers and the catalogue's package blocks. Roles
 * come from climbing through a control's parent sequences to the main one, because the same name
 * means different things under different holders. The other functions read the corner menu's
 * position, the answer marks, the clock counters and the pager. Nothing is stored between calls:
 * each answer is worked out anew from the arguments and the constant catalogue.
 */
#include "web/view/stage_reading.h"

#include "menu/corner_menu.h"

#include <array>
#include <string_view>

namespace web::view {

namespace {

    using packages::kCatalogue;

    // The index must be valid. The lookups here return -1 for no match, which the cast would turn
    // into a huge std::size_t, so it has to be ruled out before the call.
    const packages::PackageInfo& infoOf(int package)
    {
        return kCatalogue[static_cast<std::size_t>(package)];
    }

    // A package's block runs from its intro screen to its answer key screen, both included.
    // Screens in no block, such as the opening and the choice screens, give -1.
    int packageAt(int screen)
    {
        for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
            if (screen >= kCatalogue[i].introScreen && screen <= kCatalogue[i].answerKeyScreen)
                return static_cast<int>(i);
        }
        return -1;
    }

    int packageBySuffix(std::string_view suffix)
    {
        for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
            if (kCatalogue[i].suffix == suffix)
                return static_cast<int>(i);
        }
        return -1;
    }

    constexpr std::string_view kMarkStem = "jawaban";
    constexpr std::string_view kOptionStem = "tombol";

    // "jawaban12_geo2": the question number and the package.
    ControlRole markRole(std::string_view name)
    {
        // In "jawaban12_geo2" the underscore is at 9, so the suffix is "geo2" and the seven
        // characters of the stem leave "12". The stem has no underscore itself, so once the check
        // below has passed, the length computed from the two cannot go negative.
        const auto underscore = name.find('_');
        if (!name.starts_with(kMarkStem) || underscore == std::string_view::npos)
            return {};
        const int package = packageBySuffix(name.substr(underscore + 1));
        int number = 0;
        for (const char digit : name.substr(kMarkStem.size(), underscore - kMarkStem.size())) {
            if (digit < '0' || digit > '9')
                return {};
            // Builds the number digit by digit: "12" goes from 0 to 1 to 12.
            number = number * 10 + (digit - '0');
        }
        // With no digits between stem and underscore the number is still 0, so it is refused here
        // together with an unknown suffix.
        if (package < 0 || number < 1)
            return {};
        return { Role::AnswerMark, package, number, -1, {} };
    }

    // Tries exact names first, then the catalogue's names, then the option stem, and last the
    // answer marks, whose parser answers Unknown for whatever is left.
    ControlRole mainRole(std::string_view name, int screen)
    {
        // The names in the table don't say which package they belong to, so package and item come
        // from the screen. Outside the package blocks the package is -1.
        const Screen at = screenAt(screen);
        const int package = at.package;
        struct Named {
            std::string_view name;
            Role role;
        };
        // These meanings hold for the main sequence only: "button1" and "button2" belong to the
        // dialog here but to the confirmation inside the corner menu. The array's size has to grow
        // with its entries.
        static constexpr std::array<Named, 18> kNamed { {
            { "btn_hit", Role::TitleStart },
            { "mulai", Role::IntroStart },
            { "stopdulu", Role::StopButton },
            { "timer_txt", Role::ClockLabel },
            { "respon", Role::Dialog },
            { "button1", Role::DialogYes },
            { "button2", Role::DialogNo },
            { "button4", Role::TimeUpNotice },
            { "button5", Role::TimeUpScore },
            { "tombollanjut", Role::EssayNext },
            { "lihatskorebutton", Role::FinishScore },
            { "total", Role::ScoreTotal },
            { "ulangi", Role::RetryButton },
            { "responulangi", Role::RetryPrompt },
            { "mulaiulangi", Role::RetryStart },
            { "kunci", Role::AnswerKeyButton },
            { "menu", Role::Menu },
            { "asp", Role::Pane },
        } };
        for (const Named& named : kNamed) {
            if (named.name == name)
                return { named.role, package, at.item, -1, {} };
        }
        if (name == "pane")
            return { Role::Pane, package, at.item, -1, {} };
        if (name == "paketun_btn")
            return { Role::ExamChoice, -1, 0, -1, packages::Exam::UN };
        if (name == "paketusbn_btn")
            return { Role::ExamChoice, -1, 0, -1, packages::Exam::USBN };
        // Here the package comes from the name and not from the screen, since a package choice
        // screen belongs to no package and screenAt gives -1 for it.
        for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
            if (kCatalogue[i].choiceButton == name)
                return { Role::PackageChoice, static_cast<int>(i), 0, -1, {} };
            if (kCatalogue[i].pager == name)
                return { Role::Pager, static_cast<int>(i), 0, -1, {} };
        }
        // The last letter picks the option, a to e giving 0 to 4. "tombollanjut" starts with the
        // same stem but has already been matched in the table above. Off a question screen such a
        // name is no option, because there would be no question to tie it to.
        if (name.starts_with(kOptionStem) && at.kind == ScreenKind::Question && name.size() > 1) {
            const int option = name.back() - 'a';
            if (option >= 0 && option < 5)
                return { Role::OptionButton, package, at.item, option, {} };
        }
        return markRole(name);
    }

    // Names inside the corner menu. Roles that concern no package leave it at -1.
    ControlRole menuRole(std::string_view name, const stage::Sequence& menu)
    {
        const int position = menu.position();
        if (name == "button")
            return { Role::MenuButton };
        if (name == "hit")
            return { Role::MenuBackdrop };
        if (name == "exit")
            return { Role::MenuExit };
        if (name == "exitt")
            return { Role::MenuClose };
        if (name == "responexit")
            return { Role::ExitPanel };
        // Each package's confirmation uses the same two button names, so the menu's position has
        // to tell which package is being confirmed.
        if (name == "button1")
            return { Role::MenuConfirmYes, menuTargetAt(position) };
        if (name == "button2")
            return { Role::MenuConfirmNo, menuTargetAt(position) };
        for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
            if (kCatalogue[i].menuButton == name)
                return { Role::MenuPackage, static_cast<int>(i) };
            if (kCatalogue[i].startPanel == name)
                return { Role::StartPanel, static_cast<int>(i) };
        }
        return {};
    }

} // namespace

// Tests the fixed positions before the catalogue. A position that fits nothing, inside a package
// block or outside, comes back as Blank.
Screen screenAt(int position)
{
    if (position >= 1 && position <= 10)
        return { ScreenKind::Opening, -1, position };
    constexpr std::array<std::pair<int, Run>, 3> kRuns { { { 11, Run::TitleToExams },
        { 21, Run::ExamsToUn }, { 31, Run::ExamsToUsbn } } };
    // A run covers nine positions, and the tenth is the choice screen it leads to: 11 to 19 are
    // steps 1 to 9 and 20 is the examination choice. Position 24 is step 4 of the run that starts
    // at 21.
    for (const auto& [first, run] : kRuns) {
        if (position >= first && position < first + 9)
            return { ScreenKind::Run, -1, position - first + 1, run };
    }
    if (position == 20)
        return { ScreenKind::ExamChoice };
    if (position == 30 || position == 40)
        return { ScreenKind::PackageChoice, -1, 0, {},
            position == 30 ? packages::Exam::UN : packages::Exam::USBN };
    const int package = packageAt(position);
    if (package < 0)
        return {};
    const auto& info = infoOf(package);
    if (position == info.introScreen)
        return { ScreenKind::Intro, package };
    if (position >= info.firstQuestionScreen && position <= info.lastQuestionScreen())
        return { ScreenKind::Question, package, position - info.firstQuestionScreen + 1 };
    // Essays go on with the questions' numbering, so the first essay's item is one more than the
    // last question's. A package whose last attempt screen is its last question screen never gets
    // here.
    if (position > info.lastQuestionScreen() && position <= info.lastAttemptScreen())
        return { ScreenKind::Essay, package, position - info.firstQuestionScreen + 1 };
    if (position == info.finishScreen)
        return { ScreenKind::Finish, package };
    if (position == info.scoreScreen)
        return { ScreenKind::Score, package };
    if (position == info.answerKeyScreen)
        return { ScreenKind::AnswerKey, package };
    return {};
}

// Works from the outside in: the holder's role is found first, by recursion up to the main
// sequence, and then decides how the name is read. A "button1" in the exit panel is resolved
// through the menu, then "responexit", then the button itself.
ControlRole roleOf(const stage::Control& control, const stage::Sequence& owner)
{
    const std::string& name = control.name();
    const stage::Sequence* parent = owner.parent();
    if (!parent)
        return mainRole(name, owner.position());
    // Find the control of the parent that holds `owner`, to know what kind of sequence it is.
    const stage::Control* holder = nullptr;
    // A sequence knows its parent but not the control that holds it, so the holder is found by
    // comparing addresses.
    for (const auto& candidate : parent->controls()) {
        if (candidate->sequence() == &owner)
            holder = candidate.get();
    }
    if (!holder)
        return {};
    const ControlRole held = roleOf(*holder, *parent);
    switch (held.role) {
    case Role::Menu:
        return menuRole(name, owner);
    // Two buttons are assumed here: whatever is not "button1" counts as No.
    case Role::ExitPanel:
        return { name == "button1" ? Role::ExitPanelYes : Role::ExitPanelNo };
    // Whatever control the start panel holds is taken as its start button, without looking at the
    // name.
    case Role::StartPanel:
        return { Role::StartPanelStart, held.package };
    case Role::Pager: {
        if (name == "kembali")
            return { Role::PagerBack, held.package };
        if (name == "selanjutnya")
            return { Role::PagerNext, held.package };
        if (name == "sebelumnya")
            return { Role::PagerPrevious, held.package };
        // A pager's position is its page, so the pane's question field carries the page number.
        if (name == "pane")
            return { Role::Pane, held.package, owner.position() };
        return {};
    }
    default:
        return {};
    }
}

// Compares the control's definition tag with each package's menu variant, so the answer depends on
// the menu itself and not on the current screen.
int menuContext(const stage::Control& menuControl)
{
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (kCatalogue[i].menuVariant == menuControl.def().tag)
            return static_cast<int>(i);
    }
    return -1;
}

// The order of the tests matters. The ranges come first, so the catalogue's positions are compared
// only between kOpen and kClosingStart.
MenuState menuState(int position)
{
    if (position <= menu::kClosed)
        return MenuState::Closed;
    if (position < menu::kOpen)
        return MenuState::Opening;
    if (position >= menu::kClosingStart)
        return MenuState::Closing;
    if (position == menu::kOpen)
        return MenuState::Open;
    if (position == menu::kExitPanel)
        return MenuState::ExitPanel;
    for (const auto& info : kCatalogue) {
        if (info.confirmPosition == position)
            return MenuState::Confirm;
        if (info.startPanelPosition == position)
            return MenuState::StartPanel;
    }
    // Between those bounds, a position that is no panel and no confirmation still counts as an
    // open menu.
    return MenuState::Open;
}

double menuOpenness(int position)
{
    switch (menuState(position)) {
    case MenuState::Closed:
        return 0;
    case MenuState::Opening:
        // The cast keeps this from being an integer division, which would give 0 for the whole
        // opening.
        return double(position - menu::kClosed) / (menu::kOpen - menu::kClosed);
    case MenuState::Closing:
        // The added 1 makes the first closing step already smaller than the open menu. If
        // kClosingStart were 4 below kLength, the values would run 4/5, 3/5, 2/5, 1/5 and 0.
        return double(menu::kLength - position) / (menu::kLength - menu::kClosingStart + 1);
    default:
        return 1;
    }
}

// Confirmation and start panel both lead back to the same package, so a caller needn't know which
// of the two is showing.
int menuTargetAt(int position)
{
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        if (kCatalogue[i].confirmPosition == position
            || kCatalogue[i].startPanelPosition == position)
            return static_cast<int>(i);
    }
    return -1;
}

std::optional<int> chosenOption(const app::App& app, int package, int question)
{
    const stage::Sequence* mark
        = app.stage().main().nested(packages::answerMarkName(infoOf(package), question));
    // A mark's position holds the answer: below 2 is blank, 2 is option 0 (A), and 4 is option 2
    // (C).
    if (!mark || mark->position() < 2)
        return std::nullopt;
    return mark->position() - 2;
}

// Asks chosenOption for each number from 1 up, so it gives 0 when the sheet is not on the current
// screen.
int answeredCount(const app::App& app, int package)
{
    int count = 0;
    for (int number = 1; number <= infoOf(package).questionCount; ++number)
        count += chosenOption(app, package, number) ? 1 : 0;
    return count;
}

int correctCount(const app::App& app, int package)
{
    int count = 0;
    // An empty optional is unequal to any plain value, so a blank question counts 0 and is not
    // mistaken for option A.
    for (const auto& question : app.packages().items(package).questions)
        count += chosenOption(app, package, question.number) == question.key ? 1 : 0;
    return count;
}

int secondsLeft(const app::App& app, int package)
{
    const auto& state = app.packages().state(package);
    // The three counters are hours, minutes and seconds: 1, 59 and 3 give 3600 + 3540 + 3 = 7143.
    return state.jCount * 3600 + state.mCount * 60 + state.dCount;
}

int clockWarning(const app::App& app, int package)
{
    // Until the attempt has started the counters say nothing about time running out, so they are
    // not judged.
    if (!app.packages().state(package).hasStarted())
        return 0;
    const int left = secondsLeft(app, package);
    // The tightest limit comes first, as 60 seconds would pass the wider tests too. Limits are
    // inclusive: 60 gives 3, 61 and 300 give 2, 301 and 600 give 1, and 601 gives 0.
    if (left <= 60)
        return 3;
    if (left <= 5 * 60)
        return 2;
    return left <= 10 * 60 ? 1 : 0;
}

int answerKeyPage(const app::App& app, int package)
{
    const stage::Sequence* pager = app.stage().main().nested(infoOf(package).pager);
    return pager ? pager->position() : 0;
}

// Goes by the control's kind, not its name, and doesn't descend into nested sequences: for a pane
// inside a pager, pass the pager's own sequence.
bool hasPane(const stage::Sequence& sequence)
{
    for (const auto& control : sequence.controls()) {
        if (control->kind() == stage::ControlKind::Pane)
            return true;
    }
    return false;
}

} // namespace web::view
