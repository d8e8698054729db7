#pragma once

#include "qt/control_view.h"

#include <QWidget>

#include <functional>

class QFrame;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace window {

// The corner menu: closed, a round button in the top-left corner; opening and closing, a
// panel that grows out of that corner and shrinks back into it over a dimmed screen; open,
// the panel with the menu's buttons, its exit panel, a confirmation or a start panel. It draws
// what the menu's position says; it never moves the menu.
class CornerMenuView final : public QWidget, public ControlView {
public:
    // `context` is the package whose attempt the menu serves, or -1 outside attempts.
    CornerMenuView(const ViewContext& context, int packageContext);

    // Called when the menu starts or stops covering the whole window.
    std::function<void(bool expanded)> onExpandedChanged;

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isExpanded() const { return m_position != 1; }
    // How far the panel has grown, from 0 (closed) to 1 (open).
    double openness() const;
    void showPosition(int position);
    QRectF panelRect() const;

    const ViewContext& m_context;
    int m_packageContext;
    int m_position = 0;
    QGridLayout* m_stack;
    QWidget* m_front;
    QVBoxLayout* m_frontLayout;
    QFrame* m_panel;
    QLabel* m_title;
    QLabel* m_message;
    QVBoxLayout* m_items;
    QVBoxLayout* m_inner;
    QHBoxLayout* m_actions;
    QLabel* m_version;
};

} // namespace window
