/*
 * Puts a question's stem and picture, or an answer key page, into a scroll area that either
 * scrolls or grows to its content. sync and showQuestionAhead both record the number shown in
 * m_page and pass new content to setContent, so content made ahead is kept when the control for
 * that number arrives. Both then call fit, as do a change of flow and an Inline resize. fit sets
 * scroll bar, size policy and height together, and for a new Inline height has the enclosing
 * scroll area measure again.
 */
#include "qt/widgets/pane_view.h"

#include "qt/widgets/content_view.h"
#include "qt/widgets/strings.h"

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
    // m_applied starts at -1, so a first count of 0 still gets through. A repeated count leaves
    // the scroll position alone.
    if (control.timesApplied() == m_applied)
        return;
    m_applied = control.timesApplied();
    m_scrollbarAlwaysOn = control.paneSettings().scrollbarAlwaysOn;
    const scene::Body& body = m_context.scene.body;
    const std::optional<scene::Pane>* pane = nullptr;
    if (const auto* question = std::get_if<scene::QuestionScreen>(&body)) {
        pane = &question->pane;
        // `!widget()` makes the first content even for number 0, which m_page's starting value
        // would match.
        if (question->number != m_page || !widget()) {
            m_page = question->number;
            setContent(makeQuestionContent(question->stem, question->picture));
        }
    } else if (const auto* key = std::get_if<scene::AnswerKeyScreen>(&body)) {
        pane = &key->pane;
        if (key->page != m_page || !widget()) {
            m_page = key->page;
            setContent(makeReviewContent(*key));
        }
    }
    if (pane && *pane && accessibleName() != toQString((*pane)->name))
        setAccessibleName(toQString((*pane)->name));
    fit();
    verticalScrollBar()->setValue(0);
}

// Leaves m_applied untouched, so the next sync still takes its settings but finds this number in
// m_page and builds nothing again.
void PaneView::showQuestionAhead(const scene::QuestionScreen& question)
{
    m_page = question.number;
    setContent(makeQuestionContent(question.stem, question.picture));
    fit();
}

void PaneView::setContent(QWidget* content)
{
    auto* page = new QWidget;
    page->setObjectName(u"paneContent"_s);
    page->setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(12, 10, 12, 10);
    if (content)
        layout->addWidget(content);
    layout->addStretch();
    // The scroll area owns the page and deletes the one it held before, so keep no pointers into
    // old content.
    setWidget(page);
}

void PaneView::setFlow(Flow flow)
{
    if (flow == m_flow)
        return;
    m_flow = flow;
    fit();
}

void PaneView::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    if (m_flow == Flow::Inline)
        fit();
}

void PaneView::fit()
{
    if (m_flow == Flow::Fill) {
        setVerticalScrollBarPolicy(
            m_scrollbarAlwaysOn ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        setMinimumHeight(fontMetrics().height() * 8);
        // Lifts the fixed height that an earlier Inline fit may have left.
        setMaximumHeight(QWIDGETSIZE_MAX);
        return;
    }
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // A content height of 300 with a frame of 1 gives 302. With no content height to go by, the
    // pane keeps the height it has.
    const int content = widget() ? widget()->heightForWidth(viewport()->width()) : 0;
    const int height = content + 2 * frameWidth();
    if (content <= 0 || (minimumHeight() == height && maximumHeight() == height))
        return;
    setFixedHeight(height);
    // The layouts up to the page's scroll area keep the old height in their caches otherwise,
    // and the scroll area measures its content before that content's layout has caught up.
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (up->layout())
            up->layout()->invalidate();
        auto* page = qobject_cast<QScrollArea*>(up);
        if (page && page->widget() && page->widget()->layout()) {
            // Queued: this may run inside the scroll area's own measuring.
            QMetaObject::invokeMethod(
                page,
                [page] {
                    // Checked again because the page's widget may have changed before the queued
                    // call runs. With `page` as context, the call is dropped if the page is
                    // destroyed first.
                    if (page->widget() && page->widget()->layout())
                        page->widget()->layout()->activate();
                    page->setWidgetResizable(true); // measures again
                },
                Qt::QueuedConnection);
            break;
        }
    }
}

} // namespace qt::widgets
