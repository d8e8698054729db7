#pragma once

#include "qt/widgets/control_view.h"

#include <QScrollArea>

namespace qt::widgets {

// A scrollable pane: a real scroll area whose height is its settings' share of the window's
// height, showing its question, or the answer key page on view. Each time its screen or page
// applies the settings again, it takes them and starts at the top. It never changes its
// settings itself.
class PaneView final : public QScrollArea, public ControlView {
public:
    explicit PaneView(const ViewContext& context);

    QWidget* asWidget() override { return this; }
    void sync(const stage::Control& control) override;
    void windowResized(const QSize& size) override;

private:
    const ViewContext& m_context;
    int m_applied = -1;
    int m_heightPercent = 60;
    int m_page = 0; // the question or answer key page shown

    QWidget* makeContent(const model::ControlRole& role, int page) const;
    void fitWindowHeight(int windowHeight);
};

} // namespace qt::widgets
