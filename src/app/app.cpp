#include "app/app.h"

#include "content/loader.h"
#include "packages/dialogs.h"

namespace app {

namespace {

    using packages::kCatalogue;
    using stage::ControlKind;
    using stage::Sequence;

    struct Choice {
        int screen;
        std::string_view button;
        std::string_view handler;
        int target;
    };

    // The title and examination choice buttons; the package choices come from the catalogue.
    constexpr Choice kRuns[] = {
        { 10, "btn_hit", "hit", 11 },
        { 20, "paketun_btn", "paketun", 21 },
        { 20, "paketusbn_btn", "paketusbn", 31 },
    };

} // namespace

std::vector<content::PackageRules> bankRules()
{
    std::vector<content::PackageRules> rules;
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        const auto& info = kCatalogue[i];
        const auto& panes = packages::kPanePlaces[i];
        content::PackageRules rule { std::string(info.suffix), info.questionCount, info.essayCount,
            {}, {} };
        for (const int n : panes.questionPanes) {
            if (n)
                rule.questionPanes.push_back(n);
        }
        for (const int n : panes.reviewPanes) {
            if (n)
                rule.reviewPanes.push_back(n);
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

content::Bank loadEmbeddedBank()
{
    return content::loadBank(content::embeddedFiles(), bankRules());
}

App::App(stage::Platform& platform, const content::Bank& bank)
    : m_bank(bank)
    , m_stage(platform, m_main)
    , m_packages(m_stage, bank, m_handlers)
    , m_menu(m_packages, m_handlers)
    , m_pagers(m_packages, m_handlers)
{
    addOpeningAndChoices();
    addIntroScreens();
    m_packages.addScreens(m_main);
    placeMenusAndPagers();
}

void App::start()
{
    m_stage.start();
}

void App::handleBack()
{
    packages::showDialog(m_stage.main());
}

void App::addOpeningAndChoices()
{
    const auto& panel = m_packages.panelDef();
    packages::placeExitDialog(m_main, panel, 1, 40);
    const auto dialog = packages::addLeaveStayHandlers(m_handlers, 1);
    m_main.setEntryAction(1, [this, dialog](Sequence& s) {
        m_stage.setKeyHandler([this] { handleBack(); });
        packages::resetExitDialog(s, dialog);
    });

    struct Button {
        std::string_view name;
        const stage::Handler* handler;
    };
    std::vector<std::pair<int, Button>> buttons;
    for (const Choice& run : kRuns) {
        buttons.push_back({ run.screen,
            { run.button,
                &m_handlers.add(std::string(run.handler),
                    [target = run.target](Sequence& s) { s.seekAndPlay(target); }) } });
    }
    for (const auto& info : kCatalogue) {
        buttons.push_back({ info.choiceScreen,
            { info.choiceButton,
                &m_handlers.add(std::string(info.choiceHandler),
                    [intro = info.introScreen](Sequence& s) { s.seekAndPlay(intro); }) } });
    }
    for (const int screen : { 10, 20, 30, 40 }) {
        std::vector<Button> here;
        for (const auto& [at, button] : buttons) {
            if (at == screen) {
                m_main.addControl(
                    stage::ControlDef::button(std::string(button.name), screen, screen));
                here.push_back(button);
            }
        }
        m_main.setEntryAction(screen, [here](Sequence& s) {
            s.stop();
            for (const Button& button : here)
                s.attach(button.name, *button.handler);
        });
    }
}

void App::addIntroScreens()
{
    for (const auto& info : kCatalogue) {
        const int intro = info.introScreen;
        m_main.addControl(stage::ControlDef::button("mulai", intro, intro));
        packages::placeExitDialog(m_main, m_packages.panelDef(), intro, intro);
        const auto& start = m_handlers.add(std::string(info.startHandler),
            [first = info.firstQuestionScreen](Sequence& s) { s.seekAndStop(first); });
        const auto dialog = packages::addLeaveStayHandlers(m_handlers, info.introExitNumber);
        m_main.setEntryAction(intro, [&start, dialog](Sequence& s) {
            s.stop();
            s.attach("mulai", start);
            packages::resetExitDialog(s, dialog);
        });
    }
}

void App::placeMenusAndPagers()
{
    auto placeMenu = [this](int first, int last, int context) {
        m_main.addControl(stage::ControlDef::sequence("menu", first, last, m_menu.variant(context),
            std::string(menu::CornerMenu::variantName(context))));
    };
    // Outside any attempt: the title, choice and intro screens, where no clock runs and no
    // answer sheet is alive.
    for (const int screen : { 10, 20, 30, 40 })
        placeMenu(screen, screen, -1);
    for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
        const auto& info = kCatalogue[i];
        const int context = static_cast<int>(i);
        placeMenu(info.introScreen, info.introScreen, -1);
        // One menu for the whole attempt, then its own on the score and answer key screens.
        placeMenu(info.firstQuestionScreen, info.finishScreen, context);
        placeMenu(info.scoreScreen, info.scoreScreen, context);
        placeMenu(info.answerKeyScreen, info.answerKeyScreen, context);
        m_main.addControl(stage::ControlDef::sequence(std::string(info.pager), info.answerKeyScreen,
            info.answerKeyScreen, m_pagers.pager(context)));
    }
}

} // namespace app
