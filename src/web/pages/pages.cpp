// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

namespace web::pages {

using model::ScreenKind;

// Picks the page function by screen kind alone. The result can be null, as the intro and attempt
// pages return null when the screen has no package, so a caller has to check for it.
Json page(const ViewContext& context)
{
    switch (context.screen.kind) {
    case ScreenKind::Opening:
    case ScreenKind::Title:
        return openingPage(context);
    case ScreenKind::Run:
        return runPage(context);
    case ScreenKind::ExamChoice:
    case ScreenKind::PackageChoice:
        return choicePage(context);
    case ScreenKind::Intro:
        return introPage(context);
    case ScreenKind::Question:
    case ScreenKind::Essay:
    case ScreenKind::Finish:
        return attemptPage(context);
    case ScreenKind::Score:
        return scorePage(context);
    case ScreenKind::AnswerKey:
        return answerKeyPage(context);
    case ScreenKind::Unused:
        break;
    }
    // Reached for the Unused kind: an empty page, so the surrounding layout still has its page
    // element.
    return widgets::element("div", { { "class", "page" } });
}

} // namespace web::pages
