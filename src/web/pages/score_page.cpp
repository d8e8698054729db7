// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "content/topics.h"
#include "web/widgets/clock.h"
#include "web/widgets/dialogs.h"
#include "web/widgets/page_frame.h"
#include "web/widgets/wording.h"

namespace web::pages {

using namespace widgets;
using model::RoleKind;

namespace {

    // Sums up the attempt: score, right answers, topics to study again and the time left on the
    // clock.
    Json scoreCard(const ViewContext& context, model::PackageId package)
    {
        Json card = element("section", { { "class", "card score-card" } });
        card.push_back(textElement("p", "muted center", "Skor kamu"));
        // The number is drawn only while its label is shown on the stage. The rest of the card
        // does not wait for it.
        if (const LiveControl* score = context.controls.findOnMain(RoleKind::ScoreLabel);
            score && score->shown) {
            // The score is taken from the stage's own label and not worked out again here, so page
            // and stage show the same text.
            const std::string& text = score->control->text();
            // As an image with a label, the bare number is read out as a phrase, such as "Skor 80
            // dari 100".
            Json value = element("p",
                { { "class", "score" }, { "role", "img" },
                    { "aria-label", "Skor " + text + " dari 100" } });
            value.push_back(text);
            card.push_back(std::move(value));
        }
        card.push_back(textElement("p", "subheading center", "dari 100"));
        card.push_back(textElement("p", "center",
            "Benar " + std::to_string(context.face.sheet(package).correct) + " dari "
                + std::to_string(app::Face::facts(package).questionCount) + " soal pilihan ganda"));
        // Grows into one sentence: the first topic brings the lead-in and later ones a semicolon,
        // as in "Perlu dipelajari lagi: A (1 dari 4 benar); B (2 dari 5 benar)".
        std::string weakest;
        for (const app::TopicTally& tally : context.face.weakestTopics(package)) {
            weakest += weakest.empty() ? "Perlu dipelajari lagi: " : "; ";
            weakest += std::string(content::topicInfo(tally.topic).displayName) + " ("
                + std::to_string(tally.correct) + " dari " + std::to_string(tally.total)
                + " benar)";
        }
        // With no weak topics the string is still empty, and the paragraph is left out altogether.
        if (!weakest.empty())
            card.push_back(textElement("p", "muted center", weakest));
        Json time = element("p", { { "class", "time-row" } });
        time.push_back(textElement("span", "muted", "Sisa waktu"));
        appendIf(time, clock(context.face, package));
        card.push_back(std::move(time));
        return card;
    }

    // The question asked before a retry wipes the score and answers. It is null unless the stage
    // has the prompt and shows it.
    Json retryPrompt(const ViewContext& context)
    {
        const LiveControl* prompt = context.controls.findOnMain(RoleKind::RetryPrompt);
        if (!prompt || !prompt->shown)
            return nullptr;
        Json actions = actionRow();
        // The button asks for the focus because the prompt appears on a page already in use.
        appendIf(actions,
            button(context.controls.findOnMain(RoleKind::RetryStart), "Mulai lagi", "accent",
                Focus::Take));
        Json card = promptCard("card prompt", "Mulai lagi dari awal?",
            "Skor dan lembar jawaban ini akan dihapus, lalu waktu 2 jam dimulai lagi dari soal 1.",
            std::move(actions));
        // Index 1 of an element holds its attributes. The role is set to a group here because the
        // prompt stands in the page's column and is not a dialog laid over it.
        card[1]["role"] = "group";
        return card;
    }

} // namespace

// Score card first, then the buttons, then the retry prompt, which thus opens below the button
// that calls it up.
Json scorePage(const ViewContext& context)
{
    // Both the card and the title need the package.
    if (!context.screen.package)
        return nullptr;
    const model::PackageId package = *context.screen.package;
    PageFrame frame;
    frame.column.push_back(scoreCard(context, package));
    Json buttons = element("div", { { "class", "stack" } });
    appendIf(buttons,
        boldButton(context.controls.findOnMain(RoleKind::AnswerKeyButton), "Kunci jawaban", ""));
    appendIf(
        buttons, boldButton(context.controls.findOnMain(RoleKind::RetryButton), "Ulangi", "quiet"));
    frame.column.push_back(std::move(buttons));
    appendIf(frame.column, retryPrompt(context));
    return frame.page(
        "Hasil · " + wording::packageName(app::Face::facts(package)), scrollKeyOf(context.screen));
}

} // namespace web::pages
