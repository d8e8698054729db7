/*
 * Fills the answer key screen edge to edge with one view, made when the pager control arrives.
 */
#include "qt/pages/answer_key_page.h"

#include "qt/widgets/answer_key_view.h"

#include <QVBoxLayout>

namespace qt::pages {

AnswerKeyPage::AnswerKeyPage(const ViewContext& context)
    : m_context(context)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

ControlView* AnswerKeyPage::createChild(const stage::Control& child, const std::string&)
{
    if (app::Face::roleOf(child).kind != model::RoleKind::Pager)
        return nullptr;
    auto* pager = new widgets::AnswerKeyView(m_context);
    // Adding it to the constructor's layout makes the page its parent, which deletes it.
    layout()->addWidget(pager);
    return pager;
}

} // namespace qt::pages
