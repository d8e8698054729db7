#pragma once

#include "content/bank.h"
#include "model/facts.h"
#include "model/ids.h"
#include "model/menu_scene.h"
#include "model/role.h"
#include "model/screen.h"
#include "stage/stage.h"

#include <optional>
#include <string_view>
#include <vector>

namespace packages {
class Packages;
}

namespace app {

// One topic's multiple-choice questions on an answer sheet: how many, and how many hold
// their key.
struct TopicTally {
    content::Topic topic;
    int correct = 0;
    int total = 0;

    int lost() const { return total - correct; }
};

// The one face of the app that its views read: which screen stands, what each control is
// for, and what a screen shows beyond the stage's controls (the marked options, the counts,
// the time left, the menu's scene, the bank's items). It changes nothing; taps and keys still
// reach the stage by path.
class Face {
public:
    Face(const stage::Stage& stage, const packages::Packages& packages);

    const stage::Stage& stage() const { return m_stage; }

    // The screen the main sequence stands on, and the one it shows when it moves on by one.
    model::Screen screen() const;
    model::Screen nextScreen() const;
    static model::ControlRole roleOf(const stage::Control& control)
    {
        return model::ControlRole::fromCode(control.def().role);
    }
    // The changes of a tick of the attempt's clock: its label's text and nothing else.
    static bool isClockTick(const stage::Changes& changes);
    // The main sequence's current control with this role, or null.
    const stage::Control* mainControl(model::RoleKind kind) const;

    static model::PackageFacts facts(model::PackageId package);
    const content::PackageItems& items(model::PackageId package) const;
    const content::Question& question(model::PackageId package, int number) const;
    // Essays count on from the last question: 41 … 45.
    const content::Essay& essay(model::PackageId package, int number) const;
    static model::Option keyOf(const content::Question& question);
    // The SVG bytes of the question's picture, or none.
    static std::optional<std::string_view> picture(const content::Question& question);

    // The option marked for question `number` on the current screen's answer sheet.
    std::optional<model::Option> chosenOption(model::PackageId package, int number) const;
    // The option marked on this answer mark's control, read off it without a lookup by name.
    static std::optional<model::Option> markedOption(const stage::Control& mark);
    model::SheetCounts sheet(model::PackageId package) const;
    // The topics that lost the most questions on the answer sheet, at most three, the largest
    // share lost first and equal shares in the topic list's order; none when every answer
    // holds its key.
    std::vector<TopicTally> weakestTopics(model::PackageId package) const;
    int secondsLeft(model::PackageId package) const;
    model::ClockWarning clockWarning(model::PackageId package) const;

    // What the corner menu shows, from its control.
    static model::MenuScene menuScene(const stage::Control& menu);
    // The answer key page on view, from the pager's control.
    static int pagerPage(const stage::Control& pager);

private:
    const stage::Stage& m_stage;
    const packages::Packages& m_packages;
};

} // namespace app
