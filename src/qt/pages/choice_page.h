#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/page_frame.h"

class QVBoxLayout;

namespace qt::pages {

// The examination choice, or the choice of a package of one examination.
class ChoicePage final : public Page {
public:
    explicit ChoicePage(const ViewContext& context);

    void syncPage() override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;

private:
    const ViewContext& m_context;
    widgets::PageFrame m_frame;
    QVBoxLayout* m_buttons;
};

} // namespace qt::pages
