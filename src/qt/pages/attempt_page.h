#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/buttons.h"
#include "qt/widgets/page_frame.h"

#include <QPointer>
#include <QTimer>

#include <array>

class QLabel;
class QVBoxLayout;

namespace qt::widgets {
class PictureView;
}

namespace qt::pages {

// A whole attempt, from the first question to the finish screen: the clock and the stop
// button stay in the top bar while the body shows each question, essay or the finish. While
// the app is idle on a question it builds the next question's body, options included, and
// lays it out hidden, so that the tap that brings it has only to show it.
class AttemptPage final : public Page {
public:
    AttemptPage(const ViewContext& context, model::PackageId package);

    void setScreen(const model::Screen& screen) override;
    void syncPage() override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;

private:
    using OptionButton = widgets::ButtonView<widgets::WrappingButton>;

    // The body of a question screen, and the option buttons made with it ahead of time.
    struct QuestionBody {
        int number = 0;
        QPointer<QWidget> widget;
        QVBoxLayout* contentSlot = nullptr;
        QVBoxLayout* options = nullptr;
        widgets::PictureView* picture = nullptr;
        std::array<QPointer<OptionButton>, model::kOptionCount> buttons;
    };

    QuestionBody buildQuestion(int number, bool withOptions) const;
    OptionButton* makeOption(int number, model::Option option) const;
    void buildAhead(int number);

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
    std::array<QPointer<OptionButton>, model::kOptionCount> m_madeAhead;
    QuestionBody m_ahead;
    QTimer m_aheadTimer;
};

} // namespace qt::pages
