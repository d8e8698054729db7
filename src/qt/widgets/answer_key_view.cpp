/*
 * Shows the scene's current answer key page and rebuilds its content when the page number changes.
 * The stage makes the buttons and the pane through createChild(), while sync() reads the page from
 * the scene and hands a new one to showPage(). Both paths end in markEnds(), so the look of the
 * turn buttons is right whichever comes first.
 */
#include "qt/widgets/answer_key_view.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/pane_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/strings.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

namespace {

    // Sits between the previous button's rank 0 and the next button's rank 2 in the footer.
    constexpr int kIndicatorRank = 1;

    // Null while the scene's body is another kind of screen; callers must test for it.
    const scene::AnswerKeyScreen* answerKeyOf(const scene::Scene& scene)
    {
        return std::get_if<scene::AnswerKeyScreen>(&scene.body);
    }

} // namespace

AnswerKeyView::AnswerKeyView(const ViewContext& context)
    : m_context(context)
    , m_frame(*this)
    , m_indicator(new QLabel)
    , m_slot(new QVBoxLayout)
{
    if (context.scene.header)
        m_frame.title().setText(toQString(context.scene.header->title));
    m_indicator->setAlignment(Qt::AlignCenter);
    m_indicator->setProperty("role", u"muted"_s);
    insertRanked(m_frame.footer(), m_indicator, kIndicatorRank);
    m_frame.updateFooter();
    m_frame.column().addLayout(m_slot);
    m_frame.column().addStretch();
}

void AnswerKeyView::sync(const stage::Control&)
{
    const scene::AnswerKeyScreen* page = answerKeyOf(m_context.scene);
    if (page && page->page != m_page)
        showPage(*page);
}

void AnswerKeyView::showPage(const scene::AnswerKeyScreen& page)
{
    m_page = page.page;
    m_indicator->setText(toQString(page.indicator));
    m_indicator->setAccessibleName(toQString(page.indicatorName));
    // The old content is hidden at once because deleteLater() waits for the event loop, and both
    // would show until then. The QPointer turns null by itself after the deletion, so a page with
    // a pane leaves nothing to clear.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    // A page with a pane shows its content there; the pane's view builds it.
    if (!page.pane) {
        m_content = makeReviewContent(page);
        m_slot->addWidget(m_content);
    }
    // A new page starts at its top, however far the last one was scrolled.
    m_frame.body().verticalScrollBar()->setValue(0);
    markEnds();
}

void AnswerKeyView::markEnds()
{
    const scene::AnswerKeyScreen* page = answerKeyOf(m_context.scene);
    if (!page)
        return;
    // Either button may not be made yet, and the page may lack either turn.
    if (m_previous && page->previous)
        setRoleIfChanged(*m_previous, "ended", page->previous->ended);
    if (m_next && page->next)
        setRoleIfChanged(*m_next, "ended", page->next->ended);
}

ControlView* AnswerKeyView::createChild(const stage::Control& child, const std::string& path)
{
    const model::RoleKind role = app::Face::roleOf(child).kind;
    const scene::Button button = scene::button(m_context.face, child, path);
    if (role == model::RoleKind::PagerBack) {
        ActionView* view = makeActionButton(m_context, button);
        m_frame.barEnd().addWidget(view);
        return view;
    }
    if (role == model::RoleKind::PagerPrevious || role == model::RoleKind::PagerNext) {
        const bool back = role == model::RoleKind::PagerPrevious;
        ActionView* view = makeActionButton(m_context, button);
        insertRanked(m_frame.footer(), view, back ? 0 : 2, 1);
        (back ? m_previous : m_next) = view;
        markEnds();
        m_frame.updateFooter();
        return view;
    }
    if (role == model::RoleKind::ReviewPane) {
        auto* pane = new PaneView(m_context);
        // Put at the top of the slot, whatever it already holds.
        m_slot->insertWidget(0, pane);
        return pane;
    }
    // Other roles get no view from the pager.
    return nullptr;
}

} // namespace qt::widgets
