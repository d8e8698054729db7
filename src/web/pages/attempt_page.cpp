// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/clock.h"
#include "web/widgets/content.h"
#include "web/widgets/page_frame.h"
#include "web/widgets/wording.h"

namespace web::pages {

using namespace widgets;
using model::RoleKind;

namespace {

    // The answer just given, said once on the next screen: "Soal 4: D tercatat".
    Json recordedAnswer(const ViewContext& context, model::PackageId package)
    {
        // The question count is needed twice below: to recognise the first essay and to name the
        // last question before it.
        const model::PackageFacts facts = app::Face::facts(package);
        const model::Screen& screen = context.screen;
        // Essays carry on the numbering of the questions, so the screen before the first essay is
        // the last question. With 40 questions, question 5 looks back to 4, essay item 41 looks
        // back to 40, and item 42 gives 0. Question 1 gives 0 as well.
        const int previous = screen.kind == model::ScreenKind::Question ? screen.item - 1
            : screen.kind == model::ScreenKind::Essay && screen.item == facts.questionCount + 1
            ? facts.questionCount
            : 0;
        // Zero means there is no question to look back to, so the face is asked only for numbers
        // from 1 up.
        const auto recorded
            = previous > 0 ? context.face.chosenOption(package, previous) : std::nullopt;
        // A question left without an answer ends here too, so the note appears only when an option
        // was really stored.
        if (!recorded)
            return nullptr;
        Json made = element("span", { { "class", "recorded" }, { "role", "status" } });
        made.push_back("Soal " + std::to_string(previous) + ": " + wording::optionLetter(*recorded)
            + " tercatat");
        return made;
    }

    // Question and essay screens share this row, so the first essay can still confirm the last
    // multiple-choice answer beside its own title.
    Json heading(const ViewContext& context, model::PackageId package, std::string text)
    {
        Json row = element("div", { { "class", "heading-row" } });
        row.push_back(textElement("h2", "subheading", std::move(text)));
        appendIf(row, recordedAnswer(context, package));
        return row;
    }

    // "Waktu tinggal 10 menit lagi." once the clock nears time-up, read out as it appears.
    Json timeWarning(const ViewContext& context, model::PackageId package)
    {
        // Stays null when the clock has nothing to warn of, which the test after the switch relies
        // on.
        const char* text = nullptr;
        switch (context.face.clockWarning(package)) {
        case model::ClockWarning::TenMinutes:
            text = "Waktu tinggal 10 menit lagi.";
            break;
        case model::ClockWarning::FiveMinutes:
            text = "Waktu tinggal 5 menit lagi.";
            break;
        case model::ClockWarning::OneMinute:
            text = "Waktu tinggal 1 menit lagi!";
            break;
        case model::ClockWarning::None:
            break;
        }
        // The finish screen drops the warning even if the clock still reports one, since the test
        // is over by then.
        if (!text || context.screen.kind == model::ScreenKind::Finish)
            return nullptr;
        Json made = element("p",
            { { "class", "time-warning" }, { "role", "alert" },
                { "aria-label", "Peringatan waktu" } });
        made.push_back(text);
        return made;
    }

    // One button for each live option control of this question. The outer loop runs over the
    // options, so the buttons follow the order of kOptions and not the order in which the controls
    // were found.
    Json options(const ViewContext& context, model::PackageId package, int number)
    {
        const content::Question& question = context.face.question(package, number);
        Json list = element("div", { { "class", "options" } });
        for (const model::Option option : model::kOptions) {
            for (const LiveControl* live : context.controls.all(RoleKind::OptionButton)) {
                // Both the letter and the question number must match, which keeps a control of
                // another question from being drawn with this question's text.
                if (live->role.option != option || live->role.number != number)
                    continue;
                const std::string letter = wording::optionLetter(option);
                Json face = element("span", { { "class", "option-face" } });
                face.push_back(textElement("span", "badge", letter));
                // The option's text goes in as markup, unlike the letter above it, which is plain
                // text.
                face.push_back(
                    htmlElement("span", "option-text", question.options[model::indexOf(option)]));
                appendIf(list,
                    button(live, "Soal " + std::to_string(number) + ", jawaban " + letter,
                        std::move(face), "option"));
            }
        }
        return list;
    }

    // Expects a Question screen, where the item is the question's own number; attemptPage() checks
    // the kind before it calls this.
    void question(const ViewContext& context, model::PackageId package, PageFrame& frame)
    {
        const int number = context.screen.item;
        frame.column.push_back(heading(context, package,
            "Soal " + std::to_string(number) + " dari "
                + std::to_string(app::Face::facts(package).questionCount)));
        // Built once and moved into exactly one of the two branches below, either inside the pane
        // or straight into the column.
        Json content = questionContent(context.face.question(package, number));
        // A question with a pane shows its content there.
        if (const LiveControl* live = context.controls.findOnMain(RoleKind::QuestionPane))
            frame.column.push_back(pane(*live, std::move(content)));
        else
            frame.column.push_back(std::move(content));
        frame.column.push_back(options(context, package, number));
    }

    // The face is asked for the essay by the running item number, while the heading counts essays
    // from 1: with 40 questions, item 42 is shown as "Uraian 2".
    void essay(const ViewContext& context, model::PackageId package, PageFrame& frame)
    {
        const content::Essay& essay = context.face.essay(package, context.screen.item);
        const model::PackageFacts facts = app::Face::facts(package);
        frame.column.push_back(heading(context, package,
            "Uraian " + std::to_string(context.screen.item - facts.questionCount) + " dari "
                + std::to_string(facts.essayCount)));
        frame.column.push_back(essayContent(essay));
        // The button goes into the footer and not the column. Question screens leave the footer
        // empty, as their option buttons do the work.
        appendIf(frame.footer,
            boldButton(context.controls.findOnMain(RoleKind::EssayNext), "Lanjut", "accent"));
    }

    // Closes the attempt with the number of questions answered. It says nothing of how many were
    // right; that is left to the score page.
    void finish(const ViewContext& context, model::PackageId package, PageFrame& frame)
    {
        frame.column.push_back(textElement("h2", "heading", "Tes selesai"));
        frame.column.push_back(textElement("p", "",
            "Kamu menjawab " + std::to_string(context.face.sheet(package).answered) + " dari "
                + std::to_string(app::Face::facts(package).questionCount)
                + " soal pilihan ganda."));
        frame.column.push_back(textElement(
            "p", "muted", "Lihat skormu, lalu pelajari kunci jawaban dan pembahasannya."));
        appendIf(frame.column,
            boldButton(context.controls.findOnMain(RoleKind::FinishScore), "Lihat skor", "accent"));
    }

} // namespace

// Question, essay and finish screens share one frame, with the clock and the stop button in the
// bar. The column is filled from top to bottom, so the order of the calls is the order on the
// page.
Json attemptPage(const ViewContext& context)
{
    // Everything below needs a package. A null page is turned into an empty one by scene() in the
    // view.
    if (!context.screen.package)
        return nullptr;
    const model::PackageId package = *context.screen.package;
    PageFrame frame;
    appendIf(frame.barEnd, clock(context.face, package));
    appendIf(
        frame.barEnd, button(context.controls.findOnMain(RoleKind::StopButton), "Berhenti", "bar"));
    // Placed before the screen's own content so that the warning stands above the heading.
    appendIf(frame.column, timeWarning(context, package));
    if (context.screen.kind == model::ScreenKind::Question)
        question(context, package, frame);
    else if (context.screen.kind == model::ScreenKind::Essay)
        essay(context, package, frame);
    else
        finish(context, package, frame);
    return frame.page(wording::packageName(app::Face::facts(package)), scrollKeyOf(context.screen));
}

} // namespace web::pages
