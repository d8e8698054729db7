/*
 * Builds the attempt, finish and score screens of a package on the main sequence and runs an
 * attempt on them. addScreens places the controls and registers the handlers; the screens' entry
 * actions later attach those handlers to the buttons. Entering question 1 resets the score and
 * starts the clock, an answer steps on, scores and sets its mark, and the score screen shows the
 * total and stops the clock. Score, clock, mark names and answer handlers sit in one Package that
 * the stored lambdas capture by reference, so it must outlive them.
 */
#include "packages/packages.h"

#include "model/role.h"
#include "packages/queries.h"
#include "stage/stage.h"

#include <cmath>

namespace packages {

namespace {

    using model::roleCode;
    using model::RoleKind;
    using stage::ControlDef;
    using stage::Sequence;

} // namespace

// The number counts from 1 and must be one of the bank's questions: it is reduced by one to index
// them, and 0 would wrap to a huge index.
stage::PaneSettings Packages::paneSettings(const Package& package, int number)
{
    // The bank's settings, read as the screen is reached: building the screens reads no file.
    const auto& question = package.items().questions[static_cast<std::size_t>(number - 1)];
    // A question without a layout in the bank falls back to the default PaneLayout.
    const content::PaneLayout layout = question.questionPane.value_or(content::PaneLayout {});
    return { layout.heightPercent, layout.scrollbarAlwaysOn,
        paneSource(package.info, PanePage::Question, number) };
}

// The clock keeps a reference to state, so a Package must stay where it was built; a moved one
// would leave its clock on the old record.
Packages::Package::Package(
    const PackageInfo& packageInfo, stage::Stage& stage, const content::BankSource& bankSource)
    : info(packageInfo)
    , bank(bankSource)
    , clock(state, stage)
{
    markNames.reserve(static_cast<std::size_t>(info.questionCount));
    for (int number = 1; number <= info.questionCount; ++number)
        markNames.push_back(answerMarkName(info, number));
    answers.reserve(static_cast<std::size_t>(info.questionCount * model::kOptionCount));
}

// Flattens question and option into a place in package.answers: with five options, question 12 and
// option value 2 give 11 * 5 + 2 = 57. answer() undoes this by division and remainder, so the two
// must change together.
int Packages::answerIndex(int number, model::Option option)
{
    return (number - 1) * model::kOptionCount + static_cast<int>(model::indexOf(option));
}

Packages::Packages(
    stage::Stage& stage, const content::BankSource& bank, stage::HandlerTable& handlers)
    : m_handlers(handlers)
{
    // Each Package has its own heap allocation, which gives it the fixed address that the clock
    // and the captured references need.
    for (const PackageInfo& info : kCatalogue)
        m_packages[model::indexOf(info.id)] = std::make_unique<Package>(info, stage, bank);
}

std::string Packages::scoreText(double score)
{
    const long long halves = std::llround(score * 2);
    std::string text = std::to_string(halves / 2);
    if (halves % 2 != 0)
        text += ".5";
    return text;
}

// Must be kept in step with the controls the add functions place. For the first package, with five
// options a question, the sum is 3 + 4 + 250 + 1 + 0 + 3 + 1 + 6 + 3 + 50 = 321.
std::size_t Packages::screenControlCount(const PackageInfo& info)
{
    // Per screen family, as added below: the attempt's dialog and four shared controls, five
    // options a question and a pane where it has one, an essay's button; the finish screen's
    // dialog and button; the score screen's six and its dialog; one answer mark a question.
    const std::size_t dialog = std::size(kDialogControls);
    std::size_t panes = 0;
    for (int number = 1; number <= info.questionCount; ++number)
        panes += hasPane(info, PanePage::Question, number) ? 1 : 0;
    const auto questions = static_cast<std::size_t>(info.questionCount);
    return dialog + 4 + questions * static_cast<std::size_t>(model::kOptionCount) + panes
        + static_cast<std::size_t>(info.essayCount) + dialog + 1 + 6 + dialog + questions;
}

// Meant to run once per package: a second call would append another set to package.answers and add
// the same handler names again.
void Packages::addScreens(stage::SequenceDef& main, PackageId id)
{
    Package& package = this->package(id);
    addAttemptScreens(main, package);
    addFinishScreen(main, package);
    addScoreScreen(main, package);
    // The answer sheet lives from the first question to the answer key screen.
    const PackageInfo& info = package.info;
    for (int number = 1; number <= info.questionCount; ++number) {
        main.addControl(
            ControlDef::sequence(package.markNames[static_cast<std::size_t>(number - 1)],
                info.firstQuestionScreen(), info.answerKeyScreen(), m_mark)
                .withRole(roleCode(RoleKind::AnswerMark, info.id, number)));
    }
}

// The choice is an answerIndex value: 57 splits into question index 11 and option 2. That index
// counts from 0, as the bank's questions and markNames do.
void Packages::answer(Sequence& main, Package& package, int choice)
{
    const auto question = static_cast<std::size_t>(choice / model::kOptionCount);
    const model::Option option
        = model::kOptions[static_cast<std::size_t>(choice % model::kOptionCount)];
    // The sequence moves before the answer is scored. The mark can still be looked up afterwards
    // because its range runs on to the answer key screen.
    main.stepForward();
    if (static_cast<int>(option) == package.items().questions[question].key)
        package.state.skor += package.info.points;
    // The mark records the option chosen, right or wrong; a wrong answer takes no points off.
    if (Sequence* mark = main.nested(package.markNames[question]))
        mark->seekAndStop(markPosition(option));
}

// Entering question 1 is what begins an attempt, and the retry handler relies on that. The other
// questions only set up their pane and option buttons, leaving score and clock alone.
void Packages::enterQuestion(Sequence& s, Package& package, int number)
{
    if (number == 1) {
        s.stop();
        package.state.skor = 0;
        package.clock.start();
        hideDialog(s);
        // These controls span the whole attempt, so they are attached once, on its first screen.
        // By its handler button2 ends the attempt on the finish screen, while button1 only hides
        // the dialog.
        s.attach("button2", *package.tetaplanjutkan);
        s.attach("button1", *package.kembali);
        s.hide("button4");
        s.hide("button5");
        s.attach("button5", *package.waktuhabis);
        s.attach("stopdulu", *package.stopit);
    }
    if (hasPane(package.info, PanePage::Question, number))
        s.applyPaneSettings(questionPaneName(package.info), paneSettings(package, number));
    for (const model::Option option : model::kOptions) {
        // An option button stands on a single screen, so each question attaches its own.
        s.attach(optionButtonName(number, option),
            *package.answers[static_cast<std::size_t>(answerIndex(number, option))]);
    }
}

void Packages::addAttemptScreens(stage::SequenceDef& main, Package& package)
{
    const PackageInfo& info = package.info;
    const PackageId id = info.id;
    const int first = info.firstQuestionScreen();
    const int lastAttempt = info.lastAttemptScreen();

    // Shared by the whole attempt. The clock label and the time-up notice end with it: the
    // finish screen belongs to a test already over, and the score screen shows the time left.
    placeExitDialog(main, m_panel, first, lastAttempt, DialogKind::Stop, id);
    main.addControl(ControlDef::button("stopdulu", first, lastAttempt)
                        .withRole(roleCode(RoleKind::StopButton, id)));
    main.addControl(ControlDef::label("timer_txt", first, lastAttempt, "02:00:00")
                        .withRole(roleCode(RoleKind::ClockLabel, id)));
    main.addControl(ControlDef::sequence("button4", first, lastAttempt, m_panel)
                        .withRole(roleCode(RoleKind::TimeUpNotice, id)));
    main.addControl(ControlDef::button("button5", first, lastAttempt)
                        .withRole(roleCode(RoleKind::TimeUpScore, id)));

    package.stopit
        = &m_handlers.add(numbered("stopit", info.stateNumber), [](Sequence& s) { showDialog(s); });
    package.kembali = &m_handlers.add(
        numbered("kembali", info.stopDialogNumber), [](Sequence& s) { hideDialog(s); });
    package.tetaplanjutkan = &m_handlers.add(numbered("tetaplanjutkan", info.stopDialogNumber),
        [finish = info.finishScreen()](Sequence& s) { s.seekAndStop(finish); });
    package.waktuhabis = &m_handlers.add(numbered("waktuhabis", info.stateNumber),
        [score = info.scoreScreen()](Sequence& s) { s.seekAndStop(score); });

    // The answers are appended question by question and option by option, the order answerIndex
    // counts in; another order would attach buttons to the wrong handlers.
    for (int number = 1; number <= info.questionCount; ++number) {
        const int screen = info.questionScreen(number);
        for (const model::Option option : model::kOptions) {
            main.addControl(ControlDef::button(optionButtonName(number, option), screen, screen)
                                .withRole(roleCode(RoleKind::OptionButton, id, number, option)));
            package.answers.push_back(&m_handlers.add(answerHandlerName(info, number, option),
                [&package, choice = answerIndex(number, option)](
                    Sequence& s) { answer(s, package, choice); }));
        }
        if (hasPane(info, PanePage::Question, number))
            main.addControl(ControlDef::pane(std::string(questionPaneName(info)), screen, screen)
                                .withRole(roleCode(RoleKind::QuestionPane, id, number)));
        main.setEntryAction(
            screen, [&package, number](Sequence& s) { enterQuestion(s, package, number); });
    }

    // Essay numbers count on from the questions: after 40 questions the first essay is 41, and
    // with the intro at 190 it stands on screen 231. Its button adds no points, and the last essay
    // steps onto the finish screen.
    for (int essay = 0; essay < info.essayCount; ++essay) {
        const int screen = info.lastQuestionScreen() + 1 + essay;
        main.addControl(
            ControlDef::button("tombollanjut", screen, screen)
                .withRole(roleCode(RoleKind::EssayNext, id, info.questionCount + 1 + essay)));
        const auto& lanjut
            = m_handlers.add(numbered(info.essayHandlerStem, info.questionCount + 1 + essay),
                [](Sequence& s) { s.stepForward(); });
        // The captured name is itself a reference, so the action stays bound to the handler in the
        // table after this pass of the loop ends. The table must keep its handlers in place.
        main.setEntryAction(screen, [&lanjut](Sequence& s) { s.attach("tombollanjut", lanjut); });
    }
}

// Reached by stepping on from the last item or by ending the attempt in the stop dialog. Its
// button jumps to the score screen, two positions further on.
void Packages::addFinishScreen(stage::SequenceDef& main, Package& package)
{
    const PackageInfo& info = package.info;
    const int finish = info.finishScreen();
    placeExitDialog(main, m_panel, finish, finish, DialogKind::Exit, info.id);
    main.addControl(ControlDef::button("lihatskorebutton", finish, finish)
                        .withRole(roleCode(RoleKind::FinishScore, info.id)));
    const auto& lihatskor = m_handlers.add(numbered("lihatskor", info.finishScoreNumber),
        [score = info.scoreScreen()](Sequence& s) { s.seekAndStop(score); });
    const LeaveStay dialog = addLeaveStayHandlers(m_handlers, info.finishExitNumber);
    // The dialog's pair of pointers is a local and is captured by copy; the other handler lives in
    // the table and is captured by reference.
    main.setEntryAction(finish, [&lihatskor, dialog](Sequence& s) {
        s.stop();
        s.attach("lihatskorebutton", lihatskor);
        resetExitDialog(s, dialog);
    });
}

// Reached from the finish screen or straight from the time-up button, so the clock is stopped
// here, where both ways meet.
void Packages::addScoreScreen(stage::SequenceDef& main, Package& package)
{
    const PackageInfo& info = package.info;
    const PackageId id = info.id;
    const int screen = info.scoreScreen();
    main.addControl(ControlDef::label("total", screen, screen, "0")
                        .withRole(roleCode(RoleKind::ScoreLabel, id)));
    // The attempt's own label ends with its last screen, so the clock needs a second one of the
    // same name here to write the time left into.
    main.addControl(ControlDef::label("timer_txt", screen, screen, "02:00:00")
                        .withRole(roleCode(RoleKind::ClockLabel, id)));
    main.addControl(
        ControlDef::button("ulangi", screen, screen).withRole(roleCode(RoleKind::RetryButton, id)));
    main.addControl(ControlDef::sequence("responulangi", screen, screen, m_panel)
                        .withRole(roleCode(RoleKind::RetryPrompt, id)));
    main.addControl(ControlDef::button("mulaiulangi", screen, screen)
                        .withRole(roleCode(RoleKind::RetryStart, id)));
    main.addControl(ControlDef::button("kunci", screen, screen)
                        .withRole(roleCode(RoleKind::AnswerKeyButton, id)));
    placeExitDialog(main, m_panel, screen, screen, DialogKind::Exit, id);

    const auto& ulangilagi
        = m_handlers.add(numbered("ulangilagi", info.stateNumber), [](Sequence& s) {
              s.show("responulangi");
              s.show("mulaiulangi");
          });
    // The jump to question 1 leaves resetting the score and clock to that screen's entry action;
    // only the marks are blanked here. They span the first question to the answer key, so they can
    // be looked up after the jump.
    const auto& retry = m_handlers.add(std::string(info.retryHandler), [&package](Sequence& s) {
        s.seekAndStop(package.info.firstQuestionScreen());
        for (const auto& mark : package.markNames) {
            if (Sequence* sheet = s.nested(mark))
                sheet->seekAndStop(kBlankMark);
        }
    });
    const auto& answerKey = m_handlers.add(std::string(info.answerKeyHandler),
        [key = info.answerKeyScreen()](Sequence& s) { s.seekAndStop(key); });
    const LeaveStay dialog = addLeaveStayHandlers(m_handlers, info.scoreExitNumber);

    main.setEntryAction(screen, [&package, &ulangilagi, &retry, &answerKey, dialog](Sequence& s) {
        s.stop();
        // The prompt and its start button are separate controls, so they must be hidden and shown
        // together.
        s.hide("responulangi");
        s.hide("mulaiulangi");
        // The labels are placed with "0" and "02:00:00", so both are written on entry: the total
        // here, the time left by paskantek.
        s.setText("total", scoreText(package.state.skor));
        package.clock.paskantek();
        package.clock.stop();
        s.attach("ulangi", ulangilagi);
        s.attach("mulaiulangi", retry);
        s.attach("kunci", answerKey);
        resetExitDialog(s, dialog);
    });
}

} // namespace packages
