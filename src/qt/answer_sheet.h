#pragma once

#include "packages/catalogue.h"
#include "qt/control_view.h"

#include <QLabel>
#include <QWidget>

#include <vector>

class QGridLayout;

namespace window {

// One answer mark: a small cell with the question's number and the chosen letter, or blank.
// It reads the mark's position; it never sets it.
class AnswerCell final : public QLabel, public ControlView {
public:
    explicit AnswerCell(int number);

    int number() const { return m_number; }
    void setCurrent(bool current);

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;

private:
    int m_number;
    int m_position = 0;
};

// The answer sheet of one package: a compact grid with a cell per multiple-choice question,
// small enough that fifty fit a phone's width. It shows marks; it records nothing.
class AnswerSheet final : public QWidget {
public:
    explicit AnswerSheet(const packages::PackageInfo& package, QWidget* parent = nullptr);

    const packages::PackageInfo& package() const { return m_package; }
    AnswerCell* createCell(int number);
    // Outlines the cell of the question on screen, or none for 0.
    void setCurrent(int number);

private:
    const packages::PackageInfo& m_package;
    QGridLayout* m_grid;
    int m_current = 0;
};

} // namespace window
