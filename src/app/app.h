#pragma once

#include "app/face.h"
#include "content/bank.h"
#include "content/bank_source.h"
#include "content/loader.h"
#include "stage/handler_table.h"
#include "stage/stage.h"

#include <memory>
#include <vector>

namespace packages {
class Packages;
}

namespace app {

// The rules every bank file must keep, from the package catalogue.
std::vector<content::PackageRules> bankRules();
// Loads the bank compiled into the binary; throws content::BankError on a bad one.
content::Bank loadEmbeddedBank();
// The bank compiled into the binary, each package read and checked when it is first needed.
content::BankSource embeddedBankSource();

// The whole app on a platform: the main sequence with its screen table, the packages, the
// corner menu and the answer key pagers. The window and the driver both run it; neither
// changes its state except through taps, key-downs and time. Views read it through its face.
class App {
public:
    // How the screens are built: all in the constructor, or part by part through buildNext()
    // for a host that builds them between other work.
    enum class Build { Whole, InSteps };

    App(stage::Platform& platform, content::BankSource bank, Build build = Build::Whole);
    ~App();

    // Adds the next part of the screens, if any is left; true while more remain.
    bool buildNext();
    // Start-up: the screens not built yet are added, screen 1 is reached and the opening plays.
    void start();

    stage::Stage& stage();
    const stage::Stage& stage() const;
    const Face& face() const;
    packages::Packages& packages();
    const packages::Packages& packages() const;
    const content::BankSource& bank() const;
    const stage::HandlerTable& handlers() const;

    // The key handler: every key-down shows the exit dialog of the current screen.
    void handleBack();
    // A tap on the answer sheet's cell of question `number`: on an answer key screen the pager
    // turns to that question's page; elsewhere the sheet only shows, and nothing runs.
    stage::TapOutcome tapCell(int number);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace app
