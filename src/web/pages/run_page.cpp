// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

namespace web::pages {

using namespace widgets;

namespace {

    // Both members point to string literals, so a copy costs nothing and there is nothing to free.
    struct Headings {
        const char* from;
        const char* to;
    };

    // A screen without a run is treated as the way from the title to the exams. The USBN case
    // leaves the switch for the last return, which also gives the function a result on every path.
    Headings headingsOf(std::optional<model::Run> run)
    {
        switch (run.value_or(model::Run::TitleToExams)) {
        case model::Run::TitleToExams:
            return { "Latihan Geografi", "Pilih ujian" };
        case model::Run::ExamsToUn:
            return { "Pilih ujian", "Ujian Nasional" };
        case model::Run::ExamsToUsbn:
            break;
        }
        return { "Pilih ujian", "USBN" };
    }

} // namespace

// Draws one step of the transition between two screens; each call depends only on the screen's
// step counters.
Json runPage(const ViewContext& context)
{
    // The heading it leaves fades out as the one it leads to fades in.
    const model::Screen& screen = context.screen;
    const Headings headings = headingsOf(screen.run);
    // Step 3 of 12 gives 0.25: the old heading at opacity 0.75, the new one at 0.25 and the bar a
    // quarter along. The cast avoids integer division, and a run without steps counts as finished.
    const double t = screen.steps > 0 ? double(screen.step) / screen.steps : 1;
    // Hidden from screen readers, since both headings are present at once while they cross over.
    Json made = element("div", { { "class", "page run" }, { "aria-hidden", "true" } });
    Json from
        = element("p", { { "class", "run-from" }, { "style", "opacity:" + styleNumber(1 - t) } });
    from.push_back(headings.from);
    made.push_back(std::move(from));
    Json to = element("p", { { "class", "run-to" }, { "style", "opacity:" + styleNumber(t) } });
    to.push_back(headings.to);
    made.push_back(std::move(to));
    made.push_back(
        element("div", { { "class", "run-bar" }, { "style", "--p:" + styleNumber(t) } }));
    return made;
}

} // namespace web::pages
