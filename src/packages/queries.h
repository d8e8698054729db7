#pragma once

#include "content/bank.h"
#include "model/facts.h"
#include "model/ids.h"
#include "packages/catalogue.h"
#include "packages/clock.h"
#include "stage/sequence.h"

#include <optional>

namespace packages {

// Answer marks: position 1 is blank, positions 2 to 6 hold A to E.
inline constexpr int kBlankMark = 1;
constexpr int markPosition(model::Option option)
{
    return static_cast<int>(option) + 2;
}
constexpr std::optional<model::Option> optionAtMark(int position)
{
    return model::optionAt(position - 2);
}

// The option marked on question `number`'s answer mark on the current screen, or none when
// the mark is blank or not there.
std::optional<model::Option> chosenOption(
    const stage::Sequence& main, const PackageInfo& package, int number);

// The package's answer sheet on the current screen, counted.
model::SheetCounts countSheet(
    const stage::Sequence& main, const PackageInfo& package, const content::PackageItems& items);

// Seconds left on the package's clock, from its counters.
int secondsLeft(const PackageState& state);
// None for a clock that never started.
model::ClockWarning clockWarning(const PackageState& state);

} // namespace packages
