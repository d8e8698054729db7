#pragma once

#include "qt/pages/page.h"

namespace qt::pages {

// The answer key screen: its pager is the whole page.
class AnswerKeyPage final : public Page {
public:
    explicit AnswerKeyPage(const ViewContext& context);

    ControlView* createChild(const stage::Control& child, const std::string& path) override;

private:
    const ViewContext& m_context;
};

} // namespace qt::pages
