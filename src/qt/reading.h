#pragma once

#include "content/bank.h"
#include "packages/catalogue.h"
#include "packages/clock.h"
#include "stage/sequence.h"

namespace window {

// The package whose block of screens holds `screen` (intro to answer key), or -1.
int packageAt(int screen);
// Whether `screen` is one of the package's question or essay screens, where the exit dialog
// serves as the stop dialog.
bool isAttemptScreen(const packages::PackageInfo& package, int screen);

// The option (0 for A) marked on question `number`'s answer mark, or -1 when it is blank or
// not on the current screen.
int markedOption(const stage::Sequence& main, const packages::PackageInfo& package, int number);
// How many of the package's marks on the current screen are blank.
int unansweredCount(const stage::Sequence& main, const packages::PackageInfo& package);
// How many marks on the current screen hold their question's key option.
int correctCount(const stage::Sequence& main, const packages::PackageInfo& package,
    const content::PackageItems& items);

// Seconds left on the package's clock, from its counters.
int secondsLeft(const packages::PackageState& state);
// 0 while more than 10 minutes are left, then 1, 2 and 3 from 10, 5 and 1 minute left.
int warningLevel(const packages::PackageState& state);

} // namespace window
