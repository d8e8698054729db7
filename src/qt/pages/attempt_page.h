#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/buttons.h"
#include "qt/widgets/page_frame.h"

#include <QPointer>
#include <QTimer>

#include <array>

class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace qt::widgets {
class PaneView;
class PictureView;
} // namespace qt::widgets

namespace qt::pages {

// A whole attempt, from the first question to the finish screen: the clock and the stop
// button stay in the top bar while the body shows each question, essay or the finish. On a
// wide window a picture, a pane or a long passage stands beside the options; on a narrow one
// above them, with a cue while options lie below the fold. While the app is idle on a question
// it builds the next question's body, options included, and lays it out out of sight, so that
// the tap that brings it has only to show it.
class AttemptPage final : public Page {
public:
    AttemptPage(const ViewContext& context, model::PackageId package);

    void setScreen(const model::Screen& screen) override;
    void syncPage() override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;

    // Whether the question's content stands beside its options.
    bool isSideBySide() const;
    // Whether the cue that more options lie below the fold shows.
    bool isScrollCueShown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using OptionButton = widgets::ButtonView<widgets::WrappingButton>;

    // The body of a question screen, and the option buttons made with it ahead of time.
    struct QuestionBody {
        int number = 0;
        QPointer<QWidget> widget;
        QHBoxLayout* heading = nullptr;
        QBoxLayout* split = nullptr;
        QVBoxLayout* contentSlot = nullptr;
        QVBoxLayout* options = nullptr;
        widgets::PictureView* picture = nullptr;
        bool wideContent = false;
        std::array<QPointer<OptionButton>, model::kOptionCount> buttons;
    };

    QuestionBody buildQuestion(int number, bool withOptions) const;
    OptionButton* makeOption(int number, model::Option option) const;
    void buildAhead(int number);
    void arrange();
    void updateScrollCue();
    void showWarning();

    const ViewContext& m_context;
    model::PackageId m_package;
    model::PackageFacts m_facts;
    widgets::PageFrame m_frame;
    model::Screen m_screen;
    QPointer<QWidget> m_body;
    QBoxLayout* m_split = nullptr;
    QVBoxLayout* m_contentSlot = nullptr;
    QVBoxLayout* m_options = nullptr;
    QVBoxLayout* m_finish = nullptr;
    QLabel* m_finishText = nullptr;
    QPointer<widgets::PaneView> m_pane;
    QLabel* m_recorded = nullptr; // which answer the last tap recorded
    QLabel* m_warning; // the time warnings, in words
    model::ClockWarning m_warned = model::ClockWarning::None;
    bool m_wideContent = false; // a picture, a pane or a long passage
    QLabel* m_scrollCue;
    std::array<QPointer<OptionButton>, model::kOptionCount> m_madeAhead;
    QuestionBody m_ahead;
    QTimer m_aheadTimer;
};

} // namespace qt::pages
