/*
 * Turns positions and control states into facts that views can draw. screenAt() maps a main
 * sequence position to a screen by testing the fixed screens first, then the runs, then each
 * package's block from the catalogue. Face holds only references to the stage and the packages, so
 * both must outlive it, and each call reads their present state afresh. Marks and clock values are
 * worked out by the packages' queries, and the bank's items come through Packages.
 */
#include "app/face.h"

#include "app/screens.h"
#include "menu/corner_menu.h"
#include "packages/packages.h"
#include "packages/queries.h"

#include <algorithm>

namespace app {

using model::PackageId;
using model::Screen;
using model::ScreenKind;

model::Screen screenAt(int position)
{
    if (position >= 1 && position < kTitleScreen)
        return { .kind = ScreenKind::Opening, .step = position, .steps = kOpeningLength };
    if (position == kTitleScreen)
        return { .kind = ScreenKind::Title, .step = position, .steps = kOpeningLength };
    if (position == kExamChoiceScreen)
        return { .kind = ScreenKind::ExamChoice };
    for (const model::Exam exam : { model::Exam::UN, model::Exam::USBN }) {
        if (position == packageChoiceScreen(exam))
            return { .kind = ScreenKind::PackageChoice, .exam = exam };
    }
    // A run's tenth position is the screen it leads to, so the range stops one short of it. The
    // run with first 21 covers 21 to 29, where position 25 is step 5 of 10, and position 30 has
    // already matched as a package choice.
    for (const RunInfo& run : kRuns) {
        if (position >= run.first && position < run.first + kRunLength - 1)
            return { .kind = ScreenKind::Run,
                .run = run.run,
                .step = position - run.first + 1,
                .steps = kRunLength };
    }
    for (const auto& info : packages::kCatalogue) {
        const auto at = [&](ScreenKind kind, int item = 0) {
            return Screen { .kind = kind, .package = info.id, .item = item };
        };
        if (position == info.introScreen)
            return at(ScreenKind::Intro);
        if (position >= info.firstQuestionScreen() && position <= info.lastQuestionScreen())
            return at(ScreenKind::Question, position - info.firstQuestionScreen() + 1);
        // Essays keep counting from the first question, so item is the number on the sheet: after
        // 40 questions the first essay is item 41, the form that essay() expects.
        if (position > info.lastQuestionScreen() && position <= info.lastAttemptScreen())
            return at(ScreenKind::Essay, position - info.firstQuestionScreen() + 1);
        if (position == info.finishScreen())
            return at(ScreenKind::Finish);
        if (position == info.scoreScreen())
            return at(ScreenKind::Score);
        if (position == info.answerKeyScreen())
            return at(ScreenKind::AnswerKey);
        // The positions between the finish, score and answer key screens, which no road reaches.
        if (position > info.introScreen && position < info.answerKeyScreen())
            return at(ScreenKind::Unused);
    }
    // A position outside all the blocks, such as 0, gives a default Screen instead of a failure.
    return {};
}

Face::Face(const stage::Stage& stage, const packages::Packages& packages)
    : m_stage(stage)
    , m_packages(packages)
{
}

bool Face::isClockTick(const stage::Changes& changes)
{
    // The test for an empty list is needed because std::all_of is true on an empty range, so a
    // change without controls would otherwise pass for a tick.
    return !changes.placement && !changes.controls.empty()
        && std::all_of(
            changes.controls.begin(), changes.controls.end(), [](const stage::Control* control) {
                return roleOf(*control).kind == model::RoleKind::ClockLabel;
            });
}

model::Screen Face::screen() const
{
    return screenAt(m_stage.main().position());
}

model::Screen Face::nextScreen() const
{
    return screenAt(m_stage.main().position() + 1);
}

const stage::Control* Face::mainControl(model::RoleKind kind) const
{
    for (const auto& control : m_stage.main().controls()) {
        if (roleOf(*control).kind == kind)
            return control.get();
    }
    return nullptr;
}

model::PackageFacts Face::facts(PackageId package)
{
    const auto& info = packages::infoOf(package);
    return { info.id, info.exam, info.edition, info.questionCount, info.essayCount, info.points };
}

const content::PackageItems& Face::items(PackageId package) const
{
    return m_packages.items(package);
}

const content::Question& Face::question(PackageId package, int number) const
{
    // Numbers start at 1 and the list at 0. at() throws std::out_of_range for a bad number, and 0
    // is caught too, as -1 becomes a huge index in the cast.
    return items(package).questions.at(static_cast<std::size_t>(number - 1));
}

const content::Essay& Face::essay(PackageId package, int number) const
{
    const auto& all = items(package);
    // The question count is taken off to reach the essay's own index: with 40 questions, essay 41
    // is at index 0. A number that belongs to a question wraps round to a huge index, and at()
    // throws.
    return all.essays.at(static_cast<std::size_t>(number - 1) - all.questions.size());
}

model::Option Face::keyOf(const content::Question& question)
{
    return model::optionAt(question.key).value_or(model::Option::A);
}

std::optional<std::string_view> Face::picture(const content::Question& question)
{
    if (question.picture.empty())
        return std::nullopt;
    return content::embeddedFile(question.picture);
}

std::optional<model::Option> Face::chosenOption(PackageId package, int number) const
{
    return packages::chosenOption(m_stage.main(), packages::infoOf(package), number);
}

std::optional<model::Option> Face::markedOption(const stage::Control& mark)
{
    return mark.sequence() ? packages::optionAtMark(mark.sequence()->position()) : std::nullopt;
}

model::SheetCounts Face::sheet(PackageId package) const
{
    return packages::countSheet(m_stage.main(), packages::infoOf(package), items(package));
}

std::vector<TopicTally> Face::weakestTopics(PackageId package) const
{
    std::vector<TopicTally> tallies;
    for (const content::TopicInfo& info : content::topics())
        tallies.push_back({ .topic = info.topic });
    const auto& questions = items(package).questions;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        // The topic's enum value serves as the index, so content::topics() must list the topics in
        // the order of the enum, with none left out.
        TopicTally& tally = tallies[static_cast<std::size_t>(questions[i].topic)];
        ++tally.total;
        const auto chosen = chosenOption(package, static_cast<int>(i) + 1);
        // The condition adds 1 or 0. A question without a mark therefore counts as lost, just like
        // a wrong answer.
        tally.correct += chosen && *chosen == keyOf(questions[i]);
    }
    int most = 0;
    for (const TopicTally& tally : tallies)
        most = std::max(most, tally.lost());
    std::vector<TopicTally> weakest;
    for (const TopicTally& tally : tallies) {
        // Without the check on most, a sheet with nothing lost would return every topic, since all
        // of them tie at 0.
        if (most > 0 && tally.lost() == most)
            weakest.push_back(tally);
    }
    // Of those, the ones that lost the largest share first: all 4 of 4 before 4 of 5.
    std::stable_sort(weakest.begin(), weakest.end(), [](const TopicTally& a, const TopicTally& b) {
        // Cross-multiplying compares the shares without division or rounding: 4 lost of 4 against
        // 4 of 5 gives 4 * 5 = 20 > 4 * 4 = 16, so the first goes ahead. Equal shares compare
        // false both ways, and the stable sort leaves them in topic order.
        return a.lost() * b.total > b.lost() * a.total;
    });
    if (weakest.size() > 3)
        weakest.resize(3);
    return weakest;
}

int Face::secondsLeft(PackageId package) const
{
    return packages::secondsLeft(m_packages.state(package));
}

model::ClockWarning Face::clockWarning(PackageId package) const
{
    return packages::clockWarning(m_packages.state(package));
}

model::MenuScene Face::menuScene(const stage::Control& menu)
{
    return menu.sequence() ? menu::sceneAt(menu.sequence()->position()) : model::MenuScene {};
}

int Face::pagerPage(const stage::Control& pager)
{
    return pager.sequence() ? pager.sequence()->position() : 0;
}

} // namespace app
