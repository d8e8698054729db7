#include "qt/pages/attempt_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/labels.h"
#include "qt/widgets/pane_view.h"
#include "qt/widgets/picture_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/rich_text.h"
#include "qt/widgets/theme.h"
#include "qt/widgets/wording.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <utility>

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
    // A zero timer, unlike a queued call, fires only once the queued layout and paint of the
    // question on screen have run: its body then shows the width the next one gets.
    m_aheadTimer.setSingleShot(true);
    m_aheadTimer.setInterval(0);
    connect(&m_aheadTimer, &QTimer::timeout, this, [this] { buildAhead(m_screen.item + 1); });
}

AttemptPage::QuestionBody AttemptPage::buildQuestion(int number, bool withOptions) const
{
    const content::Question& question = m_context.face.question(m_package, number);
    QuestionBody body;
    body.number = number;
    body.widget = new QWidget;
    auto* layout = new QVBoxLayout(body.widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    body.heading = new QHBoxLayout;
    body.heading->addWidget(
        makeTextLabel(u"Soal %1 dari %2"_s.arg(number).arg(m_facts.questionCount), "subheading"),
        1);
    layout->addLayout(body.heading);
    body.wideContent = question.questionPane || app::Face::picture(question)
        || question.text.size() > kPassageLength;
    body.split = new QBoxLayout(QBoxLayout::TopToBottom);
    body.split->setSpacing(16);
    body.contentSlot = new QVBoxLayout;
    body.split->addLayout(body.contentSlot, 3);
    // A question with a pane shows its content there; the pane's view builds it.
    if (!question.questionPane) {
        body.picture = widgets::makePicture(question);
        body.contentSlot->addWidget(widgets::makeQuestionContent(question, body.picture));
        body.contentSlot->addStretch(1);
    }
    body.options = new QVBoxLayout;
    body.options->setSpacing(8);
    auto* optionColumn = new QVBoxLayout;
    optionColumn->addLayout(body.options);
    optionColumn->addStretch();
    body.split->addLayout(optionColumn, 2);
    layout->addLayout(body.split, 1);
    if (withOptions) {
        for (const model::Option option : model::kOptions) {
            OptionButton* button = makeOption(number, option);
            body.buttons[model::indexOf(option)] = button;
            widgets::insertRanked(*body.options, button, static_cast<int>(model::indexOf(option)));
        }
    }
    return body;
}

AttemptPage::OptionButton* AttemptPage::makeOption(int number, model::Option option) const
{
    const content::Question& question = m_context.face.question(m_package, number);
    const std::string& text = question.options[model::indexOf(option)];
    const QString letter = widgets::wording::optionLetter(option);
    auto* button = new OptionButton(widgets::richText(text), "option");
    button->setAccessibleName(u"Soal %1, jawaban %2"_s.arg(number).arg(letter));
    button->setAccessibleDescription(widgets::wording::plainText(text));
    button->setFocusPolicy(Qt::NoFocus);
    button->setBadge(letter);
    return button;
}

void AttemptPage::buildAhead(int number)
{
    if (m_screen.kind != ScreenKind::Question || m_screen.item != number - 1 || !m_body)
        return;
    if (m_ahead.widget)
        m_ahead.widget->deleteLater();
    m_ahead = buildQuestion(number, true);
    // Beside the body on screen but out of its column's sight, so it is styled as it will be
    // and laid out at its width (layouts skip hidden widgets), yet nothing of it is drawn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const bool beside = m_ahead.wideContent && widgets::theme::scaleOf(*this).sideBySide;
    if (beside == isSideBySide()) {
        m_ahead.split->setDirection(m_split->direction());
        m_ahead.split->setStretch(0, m_split->stretch(0));
        m_ahead.split->setStretch(1, m_split->stretch(1));
    }
    m_ahead.widget->setParent(m_body->parentWidget());
    m_ahead.widget->setGeometry(-2 * m_body->width() - 100, 0, m_body->width(), m_body->height());
    m_ahead.widget->show();
    m_ahead.widget->layout()->activate();
    // Once in the column, each text is asked the widths its like on screen was asked, and the
    // scroll area tries the other width while it decides on its scroll bar.
    const QScrollBar& scrollBar = *m_frame.body().verticalScrollBar();
    const int shift = scrollBar.isVisible() ? -scrollBar.width() : scrollBar.sizeHint().width();
    const auto onScreen = m_body->findChildren<widgets::RichText*>();
    const auto ahead = m_ahead.widget->findChildren<widgets::RichText*>();
    for (qsizetype i = 0; i < ahead.size(); ++i) {
        std::vector<int> widths { ahead[i]->width() - shift };
        if (onScreen.size() == ahead.size()) {
            for (const int width : onScreen[i]->widthsAsked())
                widths.push_back(width);
        }
        ahead[i]->layOutAhead(ahead[i]->width(), widths);
    }
    if (m_ahead.picture)
        m_ahead.picture->drawAhead(m_ahead.picture->width());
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
    m_split = nullptr;
    m_options = nullptr;
    m_finish = nullptr;
    m_contentSlot = nullptr;
    m_finishText = nullptr;
    m_wideContent = false;
    m_madeAhead = {};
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
        QuestionBody body = m_ahead.widget && m_ahead.number == screen.item
            ? std::exchange(m_ahead, {})
            : buildQuestion(screen.item, false);
        m_body = body.widget;
        if (m_recorded)
            body.heading->addWidget(m_recorded);
        m_wideContent = body.wideContent;
        m_split = body.split;
        m_contentSlot = body.contentSlot;
        m_options = body.options;
        m_madeAhead = body.buttons;
        if (screen.item < m_facts.questionCount)
            m_aheadTimer.start();
    } else if (screen.kind == ScreenKind::Essay) {
        m_body = new QWidget;
        auto* layout = new QVBoxLayout(m_body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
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
        m_body = new QWidget;
        auto* layout = new QVBoxLayout(m_body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        layout->addWidget(makeTextLabel(u"Tes selesai"_s, "heading"));
        m_finishText = makeTextLabel({});
        layout->addWidget(m_finishText);
        layout->addWidget(makeTextLabel(
            u"Lihat skormu, lalu pelajari kunci jawaban dan pembahasannya."_s, "muted"));
        m_finish = new QVBoxLayout;
        layout->addLayout(m_finish);
        layout->addStretch();
    }
    if (m_ahead.widget && m_ahead.number != screen.item + 1) {
        m_ahead.widget->deleteLater();
        m_ahead = {};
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
        OptionButton* button = m_madeAhead[model::indexOf(*role.option)];
        if (!button || role.number != m_screen.item) {
            button = makeOption(role.number, *role.option);
            widgets::insertRanked(
                *m_options, button, static_cast<int>(model::indexOf(*role.option)));
        }
        widgets::wireButton(*button, m_context, path);
        return button;
    }
    default:
        return nullptr;
    }
}

} // namespace qt::pages
