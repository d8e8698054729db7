/*
 * Draws the corner menu as its control reports it and makes the views of the menu's child
 * controls. On sync a changed scene goes to showScene, which updates the panel and its texts,
 * reports whether the menu covers the window and asks for a repaint. While the menu opens or
 * closes, the panel widget stays hidden and paintEvent draws a growing or shrinking shape in its
 * place; once open, the real panel stands over the dimming. Child views go into the panel's
 * layouts, except the round button above it and the backdrop behind it.
 */
#include "qt/widgets/corner_menu_view.h"

#include "app/version.h"
#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/theme.h"
#include "qt/widgets/wording.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

namespace {

    using model::MenuPanel;
    using model::MenuPhase;
    using model::RoleKind;

    // Shared by the layout and the painted shape; both must use the same margin, or the shape
    // would not start at the button's place or end at the panel's.
    constexpr int kMargin = 6;

} // namespace

// The context is kept by reference and must outlive the view. The three inner layouts start
// without a parent and are owned once the panel's layout takes them in.
CornerMenuView::CornerMenuView(
    const ViewContext& context, std::optional<model::PackageId> packageContext)
    : m_context(context)
    , m_packageContext(packageContext)
    , m_stack(new QGridLayout(this))
    , m_front(new QWidget)
    , m_frontLayout(new QVBoxLayout(m_front))
    , m_panel(new QFrame)
    , m_title(makeTextLabel({}, "subheading"))
    , m_message(makeTextLabel({}))
    , m_items(new QVBoxLayout)
    , m_inner(new QVBoxLayout)
    , m_actions(new QHBoxLayout)
    , m_version(makeTextLabel(u"Versi %1"_s.arg(QString::fromUtf8(
                                  app::kVersion.data(), qsizetype(app::kVersion.size()))),
          "muted"))
{
    setAccessibleName(u"Menu"_s);
    m_stack->setContentsMargins(0, 0, 0, 0);
    // This cell is shared with the backdrop. The alignment keeps the front widget at its own size
    // in the corner instead of filling the cell, which leaves the rest of the window to the
    // backdrop's taps.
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
    // Replaces the "muted" role given when the label was made.
    m_version->setProperty("role", u"small"_s);
    m_version->setAccessibleName(m_version->text());
    panelLayout->addWidget(m_version, 0, Qt::AlignRight);
    // Hidden explicitly, because a layout would otherwise show the panel together with its parent.
    m_panel->hide();
    m_frontLayout->addWidget(m_panel);
}

void CornerMenuView::sync(const stage::Control& control)
{
    // Before the first sync m_shown is empty and differs from any scene, so the first one is
    // always shown.
    if (const model::MenuScene scene = app::Face::menuScene(control); scene != m_shown)
        showScene(scene);
}

void CornerMenuView::showScene(const model::MenuScene& scene)
{
    // Both values must be read before the scene is stored: isExpanded looks at m_scene and would
    // afterwards compare the new state with itself.
    const bool firstTime = !m_shown;
    const bool wasExpanded = isExpanded();
    m_shown = scene;
    m_scene = scene;

    const bool panelShown = scene.phase == MenuPhase::Open;
    setShownIfChanged(*m_panel, panelShown);
    if (panelShown) {
        // These stay empty for the exit and start panels, whose prompts bring their own heading
        // and message; the two labels are then hidden.
        QString title;
        QString message;
        if (scene.panel == MenuPanel::Items) {
            title = u"Menu"_s;
            message = m_packageContext ? u"Pindah ke paket lain atau keluar dari aplikasi."_s
                                       : u"Pilih paket untuk langsung mulai dari soal pertama."_s;
        } else if (scene.panel == MenuPanel::Confirm && scene.target) {
            title = u"Pindah ke %1?"_s.arg(wording::packageName(app::Face::facts(*scene.target)));
            message = u"Jawaban paket yang sedang kamu kerjakan akan dibuang dan waktunya "
                      "dihentikan."_s;
        }
        setTextIfChanged(*m_title, title);
        setTextIfChanged(*m_message, message);
        setShownIfChanged(*m_title, !title.isEmpty());
        setShownIfChanged(*m_message, !message.isEmpty());
        setShownIfChanged(*m_version, scene.panel == MenuPanel::Items);
    }
    // The first scene is reported even if the menu is closed, so the listener learns the starting
    // state. Later calls come only when the menu leaves or reaches Closed: going from opening to
    // open reports nothing.
    if ((firstTime || wasExpanded != isExpanded()) && onExpandedChanged)
        onExpandedChanged(isExpanded());
    update();
}

ControlView* CornerMenuView::createChild(const stage::Control& child, const std::string& path)
{
    const model::ControlRole role = app::Face::roleOf(child);
    switch (role.kind) {
    case RoleKind::MenuButton: {
        auto* button = makeButton<CornerButton>(m_context, path, u"Menu"_s);
        // The constructor has already added the panel, so index 0 is what puts the button above
        // it.
        m_frontLayout->insertWidget(0, button, 0, Qt::AlignLeft | Qt::AlignTop);
        return button;
    }
    case RoleKind::MenuBackdrop: {
        auto* backdrop = makeButton<BackdropButton>(m_context, path, u"Tutup menu"_s);
        m_stack->addWidget(backdrop, 0, 0);
        // A widget added later lies on top of its siblings. Without lowering it, the backdrop
        // would take the taps meant for the panel and the round button.
        backdrop->lower();
        return backdrop;
    }
    case RoleKind::MenuExit:
    case RoleKind::MenuClose:
    case RoleKind::MenuConfirmYes:
    case RoleKind::MenuConfirmNo: {
        // Leave and close side by side; a confirmation as every confirmation is, the safe
        // choice first.
        struct Action {
            QString text;
            const char* style;
            int rank;
        };
        // MenuConfirmYes has no test of its own and takes the last arm, so a role added to the
        // cases above needs its own arm here or it would show "Ya, pindah".
        const Action action = role.kind == RoleKind::MenuExit ? Action { u"Keluar"_s, "quiet", 0 }
            : role.kind == RoleKind::MenuClose                ? Action { u"Tutup"_s, "", 1 }
            : role.kind == RoleKind::MenuConfirmNo ? Action { u"Tidak, lanjutkan"_s, "", 0 }
                                                   : Action { u"Ya, pindah"_s, "quiet", 1 };
        // The text is passed twice: first as the accessible name, then as the button's face.
        auto* button
            = makeButton<WrappingButton>(m_context, path, action.text, action.text, action.style);
        insertRanked(*m_actions, button, action.rank, 1);
        return button;
    }
    case RoleKind::MenuExitPanel: {
        // Chosen once, when the exit panel's view is made; a later change of screen does not
        // rewrite it.
        const QString message = m_context.face.screen().package
            ? u"Jawaban dan skor paket ini tidak disimpan."_s
            : u"Sampai jumpa di latihan berikutnya."_s;
        auto* prompt = new PromptView(m_context, PromptView::Look::Plain,
            u"Keluar dari aplikasi?"_s, message,
            safeThenDestructive(
                RoleKind::ExitStay, u"Tidak"_s, RoleKind::ExitLeave, u"Ya, keluar"_s));
        m_inner->addWidget(prompt);
        return prompt;
    }
    case RoleKind::MenuPackage: {
        if (!role.package)
            return nullptr;
        const QString packageName = wording::packageName(app::Face::facts(*role.package));
        const model::ScreenKind screen = m_context.face.screen().kind;
        // The package is marked only while one of its questions or essays is on screen. On any
        // other screen, and in a menu without a package context, it is listed by its name alone.
        const bool current = role.package == m_packageContext
            && (screen == model::ScreenKind::Question || screen == model::ScreenKind::Essay);
        const QString face = current
            ? u"%1<br><span style=\"font-weight:400\">sedang dikerjakan</span>"_s.arg(packageName)
            : packageName;
        // The accessible name is plain text, because the face may hold markup that should not be
        // read aloud.
        auto* button = makeButton<WrappingButton>(m_context, path,
            current ? packageName + u", sedang dikerjakan"_s : packageName, face, "menu-item");
        insertRanked(*m_items, button, static_cast<int>(model::indexOf(*role.package)));
        return button;
    }
    case RoleKind::StartPanel: {
        if (!role.package)
            return nullptr;
        const model::PackageFacts facts = app::Face::facts(*role.package);
        QString message = wording::packageContents(facts) + u", waktu 2 jam."_s;
        if (m_packageContext)
            message += u" Waktu paket yang tadi kamu kerjakan sudah dihentikan."_s;
        auto* prompt
            = new PromptView(m_context, PromptView::Look::Plain, wording::packageName(facts),
                message, { { RoleKind::StartPanelStart, u"Mulai paket ini"_s, "accent" } });
        m_inner->addWidget(prompt);
        return prompt;
    }
    default:
        return nullptr;
    }
}

// The space inside the margins, capped by the font. In a window 400 wide with an average character
// of 8, the width is the smaller of 388 and 352, so 352. The height serves the painted shape
// alone; the real panel takes only the width from here.
QRectF CornerMenuView::panelRect() const
{
    const qreal width
        = qMin<qreal>(this->width() - 2 * kMargin, fontMetrics().averageCharWidth() * 44);
    const qreal height = qMin<qreal>(this->height() - 2 * kMargin, fontMetrics().height() * 22);
    return { qreal(kMargin), qreal(kMargin), width, height };
}

void CornerMenuView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_panel->setFixedWidth(qRound(panelRect().width()));
}

void CornerMenuView::paintEvent(QPaintEvent*)
{
    if (m_scene.phase == MenuPhase::Closed)
        return;
    const double t = m_scene.openness;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dimming follows the openness: at 0.5 its alpha is 65 of 255, and fully open it is 130.
    painter.fillRect(rect(), QColor(8, 30, 34, qRound(130 * t)));
    // The panel widget is visible by now and draws itself over the dimming.
    if (m_scene.phase == MenuPhase::Open)
        return;
    // The panel grows out of the round button's place, easing in and out.
    const double eased = t * t * (3 - 2 * t);
    const qreal corner = theme::cornerSize(*this);
    const QRectF start(kMargin, kMargin, corner, corner);
    const QRectF end = panelRect();
    // Moves from the button's square to the panel's rectangle. With a corner of 48, a panel width
    // of 352 and an openness of 0.25, eased is 0.15625 and the width is 48 + 304 * 0.15625 = 95.5.
    const QRectF now(start.left(), start.top(),
        start.width() + (end.width() - start.width()) * eased,
        start.height() + (end.height() - start.height()) * eased);
    QPainterPath path;
    // Starts at half the corner, which makes the square a circle, and ends at 16. For a corner of
    // 48 it goes from 24 through 20 at the halfway point to 16.
    const qreal radius = corner / 2 + (16 - corner / 2) * eased;
    path.addRoundedRect(now, radius, radius);
    painter.fillPath(path, theme::kCard);
    painter.setPen(QPen(theme::kSand, 2));
    painter.drawPath(path);
}

} // namespace qt::widgets
