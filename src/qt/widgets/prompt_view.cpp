/*
 * Builds a prompt as a title, a message and a row of buttons, in the look the caller picks. The
 * constructor lays out the frame and leaves the row empty; `createChild` fills it as each control
 * arrives, taking the button's face from the list given at construction. A control's place in that
 * list becomes its rank, and `insertRanked` keeps the row in that order whichever control comes
 * first. `sync` refreshes the message when a source was set.
 */
#include "qt/widgets/prompt_view.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

PromptView::PromptView(const ViewContext& context, Look look, const QString& title,
    const QString& message, std::vector<PromptButton> buttons)
    : m_context(context)
    , m_look(look)
    , m_buttons(std::move(buttons))
    , m_title(makeTextLabel(title, "subheading"))
    , m_message(makeTextLabel(message))
    , m_row(new QHBoxLayout)
{
    setAccessibleName(title);
    auto* card = new QFrame;
    auto* inner = new QVBoxLayout(card);
    inner->setSpacing(10);
    inner->addWidget(m_title);
    inner->addWidget(m_message);
    // Done after the label joined the card's layout: showing a label with no parent would open it
    // as a window of its own.
    m_message->setVisible(!message.isEmpty());
    m_row->setSpacing(8);
    inner->addLayout(m_row);

    auto* outer = new QVBoxLayout(this);
    if (m_look == Look::Overlay) {
        card->setObjectName(u"dialogCard"_s);
        inner->setContentsMargins(18, 16, 18, 16);
        card->setMaximumWidth(fontMetrics().averageCharWidth() * 56);
        outer->setContentsMargins(16, 16, 16, 16);
        // Stretches rather than alignment, so the card's wrapped text gets the height it needs.
        auto* row = new QHBoxLayout;
        // The card takes 100 parts of 102 until it reaches its maximum width; the width left over
        // then goes to both sides equally.
        row->addStretch(1);
        row->addWidget(card, 100);
        row->addStretch(1);
        outer->addStretch();
        outer->addLayout(row);
        outer->addStretch();
        // Set before the prompt is first shown, since Qt does not restyle a widget when a property
        // changes later.
        m_title->setProperty("role", u"dialog-title"_s);
    } else {
        if (m_look == Look::Card) {
            card->setProperty("role", u"card"_s);
            inner->setContentsMargins(14, 12, 14, 12);
        } else {
            inner->setContentsMargins(0, 0, 0, 0);
        }
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(card);
    }
}

void PromptView::sync(const stage::Control&)
{
    // With no source, the message given to the constructor stays.
    if (!m_messageSource)
        return;
    const QString message = m_messageSource();
    setTextIfChanged(*m_message, message);
    setShownIfChanged(*m_message, !message.isEmpty());
}

ControlView* PromptView::createChild(const stage::Control& child, const std::string& path)
{
    // The first entry with the control's role wins, so a role listed twice uses only its first
    // face. A control with no entry gets no view here and returns null.
    for (std::size_t rank = 0; rank < m_buttons.size(); ++rank) {
        const PromptButton& face = m_buttons[rank];
        if (face.role != app::Face::roleOf(child).kind)
            continue;
        auto* button = makeButton<WrappingButton>(m_context, path, face.text, face.text, face.look);
        insertRanked(*m_row, button, static_cast<int>(rank), 1);
        return button;
    }
    return nullptr;
}

void PromptView::paintEvent(QPaintEvent*)
{
    if (m_look != Look::Overlay)
        return;
    QPainter painter(this);
    // Half-transparent, so the screen below shows through. Qt paints children after their parent,
    // so the card itself is not dimmed.
    painter.fillRect(rect(), QColor(8, 30, 34, 150));
}

std::vector<PromptButton> safeThenDestructive(model::RoleKind safe, const QString& safeText,
    model::RoleKind destructive, const QString& destructiveText)
{
    return { { safe, safeText, "" }, { destructive, destructiveText, "quiet" } };
}

void insertRanked(QBoxLayout& layout, QWidget* widget, int rank, int stretch)
{
    widget->setProperty("rank", rank);
    int index = 0;
    while (index < layout.count()) {
        const QWidget* there = layout.itemAt(index)->widget();
        // Stops at the first widget of a higher rank, so equal ranks keep their order of arrival:
        // 1 put into 0, 2 lands at index 1. Spacers and nested layouts have no widget and are
        // passed over; a widget without the property counts as rank 0.
        if (there && there->property("rank").toInt() > rank)
            break;
        ++index;
    }
    layout.insertWidget(index, widget, stretch);
}

} // namespace qt::widgets
