#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/page_frame.h"

class QVBoxLayout;

namespace qt::pages {

// A package's intro: what the package holds, the time and how it is scored.
class IntroPage final : public Page {
public:
    explicit IntroPage(const ViewContext& context);

    ControlView* createChild(const stage::Control& child, const std::string& path) override;

private:
    const ViewContext& m_context;
    widgets::PageFrame m_frame;
    QVBoxLayout* m_start; // the start button's place, under the rules
};

} // namespace qt::pages
