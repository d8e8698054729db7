#pragma once

#include "qt/pages/page.h"
#include "qt/widgets/page_frame.h"

#include <QPointer>

class QBoxLayout;
class QLabel;
class QVBoxLayout;

namespace qt::widgets {
class PaneView;
}

namespace qt::pages {

// A whole attempt, from the first question to the finish screen: the clock and the stop
// button stay in the top bar while the body shows each question, essay or the finish. On a
// wide window a picture, a pane or a long passage stands beside the options; on a narrow one
// above them, with a cue while options lie below the fold.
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
};

} // namespace qt::pages
