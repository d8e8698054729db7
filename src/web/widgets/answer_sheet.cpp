// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/answer_sheet.h"

#include "web/widgets/wording.h"

namespace web::widgets {

namespace {

    // The question the sheet marks as current: the one on screen, or the answer key's page.
    int currentQuestion(const ViewContext& context, model::PackageId package)
    {
        if (context.screen.kind == model::ScreenKind::Question)
            return context.screen.item;
        if (const stage::Control* pager = context.face.mainControl(model::RoleKind::Pager)) {
            const int page = app::Face::pagerPage(*pager);
            // Pages past the question count are essays, which have no cell on the sheet, so they
            // give 0 for no current question.
            return page <= app::Face::facts(package).questionCount ? page : 0;
        }
        return 0;
    }

} // namespace

Json answerSheet(const ViewContext& context)
{
    const auto marks = context.controls.all(model::RoleKind::AnswerMark);
    // The first mark's package is used for the whole sheet, so the live marks are taken to belong
    // to one package. This test also has to come before the two dereferences below.
    if (marks.empty() || !marks.front()->role.package)
        return nullptr;
    const model::PackageId package = *marks.front()->role.package;
    const int current = currentQuestion(context, package);
    Json sheet = element("section", { { "class", "sheet" }, { "aria-label", "Lembar jawaban" } });
    sheet.push_back(textElement("h2", "sheet-title", "Lembar jawaban"));
    Json cells = element("ol", { { "class", "cells" } });
    for (const LiveControl* mark : marks) {
        const int number = mark->role.number;
        const auto chosen = context.face.chosenOption(package, number);
        // The letter stays empty for a blank question, and it is read below only where an option
        // was chosen.
        const std::string letter = chosen ? wording::optionLetter(*chosen) : std::string();
        std::string cls = chosen ? "cell answered" : "cell";
        Json attributes { { "aria-label",
            "Soal " + std::to_string(number)
                + (chosen ? ", jawaban " + letter : ", belum dijawab") } };
        // When the answer key is open, this is the page being read, so the sheet follows the
        // pager.
        if (number == current) {
            cls += " current";
            attributes["aria-current"] = "step";
        }
        // The class is set only now, because "current" may have been added to it after the other
        // attributes were made.
        attributes["class"] = cls;
        Json cell = element("li", std::move(attributes));
        cell.push_back(textElement("span", "cell-number", std::to_string(number)));
        if (chosen)
            cell.push_back(textElement("b", "", letter));
        cells.push_back(std::move(cell));
    }
    sheet.push_back(std::move(cells));
    return sheet;
}

} // namespace web::widgets
