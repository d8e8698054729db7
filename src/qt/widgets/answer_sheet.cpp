/*
 * Draws a sheet of numbered answer cells with a title and a legend, and fits it to the width at
 * hand. Cells are made one by one with createCell() and filled by showSheet(), which matches them
 * by number. A changed legend or a resize runs arrange(), which picks the column count and whether
 * a cell takes one line or two; fitStrip() then sets the strip's height from that. The widest
 * legend mark, the column count and the stacked flag are shared, so a cell made later takes the
 * same shape as the others.
 */
#include "qt/widgets/answer_sheet.h"

#include "qt/widgets/content_view.h"
#include "qt/widgets/page_frame.h"
#include "qt/widgets/strings.h"
#include "qt/widgets/theme.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace qt::widgets {

using namespace Qt::StringLiterals;
using State = scene::Cell::State;

namespace {

    // A cell's border and padding on each side; the current mark's wider border takes the
    // padding's place, so the sheet never moves. Its text keeps more room beside it.
    constexpr int kCellInset = 2;
    constexpr int kCellSideRoom = 2;
    // Also part of the sums in arrange() and fitStrip(), so it must stay the grid's real spacing.
    constexpr int kCellSpacing = 3;

    struct CellColours {
        QColor fill;
        QColor edge;
    };

    // Blank leaves the switch for the plain card colours. For the current cell paintEvent()
    // replaces the edge, so there the state shows in the fill alone.
    CellColours coloursOf(State state)
    {
        using namespace theme;
        switch (state) {
        case State::Answered:
            return { kSandLight, kSand };
        case State::Right:
            return { kRight, kGreen };
        case State::Wrong:
            return { kWrong, kWarningOne };
        case State::Unanswered:
            return { kUnanswered, kLine };
        case State::Blank:
            break;
        }
        return { kCard, kLine };
    }

    // The style sheet's look of a legend's mark, drawn as a cell of that verdict.
    const char* markLookOf(State state)
    {
        switch (state) {
        case State::Right:
            return "mark-right";
        case State::Wrong:
            return "mark-wrong";
        case State::Blank:
        case State::Answered:
        case State::Unanswered:
            break;
        }
        return "mark-unanswered";
    }

} // namespace

AnswerCell::AnswerCell(int number, std::function<void(int number)> onTap)
    : m_number(number)
    , m_onTap(std::move(onTap))
{
    setProperty("role", u"cell"_s); // the style sheet sets its type size
    // Cells share out a row's spare width, but keep the height of sizeHint(), from which
    // fitStrip() works out the strip.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Compares with the old cell before replacing it, so an unchanged cell costs no repaint, and the
// name and cursor are set on a real change alone.
void AnswerCell::setCell(const scene::Cell& cell, const QString& mark)
{
    if (cell == m_cell && mark == m_mark)
        return;
    if (cell.name != m_cell.name)
        setAccessibleName(toQString(cell.name));
    if (cell.opensPage != m_cell.opensPage)
        setCursor(cell.opensPage ? Qt::PointingHandCursor : Qt::ArrowCursor);
    m_cell = cell;
    m_letter = toQString(cell.letter);
    m_mark = mark;
    update();
}

void AnswerCell::setShape(const QString& widestMark, bool stacked)
{
    if (widestMark == m_widestMark && stacked == m_stacked)
        return;
    m_widestMark = widestMark;
    m_stacked = stacked;
    // sizeHint() depends on both values, so the grid has to ask for it again.
    updateGeometry();
    update();
}

int AnswerCell::lineWidth() const
{
    const QFontMetrics metrics = fontMetrics();
    // Measures a sample text and not the cell's own number, so cells of one font and mark have the
    // same width. arrange() relies on this when it measures one cell for the whole sheet.
    int width = metrics.horizontalAdvance(u"50 E"_s);
    if (!m_widestMark.isEmpty())
        width += metrics.horizontalAdvance(u' ') + metrics.horizontalAdvance(m_widestMark);
    return width + 2 * (kCellInset + kCellSideRoom);
}

QSize AnswerCell::sizeHint() const
{
    // With a font 16 pixels high, a cell is 16 + 4 = 20 high on one line and 32 + 4 = 36 on two.
    const QFontMetrics metrics = fontMetrics();
    if (!m_stacked)
        return { lineWidth(), metrics.height() + 2 * kCellInset };
    const int lower = metrics.horizontalAdvance(u"E "_s) + metrics.horizontalAdvance(m_widestMark);
    return { qMax(metrics.horizontalAdvance(u"50"_s), lower) + 2 * (kCellInset + kCellSideRoom),
        2 * metrics.height() + 2 * kCellInset };
}

void AnswerCell::paintEvent(QPaintEvent*)
{
    using namespace theme;
    CellColours colours = coloursOf(m_cell.state);
    const qreal border = m_cell.current ? 2 : 1;
    if (m_cell.current)
        colours.edge = kTeal;

    QPainter painter(this);
    drawBox(painter, rect(), colours.fill, colours.edge, border, 5);

    // The number in the muted colour, then the chosen letter in bold and the verdict's mark;
    // on two lines, the letter and mark under the number.
    const QString number = QString::number(m_number);
    const QFontMetrics metrics = fontMetrics();
    QFont letterFont = font();
    letterFont.setBold(true);
    const QFontMetrics letterMetrics(letterFont);
    const int space = metrics.horizontalAdvance(u' ');
    // Puts a space between parts and none before the first. With a number 14 wide, a space of 4, a
    // letter of 9 and a mark of 8, the whole is 14 + 4 + 9 + 4 + 8 = 39, and without the number
    // 21.
    const auto widthOf = [&](bool withNumber) {
        int width = withNumber ? metrics.horizontalAdvance(number) : 0;
        if (!m_letter.isEmpty())
            width += (width > 0 ? space : 0) + letterMetrics.horizontalAdvance(m_letter);
        if (!m_mark.isEmpty())
            width += (width > 0 ? space : 0) + metrics.horizontalAdvance(m_mark);
        return width;
    };
    const int lines = m_stacked ? 2 : 1;
    const int top = (height() - lines * metrics.height()) / 2;
    // drawText() takes the baseline, not the top of the text.
    int baseline = top + metrics.ascent();
    // Stacked, the number is centred alone; otherwise the whole text is centred as one.
    int x = (width() - (m_stacked ? metrics.horizontalAdvance(number) : widthOf(true))) / 2;
    painter.setPen(kMuted);
    painter.drawText(x, baseline, number);
    x += metrics.horizontalAdvance(number) + space;
    // The second line is centred anew, which drops the advance past the number made above.
    if (m_stacked) {
        baseline += metrics.height();
        x = (width() - widthOf(false)) / 2;
    }
    painter.setPen(kInk);
    if (!m_letter.isEmpty()) {
        painter.setFont(letterFont);
        painter.drawText(x, baseline, m_letter);
        x += letterMetrics.horizontalAdvance(m_letter) + space;
        // Back to the plain font, in which widthOf() measured the mark.
        painter.setFont(font());
    }
    if (!m_mark.isEmpty())
        painter.drawText(x, baseline, m_mark);
}

void AnswerCell::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    // As a button takes a click: released over the cell that was pressed. Last, since the tap
    // redraws the sheet.
    if (m_cell.opensPage && event->button() == Qt::LeftButton && rect().contains(event->pos())
        && m_onTap)
        m_onTap(m_number);
}

AnswerSheet::AnswerSheet(
    model::PackageId package, std::function<void(int number)> onCellTap, QWidget* parent)
    : QWidget(parent)
    , m_package(package)
    , m_onCellTap(std::move(onCellTap))
    , m_title(new QLabel)
    , m_titleRow(new QBoxLayout(QBoxLayout::LeftToRight))
    , m_legendRow(new QHBoxLayout)
    , m_strip(new QScrollArea)
    , m_grid(new QGridLayout)
{
    setObjectName(u"answerSheet"_s);
    setAttribute(Qt::WA_StyledBackground);
    auto* inner = new QWidget;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_centring = new CentredColumn(inner, { 10, 6, 10, 8 });
    m_centring->setWidth(CentredColumn::Width::Wide);
    outer->addWidget(m_centring);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_title->setProperty("role", u"small"_s);
    m_titleRow->setSpacing(4);
    m_titleRow->addWidget(m_title, 0, Qt::AlignLeft);
    m_legendRow->setSpacing(4);
    m_titleRow->addLayout(m_legendRow);
    m_titleRow->setAlignment(m_legendRow, Qt::AlignRight);
    layout->addLayout(m_titleRow);
    m_grid->setHorizontalSpacing(kCellSpacing);
    m_grid->setVerticalSpacing(kCellSpacing);
    m_grid->setContentsMargins(0, 0, 0, 0);
    auto* cells = new QWidget;
    // The layout must be in place before setWidget(), or the scroll area will not show the cells.
    cells->setLayout(m_grid);
    m_strip->setWidget(cells);
    m_strip->setWidgetResizable(true);
    m_strip->setFrameShape(QFrame::NoFrame);
    m_strip->setFocusPolicy(Qt::NoFocus);
    m_strip->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is fitStrip()'s to set.
    m_strip->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_strip->viewport()->setAutoFillBackground(false);
    // Has to follow setWidget(), which turns the widget's background filling on.
    cells->setAutoFillBackground(false);
    // The current cell is brought into view once the cells are laid out in their rows.
    connect(m_strip->verticalScrollBar(), &QScrollBar::rangeChanged, this,
        [this] { showCurrentCell(); });
    layout->addWidget(m_strip);
}

// Numbers start at 1, and cell n is kept at index n - 1. Cells may come in any order: making cell
// 3 first leaves two null entries, which the loops over the cells skip.
AnswerCell* AnswerSheet::createCell(int number)
{
    auto* cell = new AnswerCell(number, m_onCellTap);
    cell->setShape(m_widestMark, m_stacked);
    if (m_cells.size() < std::size_t(number))
        m_cells.resize(std::size_t(number));
    // Stored before fitStrip() runs, which counts the entries. The grid gives the cell its parent
    // in place().
    m_cells[std::size_t(number - 1)] = cell;
    place(cell);
    fitStrip();
    return cell;
}

void AnswerSheet::showSheet(const scene::Sheet& sheet)
{
    if (const QString title = toQString(sheet.title); title != m_title->text()) {
        m_title->setText(title);
        setAccessibleName(title);
    }
    // Comes before the cells, as it sets the widest mark and their shape.
    showLegend(sheet.legend);
    const auto markOf = [&sheet](State state) {
        const auto item = std::find_if(sheet.legend.begin(), sheet.legend.end(),
            [state](const scene::Sheet::LegendItem& legend) { return legend.state == state; });
        // A state the legend does not list gets no mark.
        return item == sheet.legend.end() ? QString() : toQString(item->mark);
    };
    int current = 0;
    for (const scene::Cell& cell : sheet.cells) {
        // A number of 0 wraps to a huge index and fails the size test, so it is skipped like a
        // number without a cell.
        const auto index = std::size_t(cell.number - 1);
        if (index < m_cells.size() && m_cells[index])
            m_cells[index]->setCell(cell, markOf(cell.state));
        if (cell.current)
            current = cell.number;
    }
    // Scrolls on a change alone, so the student's own scrolling outlasts a refresh.
    if (current != m_current) {
        m_current = current;
        showCurrentCell();
    }
}

void AnswerSheet::showCurrentCell()
{
    // Without a current cell (the score) the strip shows its first rows.
    const auto index = std::size_t(m_current - 1);
    if (m_current > 0 && index < m_cells.size() && m_cells[index])
        m_strip->ensureWidgetVisible(m_cells[index], 0, 0);
    else
        m_strip->verticalScrollBar()->setValue(0);
}

void AnswerSheet::showLegend(const std::vector<scene::Sheet::LegendItem>& legend)
{
    if (legend == m_legend)
        return;
    m_legend = legend;
    // takeAt() hands over the item but not its widget, so both are deleted. For a spacing the
    // widget is null, and deleting that does nothing.
    while (QLayoutItem* item = m_legendRow->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_widestMark.clear();
    for (const scene::Sheet::LegendItem& item : legend) {
        QLabel* mark = makePlainLabel(item.mark, markLookOf(item.state));
        mark->setAlignment(Qt::AlignCenter);
        m_legendRow->addWidget(mark);
        QLabel* text = makePlainLabel(item.text, "small");
        text->setWordWrap(false);
        m_legendRow->addWidget(text);
        // Compares addresses to find the last item, which gets no gap after it; the loop must
        // therefore go by reference.
        if (&item != &legend.back())
            m_legendRow->addSpacing(6);
        const QString sign = toQString(item.mark);
        if (fontMetrics().horizontalAdvance(sign) > fontMetrics().horizontalAdvance(m_widestMark))
            m_widestMark = sign;
    }
    arrange();
}

// In 25 columns, cell 27 has index 26 and goes to row 1, column 1, both counted from 0.
void AnswerSheet::place(AnswerCell* cell)
{
    const int index = cell->number() - 1;
    m_grid->addWidget(cell, index / m_columns, index % m_columns);
}

void AnswerSheet::arrange()
{
    // Measured widget by widget: the layout leaves out widgets not shown yet, and the style
    // sheet's type sizes come with their polish.
    const auto widthOf = [](QWidget& widget) {
        widget.ensurePolished();
        return widget.sizeHint().width();
    };
    int legendWidth = 0;
    for (int index = 0; index < m_legendRow->count(); ++index) {
        QLayoutItem* item = m_legendRow->itemAt(index);
        // One spacing for each item, the first included, which makes up for the gap beside the
        // title.
        legendWidth += m_legendRow->spacing()
            + (item->widget() ? widthOf(*item->widget()) : item->sizeHint().width());
    }
    const int available = m_centring->contentWidthFor(CentredColumn::Width::Wide);
    const bool beside = widthOf(*m_title) + legendWidth <= available;
    m_titleRow->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    m_titleRow->setAlignment(m_legendRow, beside ? Qt::AlignRight : Qt::AlignLeft);
    const auto first = std::find_if(
        m_cells.begin(), m_cells.end(), [](const QPointer<AnswerCell>& cell) { return cell; });
    m_rowLimit = theme::layoutOf(*this).sheetRows;
    int columns = 10;
    bool stacked = false;
    if (first != m_cells.end()) {
        AnswerCell& sample = **first;
        sample.ensurePolished(); // in the sheet's type size
        // The mark must be set before lineWidth() is read, as it is part of the width.
        sample.setShape(m_widestMark, false);
        const int pitch = sample.lineWidth() + kCellSpacing;
        const auto fitsIn = [&](int width) {
            // The last cell of a row has no gap after it. With cells 40 wide the pitch is 43, so
            // 17 cells need 728 and 25 need 1072; a width of 800 takes 17.
            return [width, pitch](int count) { return count * pitch - kCellSpacing <= width; };
        };
        // Largest first, since find_if() stops at the first count that fits.
        const int counts[] = { 25, 17, 10 };
        const auto fitting = std::find_if(std::begin(counts), std::end(counts), fitsIn(available));
        columns = fitting == std::end(counts) ? 10 : *fitting;
        // When not even 10 fit on one line, 10 stay in a row and the mark moves to the second
        // line. Without marks, stacking is not used.
        stacked = fitting == std::end(counts) && !m_widestMark.isEmpty();
        if (m_rowLimit > 0) {
            // A strip that scrolls: cells on one line, as many to a row as fit beside its bar.
            const int width = available - m_strip->verticalScrollBar()->sizeHint().width();
            const auto inStrip = std::find_if(std::begin(counts), std::end(counts), fitsIn(width));
            // If 10 do not fit, takes as many as do: a width of 300 at pitch 43 gives 303 / 43 =
            // 7, which need 298. At least 1, because place() and fitStrip() divide by the column
            // count.
            columns
                = inStrip != std::end(counts) ? *inStrip : qMax(1, (width + kCellSpacing) / pitch);
            stacked = false;
        }
    }
    for (AnswerCell* cell : m_cells) {
        if (cell)
            cell->setShape(m_widestMark, stacked);
    }
    // Kept for cells that createCell() makes later.
    m_stacked = stacked;
    if (columns != m_columns) {
        m_columns = columns;
        // Empties the grid before placing anything, so no cell meets another still in its old
        // position. removeWidget() does not delete the cell.
        for (AnswerCell* cell : m_cells) {
            if (cell)
                m_grid->removeWidget(cell);
        }
        for (AnswerCell* cell : m_cells) {
            if (cell)
                place(cell);
        }
    }
    fitStrip();
}

void AnswerSheet::fitStrip()
{
    int count = 0;
    int cellHeight = 0;
    for (AnswerCell* cell : m_cells) {
        if (!cell)
            continue;
        ++count;
        // Any cell's height will do, as arrange() gives them one shape.
        cellHeight = cell->sizeHint().height();
    }
    // Rounds up: 50 cells in 17 columns give 66 / 17 = 3 rows.
    const int rows = (count + m_columns - 1) / m_columns;
    const int shown = m_rowLimit > 0 ? qMin(rows, m_rowLimit) : rows;
    // Three rows of cells 20 high need 3 * 23 - 3 = 66. Without cells the sum is -3, which qMax()
    // raises to 0.
    m_strip->setFixedHeight(qMax(0, shown * (cellHeight + kCellSpacing) - kCellSpacing));
}

void AnswerSheet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Column count, stacking and the legend's place all hang on the width.
    arrange();
}

} // namespace qt::widgets
