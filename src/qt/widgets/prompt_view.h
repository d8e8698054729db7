#pragma once

#include "qt/widgets/control_view.h"
#include "qt/widgets/theme.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QBoxLayout;
class QLabel;

namespace qt::widgets {

// A question put to the student, as the scene's prompt says it: a title, a message and the
// buttons whose controls the stage provides, in the scene's order. It shows a dialog, a notice,
// the retry prompt or the buttons of a menu's panel; what its buttons do is the stage's.
class PromptView final : public QWidget, public ControlView, public theme::Scaled {
public:
    enum class Look {
        Overlay, // a card over the screen, which it dims
        Card, // a card in the flow of the screen
        Buttons, // the buttons alone, inside a panel that shows the prompt's words
    };
    // Where the prompt stands in a scene; null while it is not shown.
    using Source = std::function<const scene::Prompt*(const scene::Scene&)>;

    PromptView(const ViewContext& context, Look look, Source source);

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;
    void followLayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPrompt();
    // The buttons side by side where their labels fit so, else one above the other.
    void arrangeButtons();

    const ViewContext& m_context;
    Look m_look;
    Source m_source;
    QWidget* m_card;
    QLabel* m_title = nullptr;
    QLabel* m_message = nullptr;
    QBoxLayout* m_row;
};

// Puts `widget` into `layout` among the widgets already there in the order of their ranks.
void insertRanked(QBoxLayout& layout, QWidget* widget, int rank, int stretch = 0);
// Moves the buttons of `layout` into the order of `buttons`, matched by their paths; the rest
// keep their order after them.
void followOrder(QBoxLayout& layout, const std::vector<scene::Button>& buttons);

} // namespace qt::widgets
