/*
 * Shows the corner menu as its position on the stage moves. sync passes each new position to
 * showPosition, which fills or hides the panel, reports when the menu starts or stops covering the
 * window, and asks for a repaint. createChild puts a widget for each known control into a place
 * the constructor has laid out. While the menu is moving the real panel is hidden and paintEvent
 * draws a growing or shrinking shape instead, so both must agree on the panel's width.
 */
#include "qt/corner_menu_view.h"

#include "app/version.h"
#include "menu/corner_menu.h"
#include "qt/buttons.h"
#include "qt/content_view.h"
#include "qt/prompt_view.h"
#include "qt/theme.h"
#include "qt/wording.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace window {

using namespace Qt::StringLiterals;

namespace {

    constexpr int kMargin = 6;

    enum class Stage { Closed, Opening, Open, Closing };

    // The tests run in order, so Open is what remains: from kOpen up to just before kClosingStart,
    // with the confirmations and start panels inside it. Position 0, before the first sync, counts
    // as Closed.
    Stage stageOf(int position)
    {
        if (position <= menu::kClosed)
            return Stage::Closed;
        if (position < menu::kOpen)
            return Stage::Opening;
        if (position >= menu::kClosingStart)
            return Stage::Closing;
        return Stage::Open;
    }

    // The package whose confirmation or start panel stands at `position`, or -1.
    int packageConfirmedAt(int position)
    {
        for (std::size_t i = 0; i < packages::kCatalogue.size(); ++i) {
            if (packages::kCatalogue[i].confirmPosition == position)
                return static_cast<int>(i);
        }
        return -1;
    }

} // namespace

// The widgets and layouts made here have no parent at first; adding them to a layout below gives
// them their owner. m_front comes before m_frontLayout because the layout is installed on it.
CornerMenuView::CornerMenuView(const ViewContext& context, int packageContext)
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
    // Aligned to the corner, the front takes only the room it needs, which leaves the rest of the
    // shared grid cell to the backdrop button.
    m_stack->addWidget(m_front, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    m_frontLayout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    m_frontLayout->setSpacing(0);
    // Keeps the front from being squeezed below what its contents need once the panel appears.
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
    QFont small = m_version->font();
    small.setPointSizeF(small.pointSizeF() * 0.8);
    m_version->setFont(small);
    m_version->setAccessibleName(m_version->text());
    panelLayout->addWidget(m_version, 0, Qt::AlignRight);
    m_panel->hide();
    m_frontLayout->addWidget(m_panel);
}

// Opening leaves out both ends, since 0 and 1 belong to Closed and Open. Closing starts one step
// below 1 because of the + 1 in its divisor: if it took five positions, they would give 0.8, 0.6,
// 0.4, 0.2 and 0.
double CornerMenuView::openness() const
{
    switch (stageOf(m_position)) {
    case Stage::Closed:
        return 0;
    case Stage::Opening:
        return double(m_position - menu::kClosed) / (menu::kOpen - menu::kClosed);
    case Stage::Open:
        return 1;
    case Stage::Closing:
        return double(menu::kLength - m_position) / (menu::kLength - menu::kClosingStart + 1);
    }
    return 0;
}

// An unchanged position does no work, and a control without a sequence leaves the menu as it was.
void CornerMenuView::sync(const stage::Control& control)
{
    const stage::Sequence* menu = control.sequence();
    if (menu && menu->position() != m_position)
        showPosition(menu->position());
}

void CornerMenuView::showPosition(int position)
{
    // isExpanded is true for position 0 as well, so the state before the first sync has to be
    // ruled out here. Both old values must be read before m_position is overwritten.
    const bool wasExpanded = m_position > 0 && isExpanded();
    const bool firstTime = m_position == 0;
    m_position = position;

    const Stage stage = stageOf(position);
    const bool panelShown = stage == Stage::Open;
    setShownIfChanged(*m_panel, panelShown);
    if (panelShown) {
        QString title;
        QString message;
        if (position == menu::kOpen) {
            title = u"Menu"_s;
            // -1 means no attempt is running, so the text offers a start rather than a move.
            message = m_packageContext < 0
                ? u"Pilih paket untuk langsung mulai dari soal pertama."_s
                : u"Pindah ke paket lain atau keluar dari aplikasi."_s;
        } else if (const int target = packageConfirmedAt(position); target >= 0) {
            title = u"Pindah ke %1?"_s.arg(
                wording::packageName(packages::kCatalogue[static_cast<std::size_t>(target)]));
            message = u"Waktu dan jawaban paket ini akan dihentikan."_s;
        }
        setTextIfChanged(*m_title, title);
        setTextIfChanged(*m_message, message);
        // At open positions that are neither the main menu nor a confirmation both texts stay
        // empty. The labels then hide, and the prompts in m_inner show their own texts.
        setShownIfChanged(*m_title, !title.isEmpty());
        setShownIfChanged(*m_message, !message.isEmpty());
        setShownIfChanged(*m_version, position == menu::kOpen);
    }
    // The first call reports even a closed menu, so the listener learns the starting state. The
    // callback is tested because calling an empty std::function throws.
    if ((firstTime || wasExpanded != isExpanded()) && onExpandedChanged)
        onExpandedChanged(isExpanded());
    update();
}

// The control's name picks the widget and its place; an unknown name gives null. The fixed names
// are tried before the names that each package brings from the catalogue.
ControlView* CornerMenuView::createChild(const stage::Control& child, const std::string& path)
{
    const std::string& name = child.name();
    if (name == "button") {
        auto* button = makeButton<CornerButton>(m_context, path, u"Menu"_s);
        // Index 0 puts the round button above the panel, which the constructor has already added.
        m_frontLayout->insertWidget(0, button, 0, Qt::AlignLeft | Qt::AlignTop);
        return button;
    }
    if (name == "hit") {
        auto* backdrop = makeButton<BackdropButton>(m_context, path, u"Tutup menu"_s);
        // Without an alignment the backdrop fills the whole cell. Lowering it keeps the front on
        // top, so presses on the panel do not land on the backdrop.
        m_stack->addWidget(backdrop, 0, 0);
        backdrop->lower();
        return backdrop;
    }
    // The two names differ by one letter: "exit" gets the button to leave, "exitt" the one that
    // closes the menu.
    if (name == "exit" || name == "exitt") {
        const bool leave = name == "exit";
        const QString text = leave ? u"Keluar"_s : u"Tutup"_s;
        auto* button
            = makeButton<WrappingButton>(m_context, path, text, text, leave ? "quiet" : "");
        insertRanked(*m_actions, button, leave ? 0 : 1, 1);
        return button;
    }
    // These two answer the question about moving to another package. The exit prompt lists buttons
    // with the same names, but hands them to its own PromptView.
    if (name == "button1" || name == "button2") {
        const bool yes = name == "button1";
        const QString text = yes ? u"Ya, pindah"_s : u"Tidak"_s;
        auto* button
            = makeButton<WrappingButton>(m_context, path, text, text, yes ? "accent" : "quiet");
        insertRanked(*m_actions, button, yes ? 0 : 1, 1);
        return button;
    }
    if (name == "responexit") {
        auto* prompt = new PromptView(m_context, PromptView::Look::Plain,
            u"Keluar dari aplikasi?"_s, u"Jawaban dan skor tidak disimpan."_s,
            { { "button1", u"Ya, keluar"_s, "accent" }, { "button2", u"Tidak"_s, "quiet" } });
        m_inner->addWidget(prompt);
        return prompt;
    }
    for (std::size_t i = 0; i < packages::kCatalogue.size(); ++i) {
        const auto& info = packages::kCatalogue[i];
        const int rank = static_cast<int>(i);
        const QString packageName = wording::packageName(info);
        if (name == info.menuButton) {
            // Outside an attempt m_packageContext is -1, which equals no rank, so no package is
            // marked as being worked on.
            const bool current = rank == m_packageContext;
            const QString face = current
                ? u"%1<br><span style=\"font-weight:400\">sedang dikerjakan</span>"_s.arg(
                    packageName)
                : packageName;
            // The accessible name is plain text because the face may hold markup.
            auto* button = makeButton<WrappingButton>(m_context, path,
                current ? packageName + u", sedang dikerjakan"_s : packageName, face, "menu-item");
            insertRanked(*m_items, button, rank);
            return button;
        }
        if (name == info.startPanel) {
            QString message = wording::packageContents(info) + u", waktu 2 jam."_s;
            if (m_packageContext >= 0)
                message += u" Waktu paket yang tadi kamu kerjakan sudah dihentikan."_s;
            auto* prompt = new PromptView(m_context, PromptView::Look::Plain, packageName, message,
                { { "mulai", u"Mulai paket ini"_s, "accent" } });
            m_inner->addWidget(prompt);
            return prompt;
        }
    }
    return nullptr;
}

// The width is capped at 44 average characters and the height at 22 lines, less in a small window.
// In a window 360 wide, with characters 8 wide, 360 - 12 = 348 wins over 352. The height serves
// only the drawn shape; the real panel takes its height from its contents.
QRectF CornerMenuView::panelRect() const
{
    const qreal width
        = qMin<qreal>(this->width() - 2 * kMargin, fontMetrics().averageCharWidth() * 44);
    const qreal height = qMin<qreal>(this->height() - 2 * kMargin, fontMetrics().height() * 22);
    return { qreal(kMargin), qreal(kMargin), width, height };
}

// Gives the real panel the width at which the drawn shape ends, so it does not jump sideways when
// it takes over.
void CornerMenuView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_panel->setFixedWidth(qRound(panelRect().width()));
}

void CornerMenuView::paintEvent(QPaintEvent*)
{
    const Stage stage = stageOf(m_position);
    if (stage == Stage::Closed)
        return;
    const double t = openness();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The dimming follows the openness: alpha 65 when half open, 130 when fully open.
    painter.fillRect(rect(), QColor(8, 30, 34, qRound(130 * t)));
    if (stage == Stage::Open)
        return;
    // The panel grows out of the round button's place, easing in and out.
    const double eased = t * t * (3 - 2 * t);
    const qreal corner = theme::cornerSize(*this);
    const QRectF start(kMargin, kMargin, corner, corner);
    const QRectF end = panelRect();
    // With a corner of 48 and an end width of 348, t = 0.5 gives eased = 0.5 and a width of 48 +
    // 300 * 0.5 = 198. The top-left corner stays put.
    const QRectF now(start.left(), start.top(),
        start.width() + (end.width() - start.width()) * eased,
        start.height() + (end.height() - start.height()) * eased);
    QPainterPath path;
    // The radius starts at half the corner size, which makes a circle, and ends at 16.
    const qreal radius = corner / 2 + (16 - corner / 2) * eased;
    path.addRoundedRect(now, radius, radius);
    painter.fillPath(path, theme::kCard);
    painter.setPen(QPen(theme::kSand, 2));
    painter.drawPath(path);
}

} // namespace window
