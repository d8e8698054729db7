#pragma once

#include "qt/control_view.h"

#include <QScrollArea>

#include <string>

namespace window {

// A scrollable pane: a real scroll area whose height is its settings' share of the window's
// height, showing the content page its settings name. Each time its screen or page applies
// the settings again, it takes them and starts at the top. It never changes its settings itself.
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
    std::string m_source;

    void fitWindowHeight(int windowHeight);
};

} // namespace window
