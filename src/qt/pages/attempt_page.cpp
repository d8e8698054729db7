#include "qt/pages/attempt_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/labels.h"
#include "qt/widgets/pane_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/theme.h"
#include "qt/widgets/wording.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QHBoxLayout>

#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qt::pages {

using namespace Qt::StringLiterals;
using model::RoleKind;
using model::ScreenKind;
using widgets::makeButton;
using widgets::makeTextLabel;
using widgets::WrappingButton;

namespace {

    // A question text longer than this reads as a passage: it goes beside the options.
    constexpr std::size_t kPassageLength = 420;

} // namespace

AttemptPage::AttemptPage(const ViewContext& context, model::PackageId package)
    : m_context(context)
    , m_package(package)
    , m_facts(app::Face::facts(package))
    , m_frame(*this)
    , m_scrollCue(
          new QLabel(u"Gulir ke bawah untuk pilihan lainnya \u25BE"_s, m_frame.body().viewport()))
{
    m_frame.title().setText(widgets::wording::packageName(m_facts));
    m_warning = makeTextLabel({}, "warning");
    m_warning->setAccessibleName(u"Peringatan waktu"_s);
    m_warning->hide();
    m_frame.insertBelowBar(m_warning);
    m_scrollCue->setProperty("role", u"cue"_s);
    m_scrollCue->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_scrollCue->hide();
    QScrollBar& scroll = *m_frame.body().verticalScrollBar();
    connect(&scroll, &QScrollBar::valueChanged, this, &AttemptPage::updateScrollCue);
    connect(&scroll, &QScrollBar::rangeChanged, this, &AttemptPage::updateScrollCue);
}

void AttemptPage::setScreen(const model::Screen& screen)
{
    if (screen == m_screen)
        return;
    m_screen = screen;
    if (m_body) {
        m_body->hide();
        m_body->deleteLater();
    }
    m_body = new QWidget;
    auto* layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    m_split = nullptr;
    m_options = nullptr;
    m_finish = nullptr;
    m_contentSlot = nullptr;
    m_finishText = nullptr;
    m_wideContent = false;
    // The answer just given, said once on the next screen; it delays nothing.
    const int previous = screen.kind == ScreenKind::Question ? screen.item - 1
        : screen.kind == ScreenKind::Essay && screen.item == m_facts.questionCount + 1
        ? m_facts.questionCount
        : 0;
    const auto recorded
        = previous > 0 ? m_context.face.chosenOption(m_package, previous) : std::nullopt;
    m_recorded = recorded ? makeTextLabel(u"Soal %1: %2 tercatat"_s.arg(previous).arg(
                                              widgets::wording::optionLetter(*recorded)),
                     "recorded")
                          : nullptr;
    if (screen.kind == ScreenKind::Question) {
        const content::Question& question = m_context.face.question(m_package, screen.item);
        auto* heading = new QHBoxLayout;
        heading->addWidget(
            makeTextLabel(
                u"Soal %1 dari %2"_s.arg(screen.item).arg(m_facts.questionCount), "subheading"),
            1);
        if (m_recorded)
            heading->addWidget(m_recorded);
        layout->addLayout(heading);
        m_wideContent = question.questionPane || app::Face::picture(question)
            || question.text.size() > kPassageLength;
        m_split = new QBoxLayout(QBoxLayout::TopToBottom);
        m_split->setSpacing(16);
        m_contentSlot = new QVBoxLayout;
        m_split->addLayout(m_contentSlot, 3);
        // A question with a pane shows its content there; the pane's view builds it.
        if (!question.questionPane) {
            m_contentSlot->addWidget(widgets::makeQuestionContent(question));
            m_contentSlot->addStretch(1);
        }
        m_options = new QVBoxLayout;
        m_options->setSpacing(8);
        auto* optionColumn = new QVBoxLayout;
        optionColumn->addLayout(m_options);
        optionColumn->addStretch();
        m_split->addLayout(optionColumn, 2);
        layout->addLayout(m_split, 1);
    } else if (screen.kind == ScreenKind::Essay) {
        const content::Essay& essay = m_context.face.essay(m_package, screen.item);
        auto* heading = new QHBoxLayout;
        heading->addWidget(
            makeTextLabel(u"Uraian %1 dari %2"_s.arg(screen.item - m_facts.questionCount)
                              .arg(m_facts.essayCount),
                "subheading"),
            1);
        if (m_recorded)
            heading->addWidget(m_recorded);
        layout->addLayout(heading);
        layout->addWidget(widgets::makeEssayContent(essay));
        layout->addStretch();
    } else {
        layout->addWidget(makeTextLabel(u"Tes selesai"_s, "heading"));
        m_finishText = makeTextLabel({});
        layout->addWidget(m_finishText);
        layout->addWidget(makeTextLabel(
            u"Lihat skormu, lalu pelajari kunci jawaban dan pembahasannya."_s, "muted"));
        m_finish = new QVBoxLayout;
        layout->addLayout(m_finish);
        layout->addStretch();
    }
    m_frame.column().addWidget(m_body, 1);
    arrange();
    m_frame.body().verticalScrollBar()->setValue(0);
}

bool AttemptPage::isSideBySide() const
{
    return m_split && m_split->direction() == QBoxLayout::LeftToRight;
}

bool AttemptPage::isScrollCueShown() const
{
    return !m_scrollCue->isHidden();
}

void AttemptPage::resizeEvent(QResizeEvent* event)
{
    Page::resizeEvent(event);
    arrange();
    updateScrollCue();
}

void AttemptPage::arrange()
{
    const bool beside = m_wideContent && widgets::theme::scaleOf(*this).sideBySide;
    m_frame.setColumnWidth(
        beside ? widgets::CentredColumn::Width::Wide : widgets::CentredColumn::Width::Text);
    if (m_split) {
        m_split->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
        // Side by side the two share the width; one above the other, room left goes below.
        m_split->setStretch(0, beside ? 3 : 0);
        m_split->setStretch(1, beside ? 2 : 1);
    }
    // Beside the options a pane fills the height and is the page's one scroll area; above
    // them it opens out in full and the page scrolls.
    if (m_pane)
        m_pane->setFlow(beside ? widgets::PaneView::Flow::Fill : widgets::PaneView::Flow::Inline);
}

void AttemptPage::updateScrollCue()
{
    bool below = false;
    if (m_options && m_options->count() > 0) {
        const QWidget* viewport = m_frame.body().viewport();
        for (int i = 0; i < m_options->count() && !below; ++i) {
            const QWidget* option = m_options->itemAt(i)->widget();
            if (option && option->isVisible()) {
                const int bottom = option->mapTo(viewport, QPoint(0, option->height())).y();
                below = bottom > viewport->height() + 2;
            }
        }
    }
    if (below) {
        m_scrollCue->adjustSize();
        const QWidget* viewport = m_frame.body().viewport();
        m_scrollCue->move((viewport->width() - m_scrollCue->width()) / 2,
            viewport->height() - m_scrollCue->height() - 8);
        m_scrollCue->raise();
    }
    if (m_scrollCue->isHidden() == below)
        m_scrollCue->setVisible(below);
}

void AttemptPage::showWarning()
{
    const model::ClockWarning warning = m_screen.kind == ScreenKind::Finish
        ? model::ClockWarning::None
        : m_context.face.clockWarning(m_package);
    if (warning == m_warned)
        return;
    m_warned = warning;
    const QString text = widgets::wording::timeWarning(warning);
    m_warning->setText(text);
    m_warning->setVisible(!text.isEmpty());
    if (!text.isEmpty()) {
        QAccessibleEvent alert(m_warning, QAccessible::Alert);
        QAccessible::updateAccessibility(&alert);
    }
}

void AttemptPage::syncPage()
{
    if (m_finishText) {
        widgets::setTextIfChanged(*m_finishText,
            u"Kamu menjawab %1 dari %2 soal pilihan ganda."_s
                .arg(m_context.face.sheet(m_package).answered)
                .arg(m_facts.questionCount));
    }
    m_frame.updateFooter();
    showWarning();
    // After the layout has placed this screen's options.
    QMetaObject::invokeMethod(this, &AttemptPage::updateScrollCue, Qt::QueuedConnection);
}

ControlView* AttemptPage::createChild(const stage::Control& child, const std::string& path)
{
    const model::ControlRole role = app::Face::roleOf(child);
    switch (role.kind) {
    case RoleKind::ClockLabel: {
        auto* clock = new widgets::ClockLabel(m_context, m_package, widgets::theme::kTeal);
        m_frame.barEnd().insertWidget(0, clock);
        return clock;
    }
    case RoleKind::StopButton: {
        auto* button
            = makeButton<WrappingButton>(m_context, path, u"Berhenti"_s, u"Berhenti"_s, "bar");
        m_frame.barEnd().addWidget(button);
        return button;
    }
    case RoleKind::QuestionPane: {
        if (!m_contentSlot)
            return nullptr;
        auto* pane = new widgets::PaneView(m_context);
        m_contentSlot->addWidget(pane, 1);
        m_pane = pane;
        arrange();
        return pane;
    }
    case RoleKind::EssayNext: {
        auto* button = makeButton<WrappingButton>(
            m_context, path, u"Lanjut"_s, u"<b>Lanjut</b>"_s, "accent");
        m_frame.footer().addWidget(button);
        return button;
    }
    case RoleKind::FinishScore: {
        if (!m_finish)
            return nullptr;
        auto* button = makeButton<WrappingButton>(
            m_context, path, u"Lihat skor"_s, u"<b>Lihat skor</b>"_s, "accent");
        m_finish->addWidget(button);
        return button;
    }
    case RoleKind::OptionButton: {
        if (!m_options || !role.option)
            return nullptr;
        const content::Question& question = m_context.face.question(m_package, role.number);
        const std::string& text = question.options[model::indexOf(*role.option)];
        const QString letter = widgets::wording::optionLetter(*role.option);
        auto* button = makeButton<WrappingButton>(m_context, path,
            u"Soal %1, jawaban %2"_s.arg(role.number).arg(letter), widgets::richText(text),
            "option");
        button->setBadge(letter);
        button->setAccessibleDescription(widgets::wording::plainText(text));
        widgets::insertRanked(*m_options, button, static_cast<int>(model::indexOf(*role.option)));
        return button;
    }
    default:
        return nullptr;
    }
}

} // namespace qt::pages
