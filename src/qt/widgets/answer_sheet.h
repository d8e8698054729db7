#pragma once

#include "model/facts.h"
#include "qt/widgets/control_view.h"
#include "qt/widgets/theme.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QScrollArea;

namespace qt::widgets {

class CentredColumn;

// One answer mark: a small cell with the question's number, the chosen letter and, once the
// test is over, the mark of its verdict, as the scene's cell says. It paints itself: a tap
// moves the current mark and marks an answer, and a style sheet would work its rules out again
// for each. Where the scene's cell opens its page, a tap on it goes to `onTap`.
class AnswerCell final : public QWidget, public ControlView {
public:
    AnswerCell(int number, std::function<void(int number)> onTap);

    int number() const { return m_number; }
    const scene::Cell& cell() const { return m_cell; }
    // Shows `cell` with `mark` for its verdict, or none.
    void setCell(const scene::Cell& cell, const QString& mark);
    // How the sheet sets its cells: room for `widestMark` where marks show, and on two lines
    // where one is too wide for the sheet.
    void setShape(const QString& widestMark, bool stacked);
    // Its width on one line, with room for the widest mark.
    int lineWidth() const;

    QWidget* asWidget() override { return this; }
    // The sheet shows the scene's cells after every event; the control says nothing more.
    void sync(const stage::Control&) override { }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int m_number;
    std::function<void(int number)> m_onTap;
    scene::Cell m_cell;
    QString m_letter; // the chosen option's letter, empty while unanswered
    QString m_mark;
    QString m_widestMark;
    bool m_stacked = false;
};

// The answer sheet of one package: a compact grid with a cell per multiple-choice question,
// small enough that fifty fit a phone's width, under its title and, with verdicts, a legend of
// their marks; where the layout limits its rows, a strip that scrolls with the current cell in
// view. It shows the scene's sheet; it records nothing.
class AnswerSheet final : public QWidget, public theme::Scaled {
public:
    // A tap on a cell that opens its page goes to `onCellTap`.
    AnswerSheet(model::PackageId package, std::function<void(int number)> onCellTap,
        QWidget* parent = nullptr);

    model::PackageId package() const { return m_package; }
    AnswerCell* createCell(int number);
    void showSheet(const scene::Sheet& sheet);
    void followLayout() override { arrange(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLegend(const std::vector<scene::Sheet::LegendItem>& legend);
    // Rows of ten on a narrow window, as few and as long rows as fit on a wider one; cells on
    // two lines where not even ten fit on one, or, in a strip that scrolls, as many to a row as
    // fit on one line; the legend beside the title where it fits, else under it.
    void arrange();
    void place(AnswerCell* cell);
    // The strip as tall as its rows, or as the layout's limit of them.
    void fitStrip();
    void showCurrentCell();

    model::PackageId m_package;
    std::function<void(int number)> m_onCellTap;
    CentredColumn* m_centring;
    QLabel* m_title;
    QBoxLayout* m_titleRow;
    QHBoxLayout* m_legendRow;
    QScrollArea* m_strip; // the cells, scrolling where the layout limits their rows
    QGridLayout* m_grid;
    std::vector<scene::Sheet::LegendItem> m_legend;
    QString m_widestMark;
    int m_columns = 10;
    bool m_stacked = false;
    int m_rowLimit = 0; // rows shown before the strip scrolls; 0 for all
    int m_current = 0; // the current cell's number, or 0
    std::vector<QPointer<AnswerCell>> m_cells; // by number, from 1
};

} // namespace qt::widgets
