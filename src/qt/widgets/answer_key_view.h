#pragma once

#include "qt/widgets/control_view.h"
#include "qt/widgets/page_frame.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace qt::widgets {

// The answer key pager: the page it stands on shows the scene's answer key page, one question
// with all its options, the key, the student's own answer and the solution, or one essay item
// with its model answer. It turns no pages itself; its buttons' taps do, through the stage.
class AnswerKeyView final : public QWidget, public ControlView {
public:
    explicit AnswerKeyView(const ViewContext& context);

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;

private:
    void showPage(const scene::AnswerKeyScreen& page);
    // The pager ignores a turn past either end; its buttons there look it.
    void markEnds();

    const ViewContext& m_context;
    PageFrame m_frame;
    QLabel* m_indicator;
    QVBoxLayout* m_slot;
    QPointer<QWidget> m_content;
    QPointer<QWidget> m_previous;
    QPointer<QWidget> m_next;
    int m_page = 0;
};

} // namespace qt::widgets
