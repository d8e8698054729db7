/*
 * Draws a package's answer marks as a grid of small cells that paint themselves. createCell()
 * gives a new cell the sheet's current number and verdict setting and places it by its number;
 * later changes are passed on to every living cell. A cell takes its letter in sync() and works
 * out its verdict from the chosen option and the question's key. Setters return early when nothing
 * changes, which spares repaints. The sheet holds its cells as QPointers, so one deleted elsewhere
 * is skipped.
 */
#include "qt/widgets/answer_sheet.h"

#include "qt/widgets/page_frame.h"
#include "qt/widgets/theme.h"
#include "qt/widgets/wording.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace qt::widgets {

using namespace Qt::StringLiterals;

namespace {

    // A cell's border and padding on each side; the current mark's wider border takes the
    // padding's place, so the sheet never moves.
    constexpr int kCellInset = 2;

} // namespace

AnswerCell::AnswerCell(const ViewContext& context, model::PackageId package, int number)
    : m_context(context)
    , m_package(package)
    , m_number(number)
{
    setProperty("role", u"cell"_s); // the style sheet sets its type size
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void AnswerCell::setCurrent(bool current)
{
    if (current == m_current)
        return;
    m_current = current;
    update();
}

void AnswerCell::setVerdictShown(bool shown)
{
    if (shown == m_verdictShown)
        return;
    m_verdictShown = shown;
    showVerdict();
}

void AnswerCell::showVerdict()
{
    // Starting from Hidden means that switching verdicts off also clears the colours.
    Verdict verdict = Verdict::Hidden;
    if (m_verdictShown) {
        const auto chosen = m_context.face.chosenOption(m_package, m_number);
        const model::Option key = app::Face::keyOf(m_context.face.question(m_package, m_number));
        // With key C, a chosen B is Wrong and no choice is Unanswered, which paintEvent() leaves
        // uncoloured.
        verdict = !chosen ? Verdict::Unanswered : *chosen == key ? Verdict::Right : Verdict::Wrong;
    }
    if (verdict == m_verdict)
        return;
    m_verdict = verdict;
    update();
}

void AnswerCell::sync(const stage::Control& control)
{
    // A control without a sequence reads as 0, which differs from the initial -1, so its first
    // sync still sets the accessible name.
    const int position = control.sequence() ? control.sequence()->position() : 0;
    if (position == m_position)
        return;
    m_position = position;
    const auto chosen = m_context.face.chosenOption(m_package, m_number);
    m_letter = chosen ? wording::optionLetter(*chosen) : QString();
    setAccessibleName(chosen ? u"Soal %1, jawaban %2"_s.arg(m_number).arg(m_letter)
                             : u"Soal %1, belum dijawab"_s.arg(m_number));
    showVerdict();
    // Needed besides showVerdict(), which repaints only on a new verdict: going from one wrong
    // letter to another, or changing the letter while verdicts are hidden, leaves the verdict as
    // it was.
    update();
}

QSize AnswerCell::sizeHint() const
{
    // Measured on a fixed sample and not on the cell's own text, so cells keep their size when a
    // letter appears.
    const QFontMetrics metrics = fontMetrics();
    return { metrics.horizontalAdvance(u"50 E"_s) + 2 * kCellInset,
        metrics.height() + 2 * kCellInset };
}

void AnswerCell::paintEvent(QPaintEvent*)
{
    using namespace theme;
    QColor fill = kCard;
    QColor edge = kLine;
    // A verdict takes precedence over the plain answered colours.
    if (m_verdict == Verdict::Right) {
        fill = kRight;
        edge = kGreen;
    } else if (m_verdict == Verdict::Wrong) {
        fill = kWrong;
        edge = kWarningOne;
    } else if (!m_letter.isEmpty()) {
        fill = kSandLight;
        edge = kSand;
    }
    const qreal border = m_current ? 2 : 1;
    // Replaces only the edge, so the current cell keeps the fill of its verdict or answer.
    if (m_current)
        edge = kTeal;

    QPainter painter(this);
    drawBox(painter, rect(), fill, edge, border, 5);

    // The number in the muted colour, then the chosen letter in bold.
    const QString number = QString::number(m_number);
    const QFontMetrics metrics = fontMetrics();
    QFont letterFont = font();
    letterFont.setBold(true);
    const QFontMetrics letterMetrics(letterFont);
    // Number, space and letter are measured together so that they are centred as one text.
    int textWidth = metrics.horizontalAdvance(number);
    if (!m_letter.isEmpty())
        textWidth += metrics.horizontalAdvance(u' ') + letterMetrics.horizontalAdvance(m_letter);
    // drawText() takes the baseline, not the top. In a cell 20 high with a font of height 16 and
    // ascent 12, that is 2 + 12 = 14.
    const int baseline = (height() - metrics.height()) / 2 + metrics.ascent();
    int x = (width() - textWidth) / 2;
    painter.setPen(kMuted);
    painter.drawText(x, baseline, number);
    if (m_letter.isEmpty())
        return;
    x += metrics.horizontalAdvance(number) + metrics.horizontalAdvance(u' ');
    painter.setFont(letterFont);
    painter.setPen(kInk);
    painter.drawText(x, baseline, m_letter);
}

AnswerSheet::AnswerSheet(model::PackageId package, QWidget* parent)
    : QWidget(parent)
    , m_package(package)
    , m_grid(new QGridLayout)
{
    setObjectName(u"answerSheet"_s);
    // A plain QWidget subclass does not paint a style sheet background without this.
    setAttribute(Qt::WA_StyledBackground);
    setAccessibleName(u"Lembar jawaban"_s);
    auto* inner = new QWidget;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* centring = new CentredColumn(inner, { 10, 6, 10, 8 });
    centring->setWidth(CentredColumn::Width::Wide);
    outer->addWidget(centring);
    auto* layout = new QVBoxLayout(inner);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto* title = new QLabel(u"Lembar jawaban"_s);
    title->setProperty("role", u"small"_s);
    layout->addWidget(title);
    m_grid->setHorizontalSpacing(3);
    m_grid->setVerticalSpacing(3);
    layout->addLayout(m_grid);
}

AnswerCell* AnswerSheet::createCell(const ViewContext& context, int number)
{
    auto* cell = new AnswerCell(context, m_package, number);
    // A cell made late must be given the present state here, because the sheet's setters return
    // early for a value they already hold and would not reach it.
    cell->setCurrent(number == m_current);
    cell->setVerdictShown(m_verdictsShown);
    m_cells.push_back(cell);
    place(cell);
    return cell;
}

void AnswerSheet::setVerdictsShown(bool shown)
{
    // Asked after every event; a clock tick must not walk the cells.
    if (shown == m_verdictsShown)
        return;
    m_verdictsShown = shown;
    for (AnswerCell* cell : m_cells) {
        if (cell)
            cell->setVerdictShown(shown);
    }
}

void AnswerSheet::place(AnswerCell* cell)
{
    // Numbers start at 1. In ten columns question 23 has index 22, so row 2, column 2, both
    // counted from 0.
    const int index = cell->number() - 1;
    m_grid->addWidget(cell, index / m_columns, index % m_columns);
}

int AnswerSheet::columnsFor(int width) const
{
    // A cell holds "50 E" in the sheet's smaller type, with its border and padding.
    const int cell = fontMetrics().horizontalAdvance(u"50 E"_s) * 85 / 100 + 12;
    // Widest first. For cells 30 wide, 25 columns need a width of 774 and 17 need 534, so 600
    // gives 17.
    for (const int columns : { 25, 17 }) {
        if (columns * cell <= width - 24)
            return columns;
    }
    // The fallback for narrower windows, used without checking that ten fit.
    return 10;
}

void AnswerSheet::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int columns = columnsFor(width());
    if (columns == m_columns)
        return;
    m_columns = columns;
    // All cells leave the grid before any is placed again, so none lands in a position another
    // still holds. removeWidget() takes a cell out of the layout without deleting it.
    for (AnswerCell* cell : m_cells) {
        if (cell)
            m_grid->removeWidget(cell);
    }
    for (AnswerCell* cell : m_cells) {
        if (cell)
            place(cell);
    }
}

void AnswerSheet::setCurrent(int number)
{
    if (number == m_current)
        return;
    m_current = number;
    for (AnswerCell* cell : m_cells) {
        // Cells whose state stays the same return early, so at most the old and the new current
        // cell repaint.
        if (cell)
            cell->setCurrent(cell->number() == number);
    }
}

} // namespace qt::widgets
