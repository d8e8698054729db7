#pragma once

#include "model/ids.h"

#include <optional>

namespace model {

// What a position of the main sequence shows.
enum class ScreenKind {
    Unused, // a position no road leads to
    Opening, // the opening animation before the title
    Title,
    Run, // the short animation between two choice screens
    ExamChoice,
    PackageChoice,
    Intro,
    Question,
    Essay,
    Finish,
    Score,
    AnswerKey,
};

// The runs between the title and the choice screens.
enum class Run { TitleToExams, ExamsToUn, ExamsToUsbn };

// One screen of the main sequence as a view needs it. Package screens carry their package;
// question and essay screens their item number (essays count on from the last question).
struct Screen {
    ScreenKind kind = ScreenKind::Unused;
    std::optional<PackageId> package {};
    std::optional<Exam> exam {}; // on package choice screens
    std::optional<Run> run {}; // on run screens
    int item = 0; // question or essay number
    int step = 0; // how far an opening or a run has come, 1 … steps
    int steps = 0;

    bool operator==(const Screen&) const = default;
    // The question, essay and finish screens of an attempt.
    bool isAttempt() const
    {
        return kind == ScreenKind::Question || kind == ScreenKind::Essay
            || kind == ScreenKind::Finish;
    }
};

} // namespace model
