/*
 * Keeps a scroll area at a percentage of the window's height. sync takes over a control's settings
 * when they have been applied anew, rebuilds the content if its source changed and scrolls to the
 * top, while windowResized keeps the height in proportion.
 */
#include "qt/pane_view.h"

#include "qt/content_view.h"

#include <QScrollBar>
#include <QVBoxLayout>

namespace window {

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
    // Without this return each sync would throw the reader back to the top.
    if (control.timesApplied() == m_applied)
        return;
    m_applied = control.timesApplied();
    const stage::PaneSettings& settings = control.paneSettings();
    m_heightPercent = settings.heightPercent;
    setVerticalScrollBarPolicy(
        settings.scrollbarAlwaysOn ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
    // The widget test gets the first page made even if the source equals m_source's starting
    // value. setWidget below deletes the page it replaces.
    if (settings.source != m_source || !widget()) {
        m_source = settings.source;
        auto* page = new QWidget;
        page->setObjectName(u"paneContent"_s);
        page->setAttribute(Qt::WA_StyledBackground);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(12, 10, 12, 10);
        if (QWidget* content = makeSourceContent(m_context.app, m_source))
            layout->addWidget(content);
        layout->addStretch();
        setWidget(page);
    }
    fitWindowHeight(window()->height());
    verticalScrollBar()->setValue(0);
}

void PaneView::windowResized(const QSize& size)
{
    fitWindowHeight(size.height());
}

void PaneView::fitWindowHeight(int windowHeight)
{
    // Multiplying first keeps the integer division from losing the share: 800 at 60 percent gives
    // 480, while 60 / 100 alone would be 0.
    const int height = windowHeight * m_heightPercent / 100;
    // The height can match by chance before it was ever fixed, so the minimum is tested too.
    if (height != this->height() || minimumHeight() != height)
        setFixedHeight(height);
}

} // namespace window
