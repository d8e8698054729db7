#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/page_frame.h"
#include "qt/widgets/rich_text.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace qt::widgets {
class PictureView;
}

namespace qt::pages {

// A whole attempt, from the first question to the finish screen: the clock and the stop
// button stay in the top bar while the body shows each question, essay or the finish. While
// the app is idle on a question it lays out the next question's texts, so that the tap that
// brings it has only to show them.
class AttemptPage final : public Page {
public:
    AttemptPage(const ViewContext& context, model::PackageId package);
    ~AttemptPage() override;

    void setScreen(const model::Screen& screen) override;
    void syncPage() override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;

private:
    void layOutAhead(int number);
    // The layout made ahead for `label`'s text, if there is one.
    void adoptAhead(widgets::RichText& label);

    const ViewContext& m_context;
    model::PackageId m_package;
    model::PackageFacts m_facts;
    widgets::PageFrame m_frame;
    model::Screen m_screen;
    QPointer<QWidget> m_body;
    QVBoxLayout* m_contentSlot = nullptr;
    QVBoxLayout* m_options = nullptr;
    QVBoxLayout* m_finish = nullptr;
    QLabel* m_finishText = nullptr;
    QPointer<widgets::RichText> m_questionText;
    std::array<QPointer<widgets::RichText>, model::kOptionCount> m_optionTexts;
    std::vector<widgets::LaidOutText> m_ahead;
    std::unique_ptr<widgets::PictureView> m_aheadPicture; // the next question's, drawn
    int m_aheadPictureFor = 0;
    QTimer m_aheadTimer;
};

} // namespace qt::pages
