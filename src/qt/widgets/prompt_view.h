#pragma once

#include "qt/widgets/control_view.h"

#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QFrame;
class QLabel;

namespace qt::widgets {

// A button a prompt offers: the role of its control, its face and its look.
struct PromptButton {
    model::RoleKind role;
    QString text;
    const char* look = "";
};

// Every confirmation alike: the safe choice first and plain, the destructive one after it and
// quiet.
std::vector<PromptButton> safeThenDestructive(model::RoleKind safe, const QString& safeText,
    model::RoleKind destructive, const QString& destructiveText);

// A question put to the student: a title, a message and the buttons whose controls the stage
// provides. It shows a panel, a dialog or a notice; what its buttons do is the stage's.
class PromptView final : public QWidget, public ControlView {
public:
    enum class Look {
        Overlay, // a card over the screen, which it dims
        Card, // a card in the flow of the screen
        Plain, // text and buttons only, inside another panel
    };

    PromptView(const ViewContext& context, Look look, const QString& title, const QString& message,
        std::vector<PromptButton> buttons);

    // A message read again after every event, for one that follows the stage.
    void setMessageSource(std::function<QString()> source) { m_messageSource = std::move(source); }

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const ViewContext& m_context;
    Look m_look;
    std::vector<PromptButton> m_buttons;
    std::function<QString()> m_messageSource;
    QLabel* m_title;
    QLabel* m_message;
    QBoxLayout* m_row;
};

// Puts `widget` into `layout` among the widgets already there in the order of their ranks.
void insertRanked(QBoxLayout& layout, QWidget* widget, int rank, int stretch = 0);

} // namespace qt::widgets
