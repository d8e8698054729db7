#include "qt/widgets/pane_view.h"

#include "qt/widgets/content_view.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

PaneView::PaneView(const ViewContext& context)
    : m_context(context)
{
    setProperty("role", u"pane"_s);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::NoFocus);
}

void PaneView::sync(const stage::Control& control)
{
    if (control.timesApplied() == m_applied)
        return;
    m_applied = control.timesApplied();
    const stage::PaneSettings& settings = control.paneSettings();
    m_heightPercent = settings.heightPercent;
    setVerticalScrollBarPolicy(
        settings.scrollbarAlwaysOn ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    const model::ControlRole role = app::Face::roleOf(control);
    const stage::Control* pager = m_context.face.mainControl(model::RoleKind::Pager);
    const int shown = role.kind == model::RoleKind::ReviewPane && pager
        ? app::Face::pagerPage(*pager)
        : role.number;
    if (shown != m_page || !widget()) {
        m_page = shown;
        auto* page = new QWidget;
        page->setObjectName(u"paneContent"_s);
        page->setAttribute(Qt::WA_StyledBackground);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(12, 10, 12, 10);
        if (QWidget* content = makeContent(role, shown))
            layout->addWidget(content);
        layout->addStretch();
        setWidget(page);
    }
    fitWindowHeight(window()->height());
    verticalScrollBar()->setValue(0);
}

QWidget* PaneView::makeContent(const model::ControlRole& role, int page) const
{
    if (!role.package || page < 1)
        return nullptr;
    if (role.kind == model::RoleKind::QuestionPane)
        return makeQuestionContent(m_context.face.question(*role.package, page));
    return makeReviewContent(m_context.face, *role.package, page);
}

void PaneView::windowResized(const QSize& size)
{
    fitWindowHeight(size.height());
}

void PaneView::fitWindowHeight(int windowHeight)
{
    const int height = windowHeight * m_heightPercent / 100;
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}

} // namespace qt::widgets
