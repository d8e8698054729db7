#pragma once

#include "qt/widgets/control_view.h"
#include "qt/widgets/theme.h"

#include <QWidget>

#include <functional>

class QFrame;
class QGridLayout;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace qt::widgets {

// The corner menu: closed, a round button in the top-left corner; opening and closing, a
// panel that grows out of that corner and shrinks back into it over a dimmed screen; open,
// the panel with the menu's words and buttons: its items, its exit panel, a confirmation or a
// start panel. It draws what the scene's menu says; it never moves the menu.
class CornerMenuView final : public QWidget, public ControlView, public theme::Scaled {
public:
    explicit CornerMenuView(const ViewContext& context);

    // Called when the menu starts or stops covering the whole window.
    std::function<void(bool expanded)> onExpandedChanged;

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;
    void followLayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool isExpanded() const { return m_phase != model::MenuPhase::Closed; }
    void showMenu(const scene::Menu& menu);
    QRectF panelRect() const;

    const ViewContext& m_context;
    bool m_shownOnce = false;
    model::MenuPhase m_phase = model::MenuPhase::Closed;
    double m_openness = 0; // eased
    QGridLayout* m_stack;
    QWidget* m_front;
    QVBoxLayout* m_frontLayout;
    QFrame* m_panel;
    QLabel* m_title;
    QLabel* m_message;
    QVBoxLayout* m_items;
    QVBoxLayout* m_inner;
    QBoxLayout* m_actions;
    QLabel* m_version;
};

} // namespace qt::widgets
