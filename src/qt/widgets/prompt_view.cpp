/*
 * Builds a card with a row of buttons and, except in the Buttons look, a title and message, filled
 * from the prompt that m_source finds in the scene. Controls may arrive in another order than the
 * scene's: createChild appends a button, then showPrompt has followOrder move it into place.
 * Changes of width, layout or buttons lead to arrangeButtons, which works out the row's room and
 * leaves the choice of direction to stackWhenCrowded. The free functions order a layout's widgets,
 * one by a rank property and the other by object names.
 */
#include "qt/widgets/prompt_view.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/strings.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

PromptView::PromptView(const ViewContext& context, Look look, Source source)
    : m_context(context)
    , m_look(look)
    , m_source(std::move(source))
    , m_card(new QFrame)
    , m_row(new QHBoxLayout)
{
    QWidget* card = m_card;
    auto* inner = new QVBoxLayout(card);
    inner->setSpacing(10);
    // In the Buttons look both labels stay null. They are made together, so showPrompt tests
    // m_title for the two.
    if (m_look != Look::Buttons) {
        m_title = makeTextLabel({}, m_look == Look::Overlay ? "dialog-title" : "subheading");
        m_message = makeTextLabel({});
        inner->addWidget(m_title);
        inner->addWidget(m_message);
    }
    m_row->setSpacing(8);
    inner->addLayout(m_row);

    auto* outer = new QVBoxLayout(this);
    if (m_look == Look::Overlay) {
        card->setObjectName(u"dialogCard"_s);
        inner->setContentsMargins(18, 16, 18, 16);
        outer->setContentsMargins(16, 16, 16, 16);
        // Stretches rather than alignment, so the card's wrapped text gets the height it needs.
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        row->addWidget(card, 100);
        row->addStretch(1);
        outer->addStretch();
        outer->addLayout(row);
        outer->addStretch();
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
    // Must follow the layout set-up above, because arrangeButtons reads the margins of both this
    // widget's layout and the card's.
    followLayout();
    showPrompt();
}

void PromptView::followLayout()
{
    if (m_look == Look::Overlay)
        m_card->setMaximumWidth(fontMetrics().averageCharWidth() * 56);
    arrangeButtons();
}

void PromptView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    arrangeButtons();
}

// Computes the width from this widget's own, since the card may not have been laid out at it yet.
// An overlay 440 wide has 408 inside its margins. The card gets 408 * 100 / 102 = 400 if its
// maximum allows, and its own margins of 18 leave 364 for the buttons.
void PromptView::arrangeButtons()
{
    const QMargins outer = layout()->contentsMargins();
    // The overlay's card takes 100 of the 102 shares of its row, up to its widest.
    const int room = width() - outer.left() - outer.right();
    const int card
        = m_look == Look::Overlay ? qMin(m_card->maximumWidth(), room * 100 / 102) : room;
    const QMargins inner = m_card->layout()->contentsMargins();
    stackWhenCrowded(*m_row, card - inner.left() - inner.right());
}

void PromptView::sync(const stage::Control&)
{
    showPrompt();
}

void PromptView::showPrompt()
{
    const scene::Prompt* prompt = m_source(m_context.scene);
    // Without a prompt the last words and button order stay as they are.
    if (!prompt)
        return;
    if (m_title) {
        const QString title = toQString(prompt->title);
        // The label gets escaped text, the accessible name below the plain title.
        setTextIfChanged(*m_title, title.toHtmlEscaped());
        if (accessibleName() != title)
            setAccessibleName(title);
        setTextIfChanged(*m_message, escaped(prompt->message));
        setShownIfChanged(*m_message, !prompt->message.empty());
    }
    followOrder(*m_row, prompt->buttons);
    arrangeButtons();
}

ControlView* PromptView::createChild(const stage::Control& child, const std::string& path)
{
    ActionView* button = makeActionButton(m_context, scene::button(m_context.face, child, path));
    m_row->addWidget(button, 1);
    // Runs after the button is in the row, so that followOrder can find it.
    showPrompt();
    return button;
}

void PromptView::paintEvent(QPaintEvent*)
{
    if (m_look != Look::Overlay)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), QColor(8, 30, 34, 150));
}

// Stops at the first widget of a higher rank, so equal ranks keep the order they were added in:
// with 10 and 30 present, 20 goes between them and another 10 after the first. Spacers and nested
// layouts are stepped over, and a widget without a rank counts as 0.
void insertRanked(QBoxLayout& layout, QWidget* widget, int rank, int stretch)
{
    widget->setProperty("rank", rank);
    int index = 0;
    while (index < layout.count()) {
        const QWidget* there = layout.itemAt(index)->widget();
        if (there && there->property("rank").toInt() > rank)
            break;
        ++index;
    }
    layout.insertWidget(index, widget, stretch);
}

// `place` is the next slot to fill, and what lies before it is settled. With A, B, C in the layout
// and C, A wanted, C moves to 0, A is then already at 1, and B ends last. A button with no widget
// yet uses up no slot.
void followOrder(QBoxLayout& layout, const std::vector<scene::Button>& buttons)
{
    int place = 0;
    for (const scene::Button& button : buttons) {
        const QString path = QString::fromStdString(button.tap);
        for (int index = place; index < layout.count(); ++index) {
            QWidget* widget = layout.itemAt(index)->widget();
            if (!widget || widget->objectName() != path)
                continue;
            if (index != place) {
                // Read before the removal, which discards the stretch along with the layout item.
                const int stretch = layout.stretch(index);
                layout.removeWidget(widget);
                layout.insertWidget(place, widget, stretch);
            }
            ++place;
            break;
        }
    }
}

} // namespace qt::widgets
