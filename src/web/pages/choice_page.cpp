// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/page_frame.h"
#include "web/widgets/wording.h"

namespace web::pages {

using namespace widgets;
using model::RoleKind;

namespace {

    // The two-line face shared by exam and package buttons: a short name above, a longer
    // description below.
    Json choiceFace(const std::string& line, const std::string& below)
    {
        Json face = element("span", { { "class", "choice-face" } });
        face.push_back(textElement("span", "choice-line", line));
        face.push_back(textElement("span", "choice-below", below));
        return face;
    }

    // Shows UN before USBN whatever order the controls come in. An exam without a matching control
    // gets no button.
    Json examChoices(const ViewContext& context)
    {
        Json list = element("div", { { "class", "choices" } });
        for (const model::Exam exam : { model::Exam::UN, model::Exam::USBN }) {
            // The short form heads the button and the full name stands below it; the button's
            // label joins both.
            const std::string line = exam == model::Exam::UN ? "UN" : "USBN";
            const std::string name = wording::examName(exam);
            for (const LiveControl* choice : context.controls.all(RoleKind::ExamChoice)) {
                if (choice->role.exam == exam)
                    appendIf(
                        list, button(choice, line + ", " + name, choiceFace(line, name), "choice"));
            }
        }
        return list;
    }

    // Goes through the packages in the order of kPackageIds and keeps those of the chosen exam, so
    // a package added to that list appears here by its facts alone.
    Json packageChoices(const ViewContext& context, model::Exam exam)
    {
        Json list = element("div", { { "class", "choices" } });
        for (const model::PackageId id : model::kPackageIds) {
            const model::PackageFacts facts = app::Face::facts(id);
            if (facts.exam != exam)
                continue;
            const std::string name = wording::packageName(facts);
            // UN packages are told apart by edition, and the page heading already names the exam,
            // so "Paket" and the edition are enough. For the other exam the whole package name is
            // the line. The button's label is the full name in both cases.
            const std::string line
                = exam == model::Exam::UN ? "Paket " + std::string(facts.edition) : name;
            // Each package has its own control, so it is looked up by the package id as well as
            // the role.
            appendIf(list,
                button(context.controls.find(RoleKind::PackageChoice, id), name,
                    choiceFace(line, wording::packageContents(facts) + " · 2 jam"), "choice"));
        }
        return list;
    }

} // namespace

// Serves both choice screens. Whether the screen carries an exam decides between them, not the
// screen's kind: with an exam it lists that exam's packages, without one it lists the exams.
Json choicePage(const ViewContext& context)
{
    PageFrame frame;
    if (const auto exam = context.screen.exam) {
        frame.column.push_back(textElement("h2", "heading", wording::examName(*exam)));
        frame.column.push_back(textElement("p", "muted", "Pilih paket soal."));
        frame.column.push_back(packageChoices(context, *exam));
    } else {
        frame.column.push_back(textElement("h2", "heading", "Pilih ujian"));
        frame.column.push_back(textElement("p", "muted",
            "Ujian mana yang ingin kamu latih? Setiap paket dikerjakan dalam 2 jam, seperti ujian "
            "sebenarnya."));
        frame.column.push_back(examChoices(context));
    }
    return frame.page("Latihan Geografi", scrollKeyOf(context.screen));
}

} // namespace web::pages
