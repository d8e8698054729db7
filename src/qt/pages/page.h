#pragma once

#include "model/screen.h"
#include "qt/widgets/control_view.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace qt::pages {

using widgets::ControlView;
using widgets::ViewContext;
using widgets::ViewHost;

enum class PageKind { Blank, Opening, Run, Choice, Intro, Attempt, Score, AnswerKey };

// Which page shows a screen. Screens whose controls stay the same controls from one to the
// next (the opening, a run, a whole attempt) share one page.
struct PageKey {
    PageKind kind = PageKind::Blank;
    std::optional<model::PackageId> package;
    std::optional<model::Run> run;
    std::optional<model::Exam> exam; // a package choice's; none on the examination choice

    bool operator==(const PageKey&) const = default;
};

PageKey pageKeyFor(const model::Screen& screen);

// The page of one or more screens of the main sequence: it draws the scene's header and body,
// the texts and artwork, and has places for the views of the screen's controls. Overlays, the
// corner menu and the answer sheet are not a page's; the window keeps them.
class Page : public QWidget, public ViewHost {
public:
    using QWidget::QWidget;

    ControlView* createChild(const stage::Control& child, const std::string& path) override;
    // The main sequence reached `screen`, one of this page's.
    virtual void setScreen(const model::Screen& screen);
    // After the controls were brought in line: what the page shows of the scene.
    virtual void syncPage();
    // The window has laid the screen out: what needs the places the layout gave.
    virtual void laidOut() { }
    // Whether `widget` is part of a screen this page left behind and deletes itself.
    virtual bool leftBehind(const QWidget&) const { return false; }
};

std::unique_ptr<Page> makePage(const PageKey& key, const ViewContext& context);

} // namespace qt::pages
