#pragma once

#include "qt/control_view.h"
#include "qt/key_filter.h"
#include "qt/pages.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>
#include <unordered_map>

class QGridLayout;
class QVBoxLayout;

namespace window {

class AnswerSheet;
class CornerMenuView;
class PromptView;
class QtPlatform;

// The app's one window. After every event it reads the stage and reconciles its widgets with
// the live controls: a view for each control, made when the control appears, removed when it
// goes, and otherwise only brought up to date. It changes the app's state only by delivering
// taps and keys; time reaches the app through the platform.
class Window final : public QWidget, public ViewHost {
public:
    Window(app::App& app, QtPlatform& platform);
    ~Window() override;

    // Starts the app and shows its first screen.
    void start();
    // Brings every widget in line with the stage.
    void refresh();
    void deliverTap(const std::string& path);
    void deliverKey();

    // The widget that shows `control`, or null when it has none.
    QWidget* widgetFor(const stage::Control& control) const;

    ControlView* createChild(const stage::Control& child, const std::string& path) override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Entry {
        QPointer<QWidget> widget;
        ControlView* view = nullptr;
        std::uint64_t seen = 0;
    };

    void showPage(int screen);
    void syncSequence(const stage::Sequence& sequence, ViewHost& host, const std::string& prefix);
    ControlView* viewFor(const stage::Control& control, ViewHost& host, const std::string& path);
    // The view of the named control of the main sequence that hosts another's widget.
    ControlView* partnerView(std::string_view name);
    ControlView* addOverlay(PromptView* overlay);
    ControlView* createMenu(const stage::Control& control);
    ControlView* createMark(const stage::Control& control);
    void forgetWidgetsIn(const QWidget* container);
    void removeUnseen();
    void updateSheet(const stage::Sequence& main);
    void restack();

    app::App& m_app;
    QtPlatform& m_platform;
    ViewContext m_context;
    KeyFilter m_keys;
    QGridLayout* m_stack;
    QWidget* m_base;
    QVBoxLayout* m_baseLayout;
    QPointer<Page> m_page;
    PageKey m_pageKey;
    QPointer<AnswerSheet> m_sheet;
    bool m_sheetSeen = false;
    QPointer<CornerMenuView> m_menu;
    QPointer<PromptView> m_notice;
    QPointer<PromptView> m_dialog;
    std::unordered_map<std::uint64_t, Entry> m_entries;
    std::uint64_t m_generation = 0;
};

} // namespace window
