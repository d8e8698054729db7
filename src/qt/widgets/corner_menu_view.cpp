/*
 * Lays out and paints a menu that fills its widget, with real buttons and labels standing over a
 * painted dimming and a growing card. sync() hands the scene's menu to showMenu(), which stores
 * the phase and openness that paintEvent() later reads. createChild() picks one of the
 * constructor's layouts by the child's role. panelRect() gives both the panel's width and the size
 * the painted card grows to, so followLayout() runs again whenever the widget or the button row
 * changes.
 */
#include "qt/widgets/corner_menu_view.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/strings.h"
#include "qt/widgets/theme.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

namespace {

    using model::MenuPhase;
    using model::RoleKind;

    // The layout margins, the growing card's start and panelRect() share this, so the painted card
    // and the widgets keep one top-left corner.
    constexpr int kMargin = 6;

} // namespace

CornerMenuView::CornerMenuView(const ViewContext& context)
    : m_context(context)
    , m_stack(new QGridLayout(this))
    , m_front(new QWidget)
    , m_frontLayout(new QVBoxLayout(m_front))
    , m_panel(new QFrame)
    , m_title(makeTextLabel({}, "subheading"))
    , m_message(makeTextLabel({}))
    , m_items(new QVBoxLayout)
    , m_inner(new QVBoxLayout)
    , m_actions(new QHBoxLayout)
    , m_version(makeTextLabel({}, "small"))
{
    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_front, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    m_frontLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_frontLayout->setSpacing(0);
    m_frontLayout->setSizeConstraint(QLayout::SetMinimumSize);

    m_panel->setObjectName(u"menuPanel"_s);
    auto* panelLayout = new QVBoxLayout(m_panel);
    panelLayout->setContentsMargins(16, 14, 16, 16);
    panelLayout->setSpacing(10);
    panelLayout->addWidget(m_title);
    panelLayout->addWidget(m_message);
    m_items->setSpacing(6);
    panelLayout->addLayout(m_items);
    panelLayout->addLayout(m_inner);
    m_actions->setSpacing(8);
    panelLayout->addLayout(m_actions);
    panelLayout->addWidget(m_version, 0, Qt::AlignRight);
    m_panel->hide();
    m_frontLayout->addWidget(m_panel);
}

void CornerMenuView::sync(const stage::Control&)
{
    if (m_context.scene.menu)
        showMenu(*m_context.scene.menu);
}

void CornerMenuView::showMenu(const scene::Menu& menu)
{
    const bool firstTime = !m_shownOnce;
    // Taken before m_phase is overwritten, since isExpanded() reads it; the comparison below would
    // otherwise find no change.
    const bool wasExpanded = isExpanded();
    m_shownOnce = true;
    if (const QString name = toQString(menu.name); accessibleName() != name)
        setAccessibleName(name);
    const bool changed = menu.phase != m_phase || menu.openness != m_openness;
    m_phase = menu.phase;
    m_openness = menu.openness;

    setShownIfChanged(*m_panel, menu.panel.has_value());
    if (menu.panel) {
        const std::pair<QLabel*, const std::string*> texts[] = { { m_title, &menu.panel->title },
            { m_message, &menu.panel->message }, { m_version, &menu.version } };
        for (const auto& [label, text] : texts) {
            setTextIfChanged(*label, escaped(*text));
            setShownIfChanged(*label, !text->empty());
        }
        std::vector<scene::Button> items;
        for (const scene::MenuItem& item : menu.items)
            items.push_back(item.button);
        followOrder(*m_items, items);
        followOrder(*m_actions, menu.panel->buttons);
        followLayout();
    }
    // The first call reports even a closed menu, so a listener learns the starting state. Later
    // only a move into or out of Closed counts; a change between two other phases calls nothing.
    if ((firstTime || wasExpanded != isExpanded()) && onExpandedChanged)
        onExpandedChanged(isExpanded());
    if (changed)
        update();
}

ControlView* CornerMenuView::createChild(const stage::Control& child, const std::string& path)
{
    const model::ControlRole role = app::Face::roleOf(child);
    const scene::Button button = scene::button(m_context.face, child, path);
    switch (role.kind) {
    case RoleKind::MenuButton: {
        ControlView* view = makeCornerButton(m_context, button);
        // Index 0 keeps this button above the panel, which the constructor already put in the same
        // column.
        m_frontLayout->insertWidget(0, view->asWidget(), 0, Qt::AlignLeft | Qt::AlignTop);
        return view;
    }
    case RoleKind::MenuBackdrop: {
        ControlView* view = makeBackdropButton(m_context, button);
        m_stack->addWidget(view->asWidget(), 0, 0);
        // The backdrop shares its cell with m_front. Adding it makes it the topmost sibling, so it
        // is lowered afterwards; otherwise it would cover the panel and take its clicks.
        view->asWidget()->lower();
        return view;
    }
    case RoleKind::MenuExit:
    case RoleKind::MenuClose:
    case RoleKind::MenuConfirmYes:
    case RoleKind::MenuConfirmNo: {
        ActionView* view = makeActionButton(m_context, button);
        m_actions->addWidget(view, 1);
        followLayout();
        return view;
    }
    case RoleKind::MenuPackage: {
        ActionView* view = makeActionButton(m_context, button);
        m_items->addWidget(view);
        return view;
    }
    case RoleKind::MenuExitPanel:
    case RoleKind::StartPanel: {
        // The panel's words stand above; the prompt holds its buttons.
        auto* prompt = new PromptView(m_context, PromptView::Look::Buttons,
            [](const scene::Scene& scene) -> const scene::Prompt* {
                // Points into the scene without copying, so the result lasts only as long as that
                // scene's panel; null when there is no menu or no panel.
                return scene.menu && scene.menu->panel ? &*scene.menu->panel : nullptr;
            });
        m_inner->addWidget(prompt);
        return prompt;
    }
    default:
        return nullptr;
    }
}

QRectF CornerMenuView::panelRect() const
{
    // Sized by the font but kept inside the widget: at 8 pixels a character, 44 characters make
    // 352, which a widget 400 wide allows (388) and one 300 wide cuts to 288.
    const qreal width
        = qMin<qreal>(this->width() - 2 * kMargin, fontMetrics().averageCharWidth() * 44);
    const qreal height = qMin<qreal>(this->height() - 2 * kMargin, fontMetrics().height() * 22);
    return { qreal(kMargin), qreal(kMargin), width, height };
}

void CornerMenuView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    followLayout();
}

void CornerMenuView::followLayout()
{
    m_panel->setFixedWidth(qRound(panelRect().width()));
    const QMargins margins = m_panel->layout()->contentsMargins();
    // setFixedWidth() has already resized the panel, so width() is the new one: 352 less the
    // margins of 16 on both sides leaves 320 for the buttons.
    stackWhenCrowded(*m_actions, m_panel->width() - margins.left() - margins.right());
}

void CornerMenuView::paintEvent(QPaintEvent*)
{
    if (m_phase == MenuPhase::Closed)
        return;
    const double eased = m_openness;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), QColor(8, 30, 34, qRound(130 * eased)));
    if (m_phase == MenuPhase::Open)
        return;
    // The panel grows out of the round button's place.
    const qreal corner = theme::cornerSize(*this);
    const QRectF start(kMargin, kMargin, corner, corner);
    const QRectF end = panelRect();
    const QRectF now(start.left(), start.top(),
        start.width() + (end.width() - start.width()) * eased,
        start.height() + (end.height() - start.height()) * eased);
    QPainterPath path;
    // At openness 0 the radius is half the corner, so the square start is drawn as a circle; at 1
    // it is 16. With a corner of 48 it goes from 24 through 20 to 16.
    const qreal radius = corner / 2 + (16 - corner / 2) * eased;
    path.addRoundedRect(now, radius, radius);
    painter.fillPath(path, theme::kCard);
    painter.setPen(QPen(theme::kSand, 2));
    painter.drawPath(path);
}

} // namespace qt::widgets
