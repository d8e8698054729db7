#pragma once

#include "model/facts.h"
#include "qt/widgets/control_view.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QGridLayout;

namespace qt::widgets {

// One answer mark: a small cell with the question's number and the chosen letter, or blank.
// It reads the marked option; it never sets it. It paints itself: a tap moves the current mark
// and marks an answer, and a style sheet would work its rules out again for each.
class AnswerCell final : public QWidget, public ControlView {
public:
    enum class Verdict { Hidden, Right, Wrong, Unanswered };

    AnswerCell(const ViewContext& context, model::PackageId package, int number);

    int number() const { return m_number; }
    bool isCurrent() const { return m_current; }
    Verdict verdict() const { return m_verdict; }
    void setCurrent(bool current);
    // Colours the cell by whether its answer was right, once the test is over.
    void setVerdictShown(bool shown);

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ViewContext& m_context;
    model::PackageId m_package;
    int m_number;
    int m_position = -1;
    bool m_current = false;
    bool m_verdictShown = false;
    Verdict m_verdict = Verdict::Hidden;
    QString m_letter; // the chosen option's letter, empty while unanswered

    void showVerdict();
};

// The answer sheet of one package: a compact grid with a cell per multiple-choice question,
// small enough that fifty fit a phone's width. It shows marks; it records nothing.
class AnswerSheet final : public QWidget {
public:
    explicit AnswerSheet(model::PackageId package, QWidget* parent = nullptr);

    model::PackageId package() const { return m_package; }
    AnswerCell* createCell(const ViewContext& context, int number);
    // Outlines the cell of the question on screen, or none for 0.
    void setCurrent(int number);
    void setVerdictsShown(bool shown);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Rows of ten on a narrow window, as few and as long rows as fit on a wider one.
    int columnsFor(int width) const;
    void place(AnswerCell* cell);

    model::PackageId m_package;
    QGridLayout* m_grid;
    int m_current = 0;
    bool m_verdictsShown = false;
    int m_columns = 10;
    std::vector<QPointer<AnswerCell>> m_cells;
};

} // namespace qt::widgets
