#include "qt/window.h"

#include "app/app.h"
#include "qt/platform/qt_platform.h"
#include "qt/platform/window_fill.h"
#include "qt/widgets/answer_sheet.h"
#include "qt/widgets/corner_menu_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/strings.h"
#include "qt/widgets/theme.h"
#include "scene/words.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLayout>
#include <QPalette>
#include <QResizeEvent>
#include <QSessionManager>
#include <QVBoxLayout>
#include <QtDebug>

namespace qt {

using namespace Qt::StringLiterals;

namespace {

    // More passes than the window's widgets are deep: a guard, not a limit they meet.
    constexpr int kMostLayoutPasses = 32;

    // Counts the polish and layout requests delivered while it is installed.
    class LayoutRequestCounter final : public QObject {
    public:
        // Installed on the application object, the filter sees the events of every object in the
        // GUI thread, so requests are counted whichever widget receives them.
        LayoutRequestCounter() { QCoreApplication::instance()->installEventFilter(this); }
        ~LayoutRequestCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
        int delivered = 0;

    protected:
        // Returning false lets each event go on to its receiver; the filter only counts.
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::LayoutRequest || event->type() == QEvent::PolishRequest)
                ++delivered;
            return false;
        }
    };

    // Delivers the polish and layout requests now, and those they post in turn, so that the
    // event loop's next paint is the screen's only one: a button's polish request taken after
    // a paint asks for a second layout, and each layout's pass posts its parent's request.
    void settleLayouts()
    {
        // `before` starts at -1, so at least one pass runs; the loop ends after a pass that
        // delivers nothing. If the first pass delivers 5 requests and the second 2, the count goes
        // 0, 5, 7, and a third pass finds it still 7 and stops.
        const LayoutRequestCounter counter;
        for (int pass = 0, before = -1; pass < kMostLayoutPasses && counter.delivered != before;
             ++pass) {
            before = counter.delivered;
            // Polish goes first because it can post layout requests, which the next line then
            // delivers in the same pass.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        }
    }

} // namespace
using model::RoleKind;
using widgets::PromptView;

Window::Window(app::App& app, platform::QtPlatform& platform)
    : m_app(app)
    , m_face(app.face())
    , m_platform(platform)
    , m_context { app.face(), m_scene, [this](const std::string& path) { deliverPress(path); },
        [this](int number) { deliverCellPress(number); } }
    , m_keys([this] { deliverKey(); })
    , m_stack(new QGridLayout(this))
    , m_base(new QWidget)
    , m_baseLayout(new QVBoxLayout(m_base))
    , m_clock([] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
    })
{
    setObjectName(u"window"_s);
    setWindowTitle(widgets::toQString(scene::words::kAppName));
    // The window's own fill is the paper; a style-sheet background would paint it a second time.
    QPalette paper = palette();
    paper.setColor(QPalette::Window, widgets::theme::kPaper);
    setPalette(paper);
    applyLayout(widgets::theme::layoutFor(kDefaultSize));
    setMinimumSize(kMinimumSize);
    resize(kDefaultSize);

    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_base, 0, 0);
    m_baseLayout->setContentsMargins(0, 0, 0, 0);
    m_baseLayout->setSpacing(0);

    QApplication::instance()->installEventFilter(&m_keys);
    m_platform.onDisplayTick = [this] { m_app.stage().displayTick(); };
    m_platform.onDelivered = [this] { refresh(); };
    if (auto* gui = qobject_cast<QGuiApplication*>(QApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this,
            [this](QSessionManager&) { m_sessionEnding = true; });
    }
}

Window::~Window()
{
    // Both callbacks capture this window, and the platform is only referenced here, so it must not
    // keep them once the window is gone.
    m_platform.onDisplayTick = nullptr;
    m_platform.onDelivered = nullptr;
}

void Window::start()
{
    m_app.start();
    refresh();
}

void Window::deliverTap(const std::string& path)
{
    // No tap guard here: openExitPanel() and continueToExitPanel() tap right after a scene change,
    // and a guard would drop those taps.
    m_app.stage().tap(path);
    refresh();
}

void Window::deliverKey()
{
    m_app.stage().keyDown();
    refresh();
}

bool Window::isGuarded() const
{
    return m_clock() - m_sightChangedAt < kTapGuard;
}

void Window::deliverPress(const std::string& path)
{
    if (!isGuarded())
        deliverTap(path);
}

void Window::deliverCellPress(int number)
{
    if (isGuarded())
        return;
    m_app.tapCell(number);
    refresh();
}

Window::Sight Window::currentSight() const
{
    const stage::Control* menu = m_face.mainControl(RoleKind::CornerMenu);
    model::MenuScene shown = menu ? app::Face::menuScene(*menu) : model::MenuScene {};
    shown.openness = 0; // an animation's frames are one change, not many
    return { m_face.screen(), shown };
}

void Window::closeEvent(QCloseEvent* event)
{
    const auto* gui = qobject_cast<const QGuiApplication*>(QApplication::instance());
    if (m_platform.isLeaving() || m_sessionEnding || (gui && gui->isSavingSession())) {
        event->accept();
        return;
    }
    // Refused before anything is asked: the window stays open, and leaving then depends on the
    // answer given in the dialog or panel.
    event->ignore();
    if (m_face.mainControl(RoleKind::ExitDialog) || m_face.mainControl(RoleKind::StopDialog))
        deliverKey();
    else
        openExitPanel();
}

std::string Window::menuButtonPath(RoleKind kind) const
{
    const stage::Control* menu = m_face.mainControl(RoleKind::CornerMenu);
    if (!menu || !menu->sequence())
        return {};
    // Hidden buttons are passed over, so a path comes back only for a button the student could tap
    // now. It has the same "parent/child" form that syncSequence() builds.
    for (const auto& child : menu->sequence()->controls()) {
        if (app::Face::roleOf(*child).kind == kind && child->isVisible())
            return menu->name() + '/' + child->name();
    }
    return {};
}

void Window::openExitPanel()
{
    // If the exit button is already visible, one tap is enough; otherwise the menu must be opened
    // first and the exit tap waits for it.
    const std::string exit = menuButtonPath(RoleKind::MenuExit);
    if (!exit.empty()) {
        deliverTap(exit);
        return;
    }
    const std::string open = menuButtonPath(RoleKind::MenuButton);
    if (open.empty())
        return;
    // Set before the tap, because the refresh() inside deliverTap() already checks it.
    m_exitPanelPending = true;
    deliverTap(open);
}

void Window::continueToExitPanel()
{
    const model::MenuScene menu = m_sight.menu;
    if (menu.phase == model::MenuPhase::Opening)
        return;
    m_exitPanelPending = false;
    if (menu.phase == model::MenuPhase::Open && menu.panel == model::MenuPanel::Items)
        deliverTap(menuButtonPath(RoleKind::MenuExit));
}

QWidget* Window::widgetFor(const stage::Control& control) const
{
    // A lookup with find() rather than operator[], so asking about an unknown control adds no
    // entry. The pointer also reads null once the widget has been deleted.
    const auto found = m_entries.find(control.id());
    return found == m_entries.end() ? nullptr : found->second.widget.data();
}

void Window::refresh()
{
    const stage::Changes changes = m_app.stage().takeChanges();
    const bool placed = changes.placement || !m_page;
    // A tick needs the clock's view and the page's time warning, nothing more.
    const bool tick = !placed && app::Face::isClockTick(changes);
    if (tick) {
        if (auto warning = scene::warning(m_face); warning != m_scene.warning) {
            m_scene.warning = std::move(warning);
            m_page->syncPage();
        }
    } else {
        m_scene = scene::compose(m_face);
    }
    if (placed) {
        showPage(m_scene.screen);
        ++m_generation;
        m_sheetSeen = false;
        syncSequence(m_face.stage().main(), *this, {});
        removeUnseen();
    } else {
        // Nothing came or went: only the views of the controls that changed have work.
        for (const stage::Control* control : changes.controls) {
            const auto found = m_entries.find(control->id());
            if (found == m_entries.end() || !found->second.widget)
                continue;
            widgets::setShownIfChanged(*found->second.widget, control->isVisible());
            found->second.view->sync(*control);
        }
        if (tick)
            return;
    }
    m_page->syncPage();
    updateSheet();
    settleLayouts();
    m_page->laidOut();
    if (const Sight sight = currentSight(); !(sight == m_sight)) {
        m_sight = sight;
        m_sightChangedAt = m_clock();
    }
    if (m_exitPanelPending)
        continueToExitPanel();
}

void Window::showPage(const model::Screen& screen)
{
    // Screens with equal keys share one page, which then only receives the new screen through
    // setScreen().
    const pages::PageKey key = pages::pageKeyFor(screen);
    if (!m_page || !(key == m_pageKey)) {
        if (m_page) {
            // The old widgets live until the deferred delete, so entries left in place would make
            // viewFor() return views of the page being dropped.
            forgetWidgetsIn(m_page);
            // Hidden at once, deleted later: a button of this page may be mid-tap.
            m_page->hide();
            m_page->deleteLater();
        }
        // The unique_ptr lets go here because inserting the page into the layout gives it a parent
        // widget, which then owns it.
        m_page = pages::makePage(key, m_context).release();
        m_pageKey = key;
        // Index 0 keeps the page above an answer sheet that already exists, and the stretch gives
        // it the spare height.
        m_baseLayout->insertWidget(0, m_page, 1);
        m_page->show(); // now, not when the layout gets round to it
    }
    m_page->setScreen(screen);
}

void Window::syncSequence(
    const stage::Sequence& sequence, widgets::ViewHost& host, const std::string& prefix)
{
    for (const auto& control : sequence.controls()) {
        const std::string path = prefix + control->name();
        ControlView* view = viewFor(*control, host, path);
        // Controls nested in one without a view are skipped too, since that view would have been
        // their host.
        if (!view)
            continue;
        // Tells removeUnseen() that the answer sheet is still needed.
        if (app::Face::roleOf(*control).kind == RoleKind::AnswerMark)
            m_sheetSeen = true;
        widgets::setShownIfChanged(*view->asWidget(), control->isVisible());
        view->sync(*control);
        // The view just found becomes the host, so nested controls are created by their parent's
        // view and not by the window.
        if (const stage::Sequence* nested = control->sequence())
            syncSequence(*nested, *view, path + '/');
    }
}

ControlView* Window::viewFor(
    const stage::Control& control, widgets::ViewHost& host, const std::string& path)
{
    // This reference stays valid through createChild(), which may add entries by way of
    // hostPanelView(): an unordered_map keeps its elements in place when it grows.
    Entry& entry = m_entries[control.id()];
    entry.seen = m_generation;
    // The view is a plain pointer, good only while its widget lives, so the guarded widget pointer
    // is tested with it.
    if (entry.view && entry.widget)
        return entry.view;
    entry.view = host.createChild(control, path);
    entry.widget = entry.view ? entry.view->asWidget() : nullptr;
    if (entry.widget) {
        entry.widget->setObjectName(QString::fromStdString(path));
    } else {
        entry.view = nullptr;
        // A control the logic shows but no view draws: a student could never see or tap it.
        if (control.isVisible() && !entry.reported) {
            entry.reported = true;
            m_unshown.push_back(path);
            qWarning("latihan-geografi: no view shows the control %s", path.c_str());
        }
    }
    return entry.view;
}

ControlView* Window::hostPanelView(RoleKind panel)
{
    // Goes through viewFor(), so a button that comes before its panel in the sequence still finds
    // a host; the walk later meets the panel and reuses that view.
    const stage::Control* control = m_face.mainControl(panel);
    return control ? viewFor(*control, *this, control->name()) : nullptr;
}

ControlView* Window::createChild(const stage::Control& child, const std::string& path)
{
    const model::ControlRole role = app::Face::roleOf(child);
    if (const auto panel = model::hostPanelOf(role.kind)) {
        ControlView* host = hostPanelView(*panel);
        return host ? host->createChild(child, path) : nullptr;
    }
    switch (role.kind) {
    case RoleKind::ExitDialog:
    case RoleKind::StopDialog:
    case RoleKind::TimeUpNotice:
        return createDialog(role);
    case RoleKind::CornerMenu:
        return createMenu();
    case RoleKind::AnswerMark:
        return createMark(role);
    default:
        return m_page ? m_page->createChild(child, path) : nullptr;
    }
}

ControlView* Window::createDialog(const model::ControlRole& role)
{
    if (role.kind == RoleKind::TimeUpNotice) {
        m_notice = new PromptView(m_context, PromptView::Look::Overlay,
            [](const scene::Scene& shown) { return shown.notice ? &*shown.notice : nullptr; });
        return addOverlay(m_notice);
    }
    m_dialog = new PromptView(m_context, PromptView::Look::Overlay,
        [](const scene::Scene& shown) { return shown.dialog ? &*shown.dialog : nullptr; });
    return addOverlay(m_dialog);
}

ControlView* Window::addOverlay(PromptView* overlay)
{
    m_stack->addWidget(overlay, 0, 0);
    // Callers store the overlay in m_notice or m_dialog first; restack() raises only what those
    // members point to.
    restack();
    return overlay;
}

ControlView* Window::createMenu()
{
    auto* menu = new widgets::CornerMenuView(m_context);
    m_stack->addWidget(menu, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    menu->onExpandedChanged = [this, menu](bool expanded) {
        m_stack->setAlignment(
            menu, expanded ? Qt::Alignment() : Qt::Alignment(Qt::AlignTop | Qt::AlignLeft));
    };
    m_menu = menu;
    restack();
    return menu;
}

ControlView* Window::createMark(const model::ControlRole& role)
{
    if (!role.package || role.number < 1)
        return nullptr;
    const model::PackageId package = *role.package;
    if (m_sheet && m_sheet->package() != package) {
        forgetWidgetsIn(m_sheet);
        m_sheet->hide();
        m_sheet->deleteLater();
        m_sheet = nullptr;
    }
    if (!m_sheet) {
        m_sheet = new widgets::AnswerSheet(package, m_context.tapCell);
        m_baseLayout->addWidget(m_sheet);
        m_sheet->show();
    }
    return m_sheet->createCell(role.number);
}

void Window::forgetWidgetsIn(const QWidget* container)
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // An entry without a widget may be the one being made right now; leave it be.
        if (it->second.widget && container->isAncestorOf(it->second.widget))
            it = m_entries.erase(it);
        else
            ++it;
    }
}

void Window::removeUnseen()
{
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        // A reported entry is kept though it has no widget; erasing it would log the same control
        // again on the next walk.
        if (it->second.seen == m_generation && (it->second.widget || it->second.reported)) {
            ++it;
            continue;
        }
        // Hidden at once, deleted later: the widget may be the button being tapped. One on a
        // screen the page left behind is already out of sight and goes with that screen.
        if (QWidget* widget = it->second.widget; widget && !m_page->leftBehind(*widget)) {
            widget->hide();
            widget->deleteLater();
        }
        it = m_entries.erase(it);
    }
    // The walk met no answer mark, so the sheet has no cells left to show.
    if (m_sheet && !m_sheetSeen) {
        m_sheet->hide();
        m_sheet->deleteLater();
        m_sheet = nullptr;
    }
}

void Window::updateSheet()
{
    if (m_sheet && m_scene.sheet)
        m_sheet->showSheet(*m_scene.sheet);
}

void Window::restack()
{
    // The menu over the screen, the time-up notice over the menu, the dialog over everything.
    for (QWidget* overlay : { static_cast<QWidget*>(m_menu.data()),
             static_cast<QWidget*>(m_notice.data()), static_cast<QWidget*>(m_dialog.data()) }) {
        if (overlay)
            overlay->raise();
    }
}

void Window::applyLayout(const scene::Layout& layout)
{
    if (layout.bodyPx == m_bodyPx)
        return;
    m_bodyPx = layout.bodyPx;
    // The application's font, so widgets made before they join the window measure alike.
    QApplication::setFont(widgets::theme::baseFont(layout.bodyPx));
    setStyleSheet(widgets::theme::styleSheet(layout.bodyPx));
    for (QWidget* widget : findChildren<QWidget*>()) {
        if (auto* scaled = dynamic_cast<widgets::theme::Scaled*>(widget))
            scaled->followLayout();
    }
    // The resize laid the widgets out in the old type before it reached the window: again.
    for (QLayout* laidOut : findChildren<QLayout*>())
        laidOut->invalidate();
    settleLayouts();
}

void Window::resizeEvent(QResizeEvent* event)
{
    applyLayout(widgets::theme::layoutFor(event->size()));
    QWidget::resizeEvent(event);
}

void Window::showEvent(QShowEvent* event)
{
    // The native window exists by now and is not yet mapped: it takes the paper as its fill.
    platform::fillUncoveredWith(*this, widgets::theme::kPaper);
    QWidget::showEvent(event);
}

} // namespace qt
