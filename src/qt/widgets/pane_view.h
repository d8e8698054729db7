#pragma once

#include "qt/widgets/control_view.h"
#include "qt/widgets/theme.h"

#include <QScrollArea>

namespace qt::widgets {

// A scrollable pane showing its question, or the answer key page on view, as the scene has
// them. So that a page has
// one scroll area, it either fills the height its page gives it and scrolls, with the
// scroll bar its settings ask for, or opens out to its whole content inside a page that
// scrolls. Each time its screen or page applies the settings again, it takes them and starts
// at the top. It never changes its settings itself.
class PaneView final : public QScrollArea, public ControlView, public theme::Scaled {
public:
    enum class Flow { Inline, Fill };

    explicit PaneView(const ViewContext& context);

    Flow flow() const { return m_flow; }
    void setFlow(Flow flow);

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;
    // Shows `question` before its control comes, so that the pane can be made while the
    // question before it is on screen; the control's settings apply on sync.
    void showQuestionAhead(const scene::QuestionScreen& question);
    void followLayout() override { fit(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void setContent(QWidget* content);
    void fit();

    const ViewContext& m_context;
    Flow m_flow = Flow::Inline;
    int m_applied = -1;
    bool m_scrollbarAlwaysOn = false;
    int m_page = 0; // the question or answer key page shown
};

} // namespace qt::widgets
