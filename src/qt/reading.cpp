/*
 * Works out the state of an attempt from the stage's answer marks and the clock's counters,
 * keeping nothing between calls. A mark at position 1 is blank and one from 2 upwards holds an
 * option, so position 4 reads as option 2. The counts look each mark up by name again on every
 * call.
 */
#include "qt/reading.h"

namespace window {

int packageAt(int screen)
{
    for (std::size_t i = 0; i < packages::kCatalogue.size(); ++i) {
        const auto& info = packages::kCatalogue[i];
        // Both ends belong to the package.
        if (screen >= info.introScreen && screen <= info.answerKeyScreen)
            return static_cast<int>(i);
    }
    return -1;
}

bool isAttemptScreen(const packages::PackageInfo& package, int screen)
{
    return screen >= package.firstQuestionScreen && screen <= package.lastAttemptScreen();
}

int markedOption(const stage::Sequence& main, const packages::PackageInfo& package, int number)
{
    const stage::Sequence* mark = main.nested(packages::answerMarkName(package, number));
    if (!mark || mark->position() < 2)
        return -1;
    return mark->position() - 2;
}

int unansweredCount(const stage::Sequence& main, const packages::PackageInfo& package)
{
    int count = 0;
    for (int number = 1; number <= package.questionCount; ++number) {
        // A mark that is not found is left out, not counted as blank.
        const stage::Sequence* mark = main.nested(packages::answerMarkName(package, number));
        if (mark && mark->position() == 1)
            ++count;
    }
    return count;
}

int correctCount(const stage::Sequence& main, const packages::PackageInfo& package,
    const content::PackageItems& items)
{
    int count = 0;
    for (const auto& question : items.questions) {
        // Questions numbered past the package's count are skipped before their mark is looked up.
        if (question.number <= package.questionCount
            && markedOption(main, package, question.number) == question.key)
            ++count;
    }
    return count;
}

int secondsLeft(const packages::PackageState& state)
{
    // 1 hour, 2 minutes and 5 seconds give 3600 + 120 + 5 = 3725.
    return state.jCount * 3600 + state.mCount * 60 + state.dCount;
}

int warningLevel(const packages::PackageState& state)
{
    if (!state.hasStarted())
        return 0;
    const int left = secondsLeft(state);
    // The limits overlap, so the smallest is tested first: 45 seconds would pass all three.
    // Exactly 600 gives 1, and 601 gives 0.
    if (left <= 60)
        return 3;
    if (left <= 5 * 60)
        return 2;
    if (left <= 10 * 60)
        return 1;
    return 0;
}

} // namespace window
