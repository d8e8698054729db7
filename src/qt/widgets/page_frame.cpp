/*
 * Builds a page from a top bar, a scrolling body and a footer, stacked in one vertical layout. The
 * body's column and the footer's row each sit in a CentredColumn, which turns spare width into
 * side margins whenever it is resized. The page passed to PageFrame gets the layout and so owns
 * the widgets. The footer starts hidden, and updateFooter() shows it once its row holds a widget
 * that isn't hidden.
 */
#include "qt/widgets/page_frame.h"

#include "qt/widgets/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_text(text)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setAccessibleName(text);
}

void ElidedLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    setAccessibleName(text);
    updateGeometry();
    update();
}

QSize ElidedLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return { metrics.horizontalAdvance(m_text) + 2, metrics.height() };
}

QSize ElidedLabel::minimumSizeHint() const
{
    // Width 0 lets the layout squeeze the label below its text; paintEvent() then ends the text
    // with an ellipsis.
    return { 0, fontMetrics().height() };
}

void ElidedLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
        fontMetrics().elidedText(m_text, Qt::ElideRight, width()));
}

CentredColumn::CentredColumn(QWidget* column, const QMargins& margins)
    : m_margins(margins)
{
    setObjectName(u"column"_s);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(margins);
    layout->addWidget(column);
}

void CentredColumn::setWidth(Width width)
{
    if (width == m_width)
        return;
    m_width = width;
    fit();
    // The column takes its new width now, before anything is laid out in it at the old one.
    layout()->activate();
}

void CentredColumn::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

QMargins CentredColumn::marginsFor(Width measure) const
{
    const scene::Layout layout = theme::layoutOf(*this);
    const int limit = measure == Width::Wide ? layout.wideColumnWidth : layout.columnWidth;
    // A phone's width goes to the content, pictures above all.
    const int edge = window()->width() < 480 ? qMin(10, m_margins.left()) : m_margins.left();
    // With a width of 1000, an edge of 14 and a limit of 700, side is (1000 - 28 - 700) / 2 = 136,
    // so both margins are 150 and 700 remain for the content. At a width of 400 nothing is spare;
    // the bound at 0 keeps the margins from shrinking below the edge.
    const int side = qMax(0, (width() - 2 * edge - limit) / 2);
    return { edge + side, m_margins.top(), edge + side, m_margins.bottom() };
}

int CentredColumn::contentWidthFor(Width measure) const
{
    const QMargins margins = marginsFor(measure);
    return width() - margins.left() - margins.right();
}

void CentredColumn::fit()
{
    const QMargins margins = marginsFor(m_width);
    if (layout()->contentsMargins() == margins)
        return;
    layout()->setContentsMargins(margins);
    // Now: a resize met inside a layout pass would have the posted pass find nothing to do.
    layout()->activate();
}

namespace {

    // The top bar keeps the corner free for the menu's round button, which grows with the type.
    class TopBar final : public QWidget, public theme::Scaled {
    public:
        TopBar()
            : m_row(new QHBoxLayout(this))
            , m_corner(new QSpacerItem(0, 0))
        {
            setObjectName(u"topBar"_s);
            setAttribute(Qt::WA_StyledBackground);
            m_row->setContentsMargins(6, 6, 10, 6);
            m_row->setSpacing(8);
            m_row->addItem(m_corner);
            followLayout();
        }
        QHBoxLayout& row() { return *m_row; }

        void followLayout() override
        {
            const int corner = theme::cornerSize(*this);
            // A corner of 48 makes a spacer 52 wide and a bar at least 60 high, which is the
            // corner plus the row's margins of 6 above and below.
            m_corner->changeSize(corner + 4, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
            setMinimumHeight(corner + 12);
            // A spacer doesn't tell its layout about a new size; without this the row could keep
            // the old one.
            m_row->invalidate();
        }

    private:
        QHBoxLayout* m_row;
        QSpacerItem* m_corner;
    };

} // namespace

PageFrame::PageFrame(QWidget& page)
    : m_title(new ElidedLabel)
    , m_barEnd(new QHBoxLayout)
    , m_layout(new QVBoxLayout(&page))
    , m_body(new QScrollArea)
    , m_column(new QVBoxLayout)
    , m_footer(new QWidget)
    , m_footerRow(new QHBoxLayout)
{
    QVBoxLayout* layout = m_layout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* bar = new TopBar;
    m_title->setObjectName(u"barTitle"_s);
    bar->row().addWidget(m_title, 1);
    m_barEnd->setSpacing(8);
    bar->row().addLayout(m_barEnd);
    layout->addWidget(bar);

    auto* column = new QWidget;
    column->setObjectName(u"column"_s);
    m_column->setContentsMargins(0, 0, 0, 0);
    m_column->setSpacing(12);
    column->setLayout(m_column);
    m_centring = new CentredColumn(column, { 14, 14, 14, 18 });
    m_body->setWidget(m_centring);
    // Makes the column follow the viewport's width, so that its resizeEvent() can centre the
    // content again.
    m_body->setWidgetResizable(true);
    m_body->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_body->setFrameShape(QFrame::NoFrame);
    m_body->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(m_body, 1);

    m_footer->setObjectName(u"footer"_s);
    m_footer->setAttribute(Qt::WA_StyledBackground);
    auto* footerColumn = new QWidget;
    m_footerRow->setContentsMargins(0, 0, 0, 0);
    m_footerRow->setSpacing(10);
    footerColumn->setLayout(m_footerRow);
    auto* footerLayout = new QVBoxLayout(m_footer);
    footerLayout->setContentsMargins(0, 0, 0, 0);
    // No pointer to this column is kept: setColumnWidth() changes the body alone.
    footerLayout->addWidget(new CentredColumn(footerColumn, { 14, 8, 14, 8 }));
    m_footer->hide();
    layout->addWidget(m_footer);
}

void PageFrame::insertBelowBody(QWidget* widget)
{
    // Directly under the body, so a widget inserted later stands above one inserted earlier, and
    // both above the footer.
    m_layout->insertWidget(m_layout->indexOf(m_body) + 1, widget);
}

void PageFrame::setColumnWidth(CentredColumn::Width width)
{
    m_centring->setWidth(width);
}

void PageFrame::updateFooter()
{
    bool holdsSomething = false;
    for (int i = 0; i < m_footerRow->count() && !holdsSomething; ++i) {
        const QWidget* widget = m_footerRow->itemAt(i)->widget();
        // isHidden() looks at the widget's own state; isVisible() would be false for everything
        // inside a hidden footer, which could then never appear. Spacers and nested layouts have
        // no widget and don't count.
        holdsSomething = widget && !widget->isHidden();
    }
    // Equal values mean a mismatch: hidden with something to show, or shown with nothing.
    if (m_footer->isHidden() == holdsSomething)
        m_footer->setVisible(holdsSomething);
}

} // namespace qt::widgets
