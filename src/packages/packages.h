#pragma once

#include "content/bank.h"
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
    Packages(stage::Stage& stage, const content::Bank& bank, stage::HandlerTable& handlers);

    // A one-position panel of which only visibility is used (`respon`, `button4`…).
    const stage::SequenceDef& panelDef() const { return m_panel; }

    // Adds each package's screens, from the first question screen to the score screen.
    void addScreens(stage::SequenceDef& main);

    const PackageInfo& info(PackageId id) const { return infoOf(id); }
    PackageState& state(PackageId id) { return package(id).state; }
    const PackageState& state(PackageId id) const { return package(id).state; }
    Clock& clock(PackageId id) { return package(id).clock; }
    const content::PackageItems& items(PackageId id) const { return *package(id).items; }

    // "100", "97.5", "2.5", "0": a score as the score screen shows it.
    static std::string scoreText(double score);

private:
    struct Package {
        Package(const PackageInfo& info, const content::PackageItems& items, stage::Stage& stage);
        const PackageInfo& info;
        const content::PackageItems* items;
        PackageState state;
        Clock clock;
        std::vector<std::string> markNames; // by question number - 1
    };

    void addAttemptScreens(stage::SequenceDef& main, Package& package);
    void addFinishScreen(stage::SequenceDef& main, Package& package);
    void addScoreScreen(stage::SequenceDef& main, Package& package);
    void answer(stage::Sequence& main, Package& package, int number, model::Option option);
    Package& package(PackageId id) { return *m_packages[model::indexOf(id)]; }
    const Package& package(PackageId id) const { return *m_packages[model::indexOf(id)]; }

    stage::HandlerTable& m_handlers;
    stage::SequenceDef m_panel { 1 };
    stage::SequenceDef m_mark { kBlankMark + model::kOptionCount };
    std::array<std::unique_ptr<Package>, model::kPackageCount> m_packages;
};

} // namespace packages
