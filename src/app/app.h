#pragma once

#include "content/loader.h"
#include "menu/corner_menu.h"
#include "packages/packages.h"
#include "review/pager.h"
#include "stage/handler_table.h"
#include "stage/stage.h"

#include <memory>
#include <vector>

namespace app {

inline constexpr int kScreenCount = 306;

// The rules every bank file must keep, from the package catalogue.
std::vector<content::PackageRules> bankRules();
// Loads the bank compiled into the binary; throws content::BankError on a bad one.
content::Bank loadEmbeddedBank();

// The whole app on a platform: the main sequence with its screen table, the packages, the
// corner menu and the answer key pagers. The window and the driver both run it; neither
// changes its state except through taps, key-downs and time.
class App {
public:
    App(stage::Platform& platform, const content::Bank& bank);

    // Start-up: screen 1 is reached and the opening plays.
    void start();

    stage::Stage& stage() { return m_stage; }
    const stage::Stage& stage() const { return m_stage; }
    packages::Packages& packages() { return m_packages; }
    const packages::Packages& packages() const { return m_packages; }
    const content::Bank& bank() const { return m_bank; }
    const stage::HandlerTable& handlers() const { return m_handlers; }

    // The key handler: every key-down shows the exit dialog of the current screen.
    void handleBack();

private:
    void addOpeningAndChoices();
    void addIntroScreens();
    void placeMenusAndPagers();

    const content::Bank& m_bank;
    stage::HandlerTable m_handlers;
    stage::SequenceDef m_main { kScreenCount };
    stage::Stage m_stage;
    packages::Packages m_packages;
    menu::CornerMenu m_menu;
    review::Pagers m_pagers;
};

} // namespace app
