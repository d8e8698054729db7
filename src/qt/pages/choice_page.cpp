/*
 * Offers either the two examinations or the packages of one of them, as a column of large buttons.
 * The constructor writes the heading and fills m_faces with a role, an accessible name and a face
 * text for each choice, but makes no button. createChild later looks up a control's role in
 * m_faces and makes its button, so a face's position in m_faces is also the button's rank in the
 * column.
 */
#include "qt/pages/choice_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/theme.h"
#include "qt/widgets/wording.h"

#include <QLabel>
#include <QVBoxLayout>

namespace qt::pages {

using namespace Qt::StringLiterals;
using model::RoleKind;

namespace {

    // The three values go in with one arg call, so a percent sign inside a line can't be taken for
    // the marker of a later value.
    QString big(const QString& line, const QString& below)
    {
        return u"<span style=\"font-size:x-large; font-weight:800; color:%1\">%2</span><br>%3"_s
            .arg(widgets::theme::kTealDark.name(), line, below);
    }

} // namespace

ChoicePage::ChoicePage(const ViewContext& context, std::optional<model::Exam> exam)
    : m_context(context)
    , m_frame(*this)
    , m_buttons(new QVBoxLayout)
{
    m_frame.title().setText(u"Latihan Geografi"_s);
    QString heading;
    QString text;
    if (!exam) {
        heading = u"Pilih ujian"_s;
        text = u"Ujian mana yang ingin kamu latih? Setiap paket dikerjakan dalam 2 jam, "
               "seperti ujian sebenarnya."_s;
        // createChild compares whole roles, so the fields left at their defaults must match the
        // control's role too, not just the kind and the exam.
        m_faces.push_back({ { RoleKind::ExamChoice, {}, 0, {}, model::Exam::UN },
            u"UN, Ujian Nasional"_s, big(u"UN"_s, u"Ujian Nasional"_s) });
        m_faces.push_back({ { RoleKind::ExamChoice, {}, 0, {}, model::Exam::USBN },
            u"USBN, Ujian Sekolah Berstandar Nasional"_s,
            big(u"USBN"_s, u"Ujian Sekolah Berstandar Nasional"_s) });
    } else {
        heading = widgets::wording::examName(*exam);
        text = u"Pilih paket soal."_s;
        for (const model::PackageId id : model::kPackageIds) {
            const model::PackageFacts facts = app::Face::facts(id);
            if (facts.exam != *exam)
                continue;
            const QString name = widgets::wording::packageName(facts);
            // A UN face shows just "Paket" and the edition, while the accessible name stays the
            // full package name.
            const QString line = *exam == model::Exam::UN
                ? u"Paket "_s + widgets::wording::fromUtf8(facts.edition)
                : name;
            m_faces.push_back({ { RoleKind::PackageChoice, id, 0, {}, {} }, name,
                big(line, widgets::wording::packageContents(facts) + u" · 2 jam"_s) });
        }
    }
    m_frame.column().addWidget(widgets::makeTextLabel(heading, "heading"));
    m_frame.column().addWidget(widgets::makeTextLabel(text, "muted"));
    m_buttons->setSpacing(12);
    m_frame.column().addLayout(m_buttons);
    m_frame.column().addStretch();
}

ControlView* ChoicePage::createChild(const stage::Control& child, const std::string& path)
{
    const model::ControlRole role = app::Face::roleOf(child);
    for (std::size_t rank = 0; rank < m_faces.size(); ++rank) {
        const Face& face = m_faces[rank];
        if (face.role != role)
            continue;
        auto* button = widgets::makeButton<widgets::WrappingButton>(
            m_context, path, face.accessibleName, face.text, "choice");
        widgets::insertRanked(*m_buttons, button, static_cast<int>(rank));
        return button;
    }
    // A role that no face carries gets no button here.
    return nullptr;
}

} // namespace qt::pages
