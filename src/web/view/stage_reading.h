#pragma once

#include "app/app.h"

#include <optional>

namespace web::view {

// The one place where the web view learns what the stage's screens and controls are: it reads
// the stage the way the headless driver does (screen numbers, control names) and answers in
// the view's own types. Everything else in the view switches on these and never on a name or
// a number.

enum class ScreenKind {
    Blank,
    Opening, // the globe drawing itself; the title screen is its last position
    Run, // the run between two screens
    ExamChoice,
    PackageChoice,
    Intro,
    Question,
    Essay,
    Finish,
    Score,
    AnswerKey,
};

enum class Run { TitleToExams, ExamsToUn, ExamsToUsbn };

struct Screen {
    ScreenKind kind = ScreenKind::Blank;
    int package = -1; // index into the catalogue, -1 outside the package blocks
    int item = 0; // question or essay number; the opening's and a run's step (1 to 10)
    Run run = Run::TitleToExams;
    packages::Exam exam = packages::Exam::UN; // which packages a package choice offers
};

enum class Role {
    Unknown,
    TitleStart,
    ExamChoice,
    PackageChoice,
    IntroStart,
    OptionButton,
    StopButton,
    ClockLabel,
    Dialog,
    DialogYes,
    DialogNo,
    TimeUpNotice,
    TimeUpScore,
    EssayNext,
    FinishScore,
    ScoreTotal,
    RetryButton,
    RetryPrompt,
    RetryStart,
    AnswerKeyButton,
    AnswerMark,
    Pane,
    Menu,
    MenuButton,
    MenuBackdrop,
    MenuExit,
    MenuClose,
    MenuPackage,
    MenuConfirmYes,
    MenuConfirmNo,
    ExitPanel,
    ExitPanelYes,
    ExitPanelNo,
    StartPanel,
    StartPanelStart,
    Pager,
    PagerBack,
    PagerNext,
    PagerPrevious,
};

struct ControlRole {
    Role role = Role::Unknown;
    int package = -1; // the package an option, choice, mark, pager or menu entry is about
    int question = 0; // an option's or a mark's question
    int option = -1; // an option's letter, 0 for A
    packages::Exam exam = packages::Exam::UN; // an examination choice
};

// Where the corner menu stands.
enum class MenuState { Closed, Opening, Open, ExitPanel, Confirm, StartPanel, Closing };

Screen screenAt(int position);
// The role of a control of the main sequence or of a sequence nested in it; `menuContext` is
// the package of the corner menu holding it (-1 for the outside variant or no menu).
ControlRole roleOf(const stage::Control& control, const stage::Sequence& owner);
// The package whose variant a corner menu is, or -1 for the outside one.
int menuContext(const stage::Control& menu);
MenuState menuState(int position);
// How far the menu's panel has grown, 0 closed to 1 open, along its animation.
double menuOpenness(int position);
// The package a confirmation or a start panel position is about, or -1.
int menuTargetAt(int position);

// The option chosen for a question of the package's answer sheet on the current screen, or
// nothing while it is blank or the sheet is not there.
std::optional<int> chosenOption(const app::App& app, int package, int question);
int answeredCount(const app::App& app, int package);
int correctCount(const app::App& app, int package);
int secondsLeft(const app::App& app, int package);
// 0 while more than 10 minutes are left, then 1, 2 and 3 from 10, 5 and 1 minute left.
int clockWarning(const app::App& app, int package);
// The page the answer key pager of the current screen shows, or 0.
int answerKeyPage(const app::App& app, int package);
// Whether the current screen (or its pager page) has a pane that shows the content.
bool hasPane(const stage::Sequence& sequence);

} // namespace web::view
