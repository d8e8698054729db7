#pragma once

#include "model/ids.h"
#include "model/screen.h"

#include <array>

namespace app {

// The screens before the packages' blocks: the opening, the title, the examination and package
// choices and the runs between them. The package blocks follow from the catalogue.
inline constexpr int kOpeningLength = 10; // screens 1 to 10; the title is the last
inline constexpr int kTitleScreen = kOpeningLength;
inline constexpr int kExamChoiceScreen = 20;
inline constexpr int kUnChoiceScreen = 30;
inline constexpr int kUsbnChoiceScreen = 40;
// Every run plays ten positions: nine of its own, then the screen it leads to.
inline constexpr int kRunLength = 10;

constexpr int packageChoiceScreen(model::Exam exam)
{
    return exam == model::Exam::UN ? kUnChoiceScreen : kUsbnChoiceScreen;
}

// The choice screens' buttons that play a run on to the next choice.
struct RunInfo {
    model::Run run;
    int from; // the screen whose button starts it
    int first; // its first position; it plays on to first + kRunLength - 1
};
inline constexpr std::array<RunInfo, 3> kRuns { {
    { model::Run::TitleToExams, kTitleScreen, kTitleScreen + 1 },
    { model::Run::ExamsToUn, kExamChoiceScreen, kExamChoiceScreen + 1 },
    { model::Run::ExamsToUsbn, kExamChoiceScreen, kExamChoiceScreen + 11 },
} };
static_assert(kRuns[0].first + kRunLength - 1 == kExamChoiceScreen);
static_assert(kRuns[1].first + kRunLength - 1 == kUnChoiceScreen);
static_assert(kRuns[2].first + kRunLength - 1 == kUsbnChoiceScreen);

// What the main sequence shows at `position`.
model::Screen screenAt(int position);

} // namespace app
