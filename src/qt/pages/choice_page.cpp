/*
 * Shows a choice as a heading, a lead and a column of buttons. The constructor draws the texts
 * once from the scene and leaves an empty layout for the buttons. createChild then adds a button
 * for each choice control, and syncPage puts the buttons in the scene's order.
 */
#include "qt/pages/choice_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/strings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qt::pages {

ChoicePage::ChoicePage(const ViewContext& context)
    : m_context(context)
    , m_frame(*this)
    , m_buttons(new QVBoxLayout)
{
    if (context.scene.header)
        m_frame.title().setText(widgets::toQString(context.scene.header->title));
    // The choices stand together in the middle of a tall window.
    m_frame.column().addStretch();
    // Any other kind of body leaves the texts out, but the button layout below is still placed, so
    // createChild has somewhere to put its buttons.
    if (const auto* choice = std::get_if<scene::ChoiceScreen>(&context.scene.body)) {
        m_frame.column().addWidget(widgets::makePlainLabel(choice->heading, "heading"));
        m_frame.column().addWidget(widgets::makePlainLabel(choice->lead, "muted"));
    }
    m_buttons->setSpacing(12);
    // In the middle of the column, as wide as the choices grow.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addLayout(m_buttons, 100);
    row->addStretch(1);
    m_frame.column().addLayout(row);
    m_frame.column().addStretch();
}

void ChoicePage::syncPage()
{
    if (const auto* choice = std::get_if<scene::ChoiceScreen>(&m_context.scene.body))
        widgets::followOrder(*m_buttons, choice->choices);
}

ControlView* ChoicePage::createChild(const stage::Control& child, const std::string& path)
{
    const model::RoleKind role = app::Face::roleOf(child).kind;
    if (role != model::RoleKind::ExamChoice && role != model::RoleKind::PackageChoice)
        return nullptr;
    widgets::ActionView* button
        = widgets::makeActionButton(m_context, scene::button(m_context.face, child, path));
    button->setMostCharacters(widgets::kChoiceCharacters);
    // Appended in the order of creation; the scene's order comes with the next syncPage.
    m_buttons->addWidget(button);
    return button;
}

} // namespace qt::pages
