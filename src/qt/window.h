#pragma once

#include "qt/pages/page.h"
#include "qt/platform/key_filter.h"
#include "qt/widgets/control_view.h"
#include "qt/widgets/theme.h"
#include "scene/scene.h"

#include <QPointer>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

class QGridLayout;
class QVBoxLayout;

namespace app {
class App;
}

namespace qt::platform {
class QtPlatform;
}

namespace qt::widgets {
class AnswerSheet;
class CornerMenuView;
class PromptView;
} // namespace qt::widgets

namespace qt {

using widgets::ControlView;

// The app's one window. After every event it takes the stage's changes and composes the scene
// of the screen that stands, which its views draw: when controls came or went it reconciles its
// widgets with the live controls (a view for each control, made when the control appears,
// removed when it goes), and otherwise brings only the views of the changed controls up to
// date; a clock tick composes nothing and updates the clock alone. It changes the app's state
// only by delivering taps and keys; time reaches the app through the platform.
class Window final : public QWidget, public widgets::ViewHost {
public:
    // How long after a change of screen a press is still taken as the end of the last one: the
    // second press of a double-click must not answer a question the student has not seen.
    static constexpr std::chrono::milliseconds kTapGuard { 300 };
    using Clock = std::function<std::chrono::milliseconds()>;
    // Fits a 1366x768 screen at 125 % with its title bar and a panel; a phone's portrait at least.
    static constexpr QSize kDefaultSize { 960, 540 };
    static constexpr QSize kMinimumSize { 360, 540 };

    Window(app::App& app, platform::QtPlatform& platform);
    ~Window() override;

    // The clock the tap guard reads; a steady clock unless a test sets its own.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Starts the app and shows its first screen.
    void start();
    // Brings the widgets in line with what changed on the stage.
    void refresh();
    void deliverTap(const std::string& path);
    void deliverKey();

    // The widget that shows `control`, or null when it has none.
    QWidget* widgetFor(const stage::Control& control) const;
    // The paths of controls the logic has shown that no view could draw, in the order met.
    const std::vector<std::string>& unshownControls() const { return m_unshown; }

    ControlView* createChild(const stage::Control& child, const std::string& path) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The window's close button asks, as a key does; only the app's leave or the end of the
    // session closes the window.
    void closeEvent(QCloseEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        ControlView* view = nullptr;
        std::uint64_t seen = 0;
        bool reported = false; // a visible control without a view, recorded once
    };

    // What the student looks at; a change of it starts the tap guard.
    struct Sight {
        model::Screen screen;
        model::MenuScene menu;
        bool operator==(const Sight&) const = default;
    };

    // Whether a press now may still belong to the screen before.
    bool isGuarded() const;
    void deliverPress(const std::string& path);
    void deliverCellPress(int number);
    Sight currentSight() const;
    // Where no dialog opens, a close request opens the corner menu's exit panel instead.
    void openExitPanel();
    void continueToExitPanel();
    // The path of the corner menu's button with this role, or empty when it has none.
    std::string menuButtonPath(model::RoleKind kind) const;
    void applyLayout(const scene::Layout& layout);
    void showPage(const model::Screen& screen);
    void syncSequence(
        const stage::Sequence& sequence, widgets::ViewHost& host, const std::string& prefix);
    ControlView* viewFor(
        const stage::Control& control, widgets::ViewHost& host, const std::string& path);
    // The view of the main sequence's panel that hosts a button standing on it.
    ControlView* hostPanelView(model::RoleKind panel);
    ControlView* addOverlay(widgets::PromptView* overlay);
    ControlView* createDialog(const model::ControlRole& role);
    ControlView* createMenu();
    ControlView* createMark(const model::ControlRole& role);
    void forgetWidgetsIn(const QWidget* container);
    void removeUnseen();
    void updateSheet();
    void restack();

    app::App& m_app;
    const app::Face& m_face;
    platform::QtPlatform& m_platform;
    scene::Scene m_scene;
    widgets::ViewContext m_context;
    platform::KeyFilter m_keys;
    QGridLayout* m_stack;
    QWidget* m_base;
    QVBoxLayout* m_baseLayout;
    QPointer<pages::Page> m_page;
    pages::PageKey m_pageKey;
    QPointer<widgets::AnswerSheet> m_sheet;
    bool m_sheetSeen = false;
    QPointer<widgets::CornerMenuView> m_menu;
    QPointer<widgets::PromptView> m_notice;
    QPointer<widgets::PromptView> m_dialog;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::uint64_t m_generation = 0;
    Clock m_clock;
    Sight m_sight;
    std::chrono::milliseconds m_sightChangedAt { std::chrono::milliseconds::min() / 2 };
    bool m_exitPanelPending = false;
    bool m_sessionEnding = false;
    int m_bodyPx = 0;
    std::vector<std::string> m_unshown;
};

} // namespace qt
