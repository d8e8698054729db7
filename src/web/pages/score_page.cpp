// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/buttons.h"
#include "web/widgets/clock.h"
#include "web/widgets/page_frame.h"
#include "web/widgets/prompts.h"

namespace web::pages {

using namespace widgets;

namespace {

    Json scoreCard(const scene::ScoreScreen& score)
    {
        Json card = element("section", { { "class", "card score-card" } });
        card.push_back(textElement("p", "muted center", score.caption));
        if (score.score) {
            Json value = element("p",
                { { "class", "score" }, { "role", "img" }, { "aria-label", score.scoreName } });
            value.push_back(*score.score);
            card.push_back(std::move(value));
        }
        card.push_back(textElement("p", "subheading center", score.outOf));
        card.push_back(textElement("p", "center", score.correct));
        card.push_back(textElement("p", "center breakdown", score.breakdown));
        if (!score.weakest.empty())
            card.push_back(textElement("p", "muted center", score.weakest));
        Json time = element("p", { { "class", "time-row" } });
        time.push_back(textElement("span", "muted", score.timeCaption));
        if (score.clock)
            time.push_back(clock(*score.clock));
        card.push_back(std::move(time));
        return card;
    }

} // namespace

Json page(const scene::Scene& scene, const scene::ScoreScreen& score)
{
    PageFrame frame;
    frame.column.push_back(scoreCard(score));
    Json buttons = element("div", { { "class", "stack" } });
    for (const scene::Button& each : score.buttons)
        buttons.push_back(button(each));
    frame.column.push_back(std::move(buttons));
    // The retry prompt opens in the footer, always in reach, and the body starts again at its
    // top: the score it asks to wipe stays in view beside it.
    if (score.retry)
        frame.footer.push_back(promptCard(*score.retry, "card prompt", "group"));
    return frame.page(scene, scrollKeyOf(scene.screen) + (score.retry ? "/retry" : ""));
}

} // namespace web::pages
