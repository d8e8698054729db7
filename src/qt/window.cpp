#include "qt/window.h"

#include "app/app.h"
#include "qt/answer_sheet.h"
#include "qt/corner_menu_view.h"
#include "qt/prompt_view.h"
#include "qt/qt_platform.h"
#include "qt/reading.h"
#include "qt/theme.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace window {

using namespace Qt::StringLiterals;

namespace {

    // Buttons of the main sequence that stand on another control's panel.
    struct Partner {
        std::string_view button;
        std::string_view panel;
    };
    constexpr Partner kPartners[] = {
        { "button1", "respon" },
        { "button2", "respon" },
        { "button5", "button4" },
        { "mulaiulangi", "responulangi" },
    };

    constexpr std::string_view kMarkStem = "jawaban";

} // namespace

Window::Window(app::App& app, QtPlatform& platform)
    : m_app(app)
    , m_platform(platform)
    , m_context { app, [this](const std::string& path) { deliverTap(path); } }
    , m_keys([this] { deliverKey(); })
    , m_stack(new QGridLayout(this))
    , m_base(new QWidget)
    , m_baseLayout(new QVBoxLayout(m_base))
{
    setObjectName(u"window"_s);
    setWindowTitle(u"Latihan Geografi"_s);
    setAttribute(Qt::WA_StyledBackground);
    setFont(theme::baseFont());
    setStyleSheet(theme::styleSheet());
    setMinimumSize(360, 640);
    resize(420, 760);

    m_stack->setContentsMargins(0, 0, 0, 0);
    m_stack->addWidget(m_base, 0, 0);
    m_baseLayout->setContentsMargins(0, 0, 0, 0);
    m_baseLayout->setSpacing(0);

    QCoreApplication::instance()->installEventFilter(&m_keys);
    m_platform.onDisplayTick = [this] { m_app.stage().displayTick(); };
    m_platform.onDelivered = [this] { refresh(); };
}

Window::~Window()
{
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
    m_app.stage().tap(path);
    refresh();
}

void Window::deliverKey()
{
    m_app.stage().keyDown();
    refresh();
}

QWidget* Window::widgetFor(const stage::Control& control) const
{
    const auto found = m_entries.find(control.id());
    return found == m_entries.end() ? nullptr : found->second.widget.data();
}

void Window::refresh()
{
    const stage::Sequence& main = m_app.stage().main();
    showPage(main.position());
    ++m_generation;
    m_sheetSeen = false;
    syncSequence(main, *this, {});
    removeUnseen();
    m_page->syncPage(main);
    updateSheet(main);
}

void Window::showPage(int screen)
{
    const PageKey key = pageKeyFor(screen);
    if (!m_page || !(key == m_pageKey)) {
        if (m_page) {
            forgetWidgetsIn(m_page);
            // Hidden at once, deleted later: a button of this page may be mid-tap.
            m_page->hide();
            m_page->deleteLater();
        }
        m_page = makePage(key, m_context).release();
        m_pageKey = key;
        m_baseLayout->insertWidget(0, m_page, 1);
        m_page->show(); // now, not when the layout gets round to it
    }
    m_page->setScreen(screen);
}

void Window::syncSequence(
    const stage::Sequence& sequence, ViewHost& host, const std::string& prefix)
{
    for (const auto& control : sequence.controls()) {
        const std::string path = prefix + control->name();
        ControlView* view = viewFor(*control, host, path);
        if (!view)
            continue;
        if (control->name().starts_with(kMarkStem))
            m_sheetSeen = true;
        setShownIfChanged(*view->asWidget(), control->isVisible());
        view->sync(*control);
        if (const stage::Sequence* nested = control->sequence())
            syncSequence(*nested, *view, path + '/');
    }
}

ControlView* Window::viewFor(const stage::Control& control, ViewHost& host, const std::string& path)
{
    Entry& entry = m_entries[control.id()];
    entry.seen = m_generation;
    if (entry.view && entry.widget)
        return entry.view;
    entry.view = host.createChild(control, path);
    entry.widget = entry.view ? entry.view->asWidget() : nullptr;
    if (entry.widget)
        entry.widget->setObjectName(QString::fromStdString(path));
    else
        entry.view = nullptr;
    return entry.view;
}

ControlView* Window::partnerView(std::string_view name)
{
    const stage::Control* panel = m_app.stage().main().control(name);
    return panel ? viewFor(*panel, *this, std::string(name)) : nullptr;
}

ControlView* Window::createChild(const stage::Control& child, const std::string& path)
{
    const std::string& name = child.name();
    for (const Partner& partner : kPartners) {
        if (name == partner.button) {
            ControlView* panel = partnerView(partner.panel);
            return panel ? panel->createChild(child, path) : nullptr;
        }
    }
    const int screen = m_app.stage().main().position();
    const int package = packageAt(screen);
    if (name == "respon") {
        if (package >= 0 && isAttemptScreen(m_app.packages().info(package), screen)) {
            auto* dialog
                = new PromptView(m_context, PromptView::Look::Overlay, u"Akhiri tes?"_s, {},
                    { { "button1", u"Kembali ke soal"_s, "" },
                        { "button2", u"Akhiri tes"_s, "quiet" } });
            dialog->setMessageSource([this, package] {
                const auto& info = m_app.packages().info(package);
                const int left = unansweredCount(m_app.stage().main(), info);
                QString message = left > 0 ? u"Masih ada %1 soal yang belum dijawab."_s.arg(left)
                                           : u"Semua soal pilihan ganda sudah dijawab."_s;
                return message + u" Waktu terus berjalan selama pesan ini terbuka."_s;
            });
            m_dialog = dialog;
            return addOverlay(dialog);
        }
        auto* dialog = new PromptView(m_context, PromptView::Look::Overlay,
            u"Keluar dari aplikasi?"_s, u"Jawaban dan skor tidak disimpan."_s,
            { { "button1", u"Ya, keluar"_s, "quiet" }, { "button2", u"Tidak"_s, "" } });
        m_dialog = dialog;
        return addOverlay(dialog);
    }
    if (name == "button4") {
        auto* notice = new PromptView(m_context, PromptView::Look::Overlay, u"Waktu habis!"_s,
            u"Dua jam sudah berlalu. Jawaban yang sudah kamu pilih tetap dinilai."_s,
            { { "button5", u"Lihat skor"_s, "accent" } });
        m_notice = notice;
        return addOverlay(notice);
    }
    if (name == "menu")
        return createMenu(child);
    if (name.starts_with(kMarkStem))
        return createMark(child);
    return m_page ? m_page->createChild(child, path) : nullptr;
}

ControlView* Window::addOverlay(PromptView* overlay)
{
    m_stack->addWidget(overlay, 0, 0);
    restack();
    return overlay;
}

ControlView* Window::createMenu(const stage::Control& control)
{
    int context = -1;
    for (std::size_t i = 0; i < packages::kCatalogue.size(); ++i) {
        if (packages::kCatalogue[i].menuVariant == control.def().tag)
            context = static_cast<int>(i);
    }
    auto* menu = new CornerMenuView(m_context, context);
    m_stack->addWidget(menu, 0, 0, Qt::AlignTop | Qt::AlignLeft);
    menu->onExpandedChanged = [this, menu](bool expanded) {
        m_stack->setAlignment(
            menu, expanded ? Qt::Alignment() : Qt::Alignment(Qt::AlignTop | Qt::AlignLeft));
    };
    m_menu = menu;
    restack();
    return menu;
}

ControlView* Window::createMark(const stage::Control& control)
{
    // "jawaban12_geo2": the number, then the package's suffix.
    const std::string& name = control.name();
    const auto underscore = name.find('_');
    if (underscore == std::string::npos)
        return nullptr;
    const packages::PackageInfo* package
        = packages::findPackage(std::string_view(name).substr(underscore + 1));
    const int number
        = QString::fromStdString(name.substr(kMarkStem.size(), underscore - kMarkStem.size()))
              .toInt();
    if (!package || number < 1)
        return nullptr;
    if (m_sheet && &m_sheet->package() != package) {
        forgetWidgetsIn(m_sheet);
        m_sheet->hide();
        m_sheet->deleteLater();
    }
    if (!m_sheet || &m_sheet->package() != package) {
        m_sheet = new AnswerSheet(*package);
        m_baseLayout->addWidget(m_sheet);
        m_sheet->show();
    }
    return m_sheet->createCell(number);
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
        if (it->second.seen == m_generation && it->second.widget) {
            ++it;
            continue;
        }
        if (QWidget* widget = it->second.widget) {
            // Hidden at once, deleted later: the widget may be the button being tapped.
            widget->hide();
            widget->deleteLater();
        }
        it = m_entries.erase(it);
    }
    if (m_sheet && !m_sheetSeen) {
        m_sheet->hide();
        m_sheet->deleteLater();
        m_sheet = nullptr;
    }
}

void Window::updateSheet(const stage::Sequence& main)
{
    if (!m_sheet)
        return;
    const packages::PackageInfo& info = m_sheet->package();
    const int screen = main.position();
    int current = 0;
    if (screen >= info.firstQuestionScreen && screen <= info.lastQuestionScreen())
        current = screen - info.firstQuestionScreen + 1;
    else if (const stage::Sequence* pager = main.nested(info.pager))
        current = pager->position() <= info.questionCount ? pager->position() : 0;
    m_sheet->setCurrent(current);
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

void Window::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (auto& [id, entry] : m_entries) {
        if (entry.widget)
            entry.view->windowResized(event->size());
    }
}

} // namespace window
