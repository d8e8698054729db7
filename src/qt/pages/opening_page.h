#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/buttons.h"
#include "qt/widgets/theme.h"

class QGraphicsOpacityEffect;
class QHBoxLayout;
class QLabel;

namespace qt::widgets {
class GlobeArt;
}

namespace qt::pages {

// The opening: the globe draws itself while the title fades in; its last screen is the title
// screen with its start button.
class OpeningPage final : public Page, public widgets::theme::Scaled {
public:
    explicit OpeningPage(const ViewContext& context);

    void setScreen(const model::Screen& screen) override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;
    void followLayout() override;

private:
    const ViewContext& m_context;
    widgets::GlobeArt* m_art;
    QLabel* m_title;
    QLabel* m_subtitle;
    QGraphicsOpacityEffect* m_titleFade;
    QGraphicsOpacityEffect* m_subtitleFade;
    QHBoxLayout* m_buttonRow;
    widgets::WrappingButton* m_placeholder = nullptr; // the start button's place until it comes
};

} // namespace qt::pages
