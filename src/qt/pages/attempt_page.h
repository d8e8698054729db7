#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/page_frame.h"

#include "qt/widgets/buttons.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace qt::widgets {
class PaneView;
}

namespace qt::pages {

// A whole attempt, from the first question to the finish screen: the clock and the stop
// button stay in the top bar while the body shows each question, essay or the finish, drawn
// from its scene. On a wide window a wide question's content stands beside the options; on a
// narrow one above them, with a cue while options lie below the fold.
class AttemptPage final : public Page, public widgets::theme::Scaled {
public:
    AttemptPage(const ViewContext& context, model::PackageId package);

    void setScreen(const model::Screen& screen) override;
    void syncPage() override;
    void laidOut() override;
    bool leftBehind(const QWidget& widget) const override;
    ControlView* createChild(const stage::Control& child, const std::string& path) override;
    // The next screen's body, made for the old type, is made again for the new.
    void followLayout() override;

    // Whether the question's content stands beside its options.
    bool isSideBySide() const;
    // Whether the cue that more options lie below the fold shows.
    bool isScrollCueShown() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    using OptionView = widgets::OptionView;
    using ActionView = widgets::ActionView;

    // One screen's body: made on the tap that shows it, or ahead while the one before shows.
    struct Body {
        model::Screen screen;
        QPointer<QWidget> widget;
        QBoxLayout* split = nullptr; // the content and the options, above or beside
        QVBoxLayout* contentSlot = nullptr;
        QVBoxLayout* options = nullptr;
        QWidget* asked = nullptr; // the paragraph that asks, above the options
        QVBoxLayout* finish = nullptr;
        QLabel* finishText = nullptr;
        QLabel* recorded = nullptr; // which answer the last tap recorded
        std::array<OptionView*, model::kOptionCount> madeOptions {}; // not yet taken by a control
        widgets::PaneView* madePane = nullptr; // likewise
        ActionView* madeScore = nullptr; // likewise: the finish screen's way to the score
        std::array<scene::Rich, model::kOptionCount> optionTexts {}; // for buttons made at the tap
        bool wideContent = false; // beside the options where there is room
        QString scrollCue; // its words, on a question
    };

    // The scene of `screen`'s body: the one composed for the screen that stands, or one made
    // for a body made ahead.
    scene::Body sceneOf(const model::Screen& screen) const;
    // With `ahead`, the options, a pane and the finish screen's button are made too, for the
    // controls' views to take.
    Body buildBody(const model::Screen& screen, bool ahead) const;
    void buildQuestion(
        Body& body, QVBoxLayout& layout, const scene::QuestionScreen& question, bool ahead) const;
    void buildFinish(
        Body& body, QVBoxLayout& layout, const scene::FinishScreen& finish, bool ahead) const;
    // The screen whose body is made ahead while this one shows, if any.
    std::optional<model::Screen> aheadScreen() const;
    void buildAhead();
    void dropAhead();
    void arrange();
    static void arrangeBody(Body& body, bool beside);
    void updateScrollCue();
    // Brings the options into view: from their top, or where they are taller than the body,
    // on to its end.
    void scrollToOptions();
    void showWarning();
    // Where a body waits out of sight: made ahead, or left behind to be deleted.
    static QPoint outOfSight(const QWidget& body);
    // Takes a body out of sight; the next idle work deletes it, after the frame it left.
    void retire(QWidget& body);
    void workWhileIdle();

    const ViewContext& m_context;
    model::PackageId m_package;
    widgets::PageFrame m_frame;
    model::Screen m_screen;
    Body m_shown;
    Body m_ahead;
    QTimer m_aheadTimer; // the work done while idle
    std::vector<QPointer<QWidget>> m_retired;
    QPointer<widgets::PaneView> m_pane;
    QLabel* m_warning; // the time warnings, in words
    model::ClockWarning m_warned = model::ClockWarning::None;
    QPushButton* m_scrollCue; // takes its own tap: an option beneath it is not answered
};

} // namespace qt::pages
