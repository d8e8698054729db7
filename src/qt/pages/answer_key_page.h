#pragma once

#include "qt/pages/page.h"

namespace qt::pages {

// The answer key screen: its pager is the whole page.
class AnswerKeyPage final : public Page {
public:
    AnswerKeyPage(const ViewContext& context, model::PackageId package);

    ControlView* createChild(const stage::Control& child, const std::string& path) override;

private:
    const ViewContext& m_context;
    model::PackageId m_package;
};

} // namespace qt::pages
