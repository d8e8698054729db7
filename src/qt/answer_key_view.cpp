/*
 * Displays the answer key of one package, a page at a time, following the position of a pager
 * sequence. `sync` compares that position with the page last shown and has `showPage` rebuild the
 * content when they differ, while `createChild` supplies the navigation buttons and the pane.
 */
#include "qt/answer_key_view.h"

#include "app/app.h"
#include "qt/buttons.h"
#include "qt/content_view.h"
#include "qt/pane_view.h"
#include "qt/prompt_view.h"
#include "qt/reading.h"
#include "qt/wording.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace window {

using namespace Qt::StringLiterals;

namespace {
    // Ranks order the footer: the back button has 0, this indicator 1 and the forward button 2, so
    // the indicator sits between them whichever is created first.
    constexpr int kIndicatorRank = 1;
}

AnswerKeyView::AnswerKeyView(const ViewContext& context, int package)
    : m_context(context)
    , m_package(package)
    , m_frame(*this)
    , m_indicator(new QLabel)
    , m_slot(new QVBoxLayout)
{
    const auto& info = context.app.packages().info(package);
    m_frame.title().setText(u"Kunci jawaban · "_s + wording::packageName(info));
    m_indicator->setAlignment(Qt::AlignCenter);
    m_indicator->setProperty("role", u"muted"_s);
    insertRanked(m_frame.footer(), m_indicator, kIndicatorRank);
    m_frame.updateFooter();
    m_frame.column().addLayout(m_slot);
    m_frame.column().addStretch();
}

void AnswerKeyView::sync(const stage::Control& control)
{
    // Skipping an unchanged page avoids rebuilding the content and losing the reader's scroll
    // position on every sync.
    if (const stage::Sequence* pager = control.sequence(); pager && pager->position() != m_page)
        showPage(*pager);
}

void AnswerKeyView::showPage(const stage::Sequence& pager)
{
    m_page = pager.position();
    const auto& info = m_context.app.packages().info(m_package);
    m_indicator->setText(u"%1 / %2"_s.arg(m_page).arg(info.itemCount()));
    // deleteLater waits for the event loop, so the old content is hidden at once to keep it from
    // showing beside the new.
    if (m_content) {
        m_content->hide();
        m_content->deleteLater();
    }
    // A page with a pane shows its content there; the pane's view builds it.
    if (!pager.control("pane")) {
        // Pages past the last question are essays, which have no option to mark, so they pass -1.
        const int chosen = m_page <= info.questionCount
            ? markedOption(m_context.app.stage().main(), info, m_page)
            : -1;
        m_content
            = makeReviewContent(info, m_context.app.packages().items(m_package), m_page, chosen);
        m_slot->addWidget(m_content);
    }
    // A new page starts at the top, wherever the previous one was scrolled to.
    m_frame.body().verticalScrollBar()->setValue(0);
}

ControlView* AnswerKeyView::createChild(const stage::Control& child, const std::string& path)
{
    const std::string& name = child.name();
    if (name == "kembali") {
        auto* button = makeButton<WrappingButton>(
            m_context, path, u"Kembali ke skor"_s, u"Kembali ke skor"_s, "bar");
        m_frame.barEnd().addWidget(button);
        return button;
    }
    if (name == "sebelumnya" || name == "selanjutnya") {
        const bool back = name == "sebelumnya";
        const QString text = back ? u"Sebelumnya"_s : u"Selanjutnya"_s;
        auto* button = makeButton<WrappingButton>(m_context, path, text, text, back ? "quiet" : "");
        insertRanked(m_frame.footer(), button, back ? 0 : 2, 1);
        m_frame.updateFooter();
        return button;
    }
    if (name == "pane") {
        auto* pane = new PaneView(m_context);
        // Index 0 puts the pane ahead of anything already in the slot.
        m_slot->insertWidget(0, pane);
        return pane;
    }
    return nullptr;
}

} // namespace window
