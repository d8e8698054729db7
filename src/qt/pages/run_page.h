#pragma once

#include "qt/pages/page.h"

namespace qt::widgets {
class TransitionArt;
}

namespace qt::pages {

// A run between two choice screens, drawn from how far it has come.
class RunPage final : public Page {
public:
    explicit RunPage(model::Run run);

    void setScreen(const model::Screen& screen) override;

private:
    widgets::TransitionArt* m_art;
};

} // namespace qt::pages
