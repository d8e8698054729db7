/*
 * Answers read-only questions about an attempt: what is marked on the answer sheet, how many
 * answers are right, and how much time is left. Nothing is cached; results come from the live
 * marks and clock counters on each call.
 */
#include "packages/queries.h"

namespace packages {

std::optional<model::Option> chosenOption(
    const stage::Sequence& main, const PackageInfo& package, int number)
{
    const stage::Sequence* mark = main.nested(answerMarkName(package, number));
    return mark ? optionAtMark(mark->position()) : std::nullopt;
}

model::SheetCounts countSheet(
    const stage::Sequence& main, const PackageInfo& package, const content::PackageItems& items)
{
    model::SheetCounts counts;
    for (int number = 1; number <= package.questionCount; ++number) {
        const stage::Sequence* mark = main.nested(answerMarkName(package, number));
        // A question whose mark is not on the current screen counts as neither answered nor
        // unanswered, so the two totals can add up to less than questionCount.
        if (!mark)
            continue;
        const auto chosen = optionAtMark(mark->position());
        if (!chosen) {
            ++counts.unanswered;
            continue;
        }
        ++counts.answered;
        if (static_cast<int>(*chosen) == items.questions[static_cast<std::size_t>(number - 1)].key)
            ++counts.correct;
    }
    return counts;
}

int secondsLeft(const PackageState& state)
{
    return state.jCount * 3600 + state.mCount * 60 + state.dCount;
}

model::ClockWarning clockWarning(const PackageState& state)
{
    if (!state.hasStarted())
        return model::ClockWarning::None;
    // Limits are tested from the smallest up, so the most urgent one wins: 60 seconds gives
    // OneMinute, 61 gives FiveMinutes and 601 gives None.
    const int left = secondsLeft(state);
    if (left <= 60)
        return model::ClockWarning::OneMinute;
    if (left <= 5 * 60)
        return model::ClockWarning::FiveMinutes;
    if (left <= 10 * 60)
        return model::ClockWarning::TenMinutes;
    return model::ClockWarning::None;
}

} // namespace packages
