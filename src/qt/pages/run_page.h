#pragma once

#include "qt/pages/page.h"

namespace qt::widgets {
class TransitionArt;
}

namespace qt::pages {

// A run between two choice screens, drawn from how far it has come.
class RunPage final : public Page {
public:
    explicit RunPage(const ViewContext& context);

    void setScreen(const model::Screen& screen) override;

private:
    const ViewContext& m_context;
    widgets::TransitionArt* m_art;
};

} // namespace qt::pages
