#pragma once

#include "content/bank_source.h"
#include "packages/catalogue.h"
#include "packages/clock.h"
#include "packages/dialogs.h"
#include "packages/queries.h"
#include "stage/handler_table.h"
#include "stage/sequence.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace stage {
class Stage;
}

namespace packages {

// The four test packages on the main sequence: their records and clocks, and the question,
// essay, finish and score screens of each. It does not know the title screens or the menu.
class Packages {
public:
    Packages(stage::Stage& stage, const content::BankSource& bank, stage::HandlerTable& handlers);

    // A one-position panel of which only visibility is used (`respon`, `button4`…).
    const stage::SequenceDef& panelDef() const { return m_panel; }

    // Adds the package's screens, from the first question screen to the score screen.
    void addScreens(stage::SequenceDef& main, PackageId id);
    // How many controls addScreens adds to the main sequence for the package.
    static std::size_t screenControlCount(const PackageInfo& info);

    const PackageInfo& info(PackageId id) const { return infoOf(id); }
    PackageState& state(PackageId id) { return package(id).state; }
    const PackageState& state(PackageId id) const { return package(id).state; }
    Clock& clock(PackageId id) { return package(id).clock; }
    // Read from the bank the first time it is asked for.
    const content::PackageItems& items(PackageId id) const { return package(id).items(); }

    // "100", "97.5", "2.5", "0": a score as the score screen shows it.
    static std::string scoreText(double score);

private:
    struct Package {
        Package(const PackageInfo& info, stage::Stage& stage, const content::BankSource& bank);
        const content::PackageItems& items() const { return bank.items(info.suffix); }

        const PackageInfo& info;
        const content::BankSource& bank;
        PackageState state;
        Clock clock;
        std::vector<std::string> markNames; // by question number - 1
        // What the question screens attach, kept here once so that each screen's entry action
        // and each answer handler holds only the package and a number.
        const stage::Handler* stopit = nullptr;
        const stage::Handler* kembali = nullptr;
        const stage::Handler* tetaplanjutkan = nullptr;
        const stage::Handler* waktuhabis = nullptr;
        std::vector<const stage::Handler*> answers; // by answerIndex
    };

    // Question `number`'s option as one number from 0, an answer's index in `answers`.
    static int answerIndex(int number, model::Option option);

    void addAttemptScreens(stage::SequenceDef& main, Package& package);
    void addFinishScreen(stage::SequenceDef& main, Package& package);
    void addScoreScreen(stage::SequenceDef& main, Package& package);
    static void answer(stage::Sequence& main, Package& package, int choice);
    static void enterQuestion(stage::Sequence& main, Package& package, int number);
    static stage::PaneSettings paneSettings(const Package& package, int number);
    Package& package(PackageId id) { return *m_packages[model::indexOf(id)]; }
    const Package& package(PackageId id) const { return *m_packages[model::indexOf(id)]; }

    stage::HandlerTable& m_handlers;
    stage::SequenceDef m_panel { 1 };
    stage::SequenceDef m_mark { kBlankMark + model::kOptionCount };
    std::array<std::unique_ptr<Package>, model::kPackageCount> m_packages;
};

} // namespace packages
