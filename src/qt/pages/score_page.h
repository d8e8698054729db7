#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/page_frame.h"

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace qt::pages {

// The score screen: the score, how many answers were right, wrong and left, the topics to study
// again, the time that was left, and the ways on.
class ScorePage final : public Page {
public:
    ScorePage(const ViewContext& context, model::PackageId package);

    void syncPage() override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;

private:
    const ViewContext& m_context;
    model::PackageId m_package;
    widgets::PageFrame m_frame;
    QVBoxLayout* m_scoreSlot;
    QHBoxLayout* m_timeRow;
    QLabel* m_correct;
    QLabel* m_breakdown;
    QLabel* m_weakest;
    QVBoxLayout* m_buttons;
    bool m_retryShown = false;
};

} // namespace qt::pages
