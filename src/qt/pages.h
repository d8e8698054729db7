#pragma once

#include "qt/control_view.h"

#include <QWidget>

#include <memory>

namespace window {

enum class PageKind { Blank, Opening, Run, Choice, Intro, Attempt, Score, AnswerKey };

// Which page shows a screen. Screens whose controls stay the same controls from one to the
// next (the opening, a run, a whole attempt) share one page.
struct PageKey {
    PageKind kind = PageKind::Blank;
    int package = -1;
    int first = 0;

    bool operator==(const PageKey&) const = default;
};

PageKey pageKeyFor(int screen);

// The page of one or more screens of the main sequence: the screen's own texts and artwork,
// and places for the views of the screen's controls. Overlays, the corner menu and the answer
// sheet are not a page's; the window keeps them.
class Page : public QWidget, public ViewHost {
public:
    using QWidget::QWidget;

    ControlView* createChild(const stage::Control& child, const std::string& path) override;
    // The main sequence reached `screen`, one of this page's.
    virtual void setScreen(int screen);
    // After the controls were brought in line: texts the page reads from the stage.
    virtual void syncPage(const stage::Sequence& main);
};

std::unique_ptr<Page> makePage(const PageKey& key, const ViewContext& context);

} // namespace window
