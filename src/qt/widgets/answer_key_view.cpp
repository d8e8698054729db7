/*
 * Shows one page of the answer key at a time, following the stage's pager. sync() compares the
 * pager's page with the one on show and rebuilds only when they differ, while createChild() makes
 * the buttons and panes for the pager's controls. Content comes either from here or from a pane,
 * and both go into the same slot.
 */
#include "qt/widgets/answer_key_view.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/pane_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/wording.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qt::widgets {

using namespace Qt::StringLiterals;

namespace {
    // Between the 0 of the previous button and the 2 of the next one.
    constexpr int kIndicatorRank = 1;
}

AnswerKeyView::AnswerKeyView(const ViewContext& context, model::PackageId package)
    : m_context(context)
    , m_package(package)
    , m_frame(*this)
    , m_indicator(new QLabel)
    , m_slot(new QVBoxLayout)
{
    m_frame.title().setText(
        u"Kunci jawaban · "_s + wording::packageName(app::Face::facts(package)));
    m_indicator->setAlignment(Qt::AlignCenter);
    m_indicator->setProperty("role", u"muted"_s);
    insertRanked(m_frame.footer(), m_indicator, kIndicatorRank);
    m_frame.updateFooter();
    // The slot comes before the stretch, so a short page stays at the top.
    m_frame.column().addLayout(m_slot);
    m_frame.column().addStretch();
}

void AnswerKeyView::sync(const stage::Control& control)
{
    // m_page starts at 0, so the first sync on page 1 already counts as a change and builds the
    // content.
    if (app::Face::pagerPage(control) != m_page)
        showPage(control);
}

void AnswerKeyView::showPage(const stage::Control& pager)
{
    m_page = app::Face::pagerPage(pager);
    m_indicator->setText(u"%1 / %2"_s.arg(m_page).arg(app::Face::facts(m_package).itemCount()));
    if (m_content) {
        // deleteLater() waits for the event loop, so without the hide the old content would stay
        // visible beside the new for a moment. The QPointer clears itself once the widget is gone.
        m_content->hide();
        m_content->deleteLater();
    }
    // A page with a pane shows its content there; the pane's view builds it.
    const auto& controls = pager.sequence()->controls();
    const bool hasPane = std::any_of(controls.begin(), controls.end(), [](const auto& control) {
        return app::Face::roleOf(*control).kind == model::RoleKind::ReviewPane;
    });
    if (!hasPane) {
        m_content = makeReviewContent(m_context.face, m_package, m_page);
        m_slot->addWidget(m_content);
    }
    // Otherwise a new page would open at the scroll position of the one before.
    m_frame.body().verticalScrollBar()->setValue(0);
    markEnds();
}

void AnswerKeyView::markEnds()
{
    // Either button may not exist yet, as createChild() makes them one by one. With 55 items, page
    // 1 marks the previous button and page 55 the next.
    if (m_previous)
        setRoleIfChanged(*m_previous, "ended", m_page <= 1);
    if (m_next)
        setRoleIfChanged(*m_next, "ended", m_page >= app::Face::facts(m_package).itemCount());
}

ControlView* AnswerKeyView::createChild(const stage::Control& child, const std::string& path)
{
    const model::RoleKind role = app::Face::roleOf(child).kind;
    if (role == model::RoleKind::PagerBack) {
        auto* button = makeButton<WrappingButton>(
            m_context, path, u"Kembali ke skor"_s, u"Kembali ke skor"_s, "bar");
        m_frame.barEnd().addWidget(button);
        return button;
    }
    if (role == model::RoleKind::PagerPrevious || role == model::RoleKind::PagerNext) {
        const bool back = role == model::RoleKind::PagerPrevious;
        const QString text = back ? u"Sebelumnya"_s : u"Selanjutnya"_s;
        auto* button = makeButton<WrappingButton>(m_context, path, text, text, back ? "quiet" : "");
        insertRanked(m_frame.footer(), button, back ? 0 : 2, 1);
        (back ? m_previous : m_next) = button;
        // showPage() may have run before this button existed, so its end state is set now.
        markEnds();
        m_frame.updateFooter();
        return button;
    }
    if (role == model::RoleKind::ReviewPane) {
        auto* pane = new PaneView(m_context);
        // Index 0 puts the pane ahead of old content still waiting in the slot for deletion.
        m_slot->insertWidget(0, pane);
        return pane;
    }
    return nullptr;
}

} // namespace qt::widgets
