#include "qt/pages/attempt_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/labels.h"
#include "qt/widgets/pane_view.h"
#include "qt/widgets/picture_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/strings.h"
#include "qt/widgets/theme.h"
#include "scene/words.h"

#include <QAccessible>
#include <QBoxLayout>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QImage>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace qt::pages {

using namespace Qt::StringLiterals;
using model::RoleKind;
using model::ScreenKind;
using widgets::makePlainLabel;
using widgets::toQString;

AttemptPage::AttemptPage(const ViewContext& context, model::PackageId package)
    : m_context(context)
    , m_package(package)
    , m_frame(*this)
    , m_scrollCue(new QPushButton(m_frame.body().viewport()))
{
    if (context.scene.header)
        m_frame.title().setText(toQString(context.scene.header->title));
    m_warning = makePlainLabel({}, "warning");
    m_warning->hide();
    // Where it takes no place from under a finger as it appears.
    m_frame.insertBelowBody(m_warning);
    m_scrollCue->setProperty("role", u"cue"_s);
    m_scrollCue->setFocusPolicy(Qt::NoFocus);
    m_scrollCue->hide();
    connect(m_scrollCue, &QPushButton::clicked, this, &AttemptPage::scrollToOptions);
    QScrollBar& scroll = *m_frame.body().verticalScrollBar();
    connect(&scroll, &QScrollBar::valueChanged, this, &AttemptPage::updateScrollCue);
    connect(&scroll, &QScrollBar::rangeChanged, this, &AttemptPage::updateScrollCue);
    // A zero timer, unlike a queued call, fires only once the frame of the screen has gone out.
    m_aheadTimer.setSingleShot(true);
    m_aheadTimer.setInterval(0);
    connect(&m_aheadTimer, &QTimer::timeout, this, &AttemptPage::workWhileIdle);
}

scene::Body AttemptPage::sceneOf(const model::Screen& screen) const
{
    if (screen == m_context.scene.screen)
        return m_context.scene.body;
    switch (screen.kind) {
    case ScreenKind::Question:
        return scene::question(m_context.face, m_package, screen.item);
    case ScreenKind::Essay:
        return scene::essay(m_context.face, m_package, screen.item);
    case ScreenKind::Finish:
        return scene::finish(m_context.face, m_package);
    default:
        return std::monostate {};
    }
}

AttemptPage::Body AttemptPage::buildBody(const model::Screen& screen, bool ahead) const
{
    Body body;
    body.screen = screen;
    body.widget = new QWidget;
    auto* layout = new QVBoxLayout(body.widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    auto* heading = new QHBoxLayout;
    layout->addLayout(heading);
    // Said once on the screen after an answer; the answer is known only when it shows. Plain
    // and on one line: a text laid out in the tap's frame would ask that label for another.
    body.recorded = new QLabel;
    body.recorded->setTextFormat(Qt::PlainText);
    body.recorded->setProperty("role", u"recorded"_s);
    // Made ahead of a tap on an option, it is shown from the start, so that showing it does not
    // ask the X server where the pointer is during the tap: a stand-in of the same length until
    // the answer comes with it.
    if (ahead && m_screen.kind == ScreenKind::Question)
        body.recorded->setText(toQString(scene::words::recorded(m_screen.item, model::Option::A)));
    else
        body.recorded->hide();
    const scene::Body content = sceneOf(screen);
    if (const auto* question = std::get_if<scene::QuestionScreen>(&content)) {
        heading->addWidget(makePlainLabel(question->progress, "subheading"), 1);
        buildQuestion(body, *layout, *question, ahead);
    } else if (const auto* essay = std::get_if<scene::EssayScreen>(&content)) {
        heading->addWidget(makePlainLabel(essay->progress, "subheading"), 1);
        layout->addWidget(widgets::makeEssayContent(*essay));
        layout->addStretch();
    } else if (const auto* finish = std::get_if<scene::FinishScreen>(&content)) {
        heading->addWidget(makePlainLabel(finish->heading, "heading"), 1);
        buildFinish(body, *layout, *finish, ahead);
    }
    heading->addWidget(body.recorded);
    return body;
}

void AttemptPage::buildQuestion(
    Body& body, QVBoxLayout& layout, const scene::QuestionScreen& question, bool ahead) const
{
    body.wideContent = question.wide;
    body.scrollCue = toQString(question.scrollCue);
    body.split = new QBoxLayout(QBoxLayout::TopToBottom);
    body.split->setSpacing(16);
    body.contentSlot = new QVBoxLayout;
    body.split->addLayout(body.contentSlot, 3);
    // A question in a pane shows its content there; the pane's view builds it, or the body made
    // ahead does, for the view to take.
    if (!question.inPane) {
        body.contentSlot->addWidget(widgets::makeQuestionContent(question.stem, question.picture));
        body.contentSlot->addStretch(1);
    } else if (ahead) {
        body.madePane = new widgets::PaneView(m_context);
        body.madePane->showQuestionAhead(question);
        body.contentSlot->addWidget(body.madePane, 1);
    }
    body.options = new QVBoxLayout;
    body.options->setSpacing(8);
    for (const scene::Option& option : question.options) {
        const auto index = model::indexOf(option.option);
        body.optionTexts[index] = option.text;
        if (!ahead)
            continue;
        const auto role = model::ControlRole::fromCode(
            model::roleCode(RoleKind::OptionButton, m_package, question.number, option.option));
        OptionView* button = widgets::makeOptionButton(
            m_context, scene::buttonFor(m_context.face, role), option.text);
        body.madeOptions[index] = button;
        widgets::insertRanked(*body.options, button, static_cast<int>(index));
    }
    auto* optionColumn = new QVBoxLayout;
    optionColumn->setSpacing(12);
    if (!question.asked.html.empty()) {
        body.asked = widgets::makeBankText(question.asked);
        optionColumn->addWidget(body.asked);
    }
    optionColumn->addLayout(body.options);
    optionColumn->addStretch();
    body.split->addLayout(optionColumn, 2);
    layout.addLayout(body.split, 1);
}

void AttemptPage::buildFinish(
    Body& body, QVBoxLayout& layout, const scene::FinishScreen& finish, bool ahead) const
{
    // The finish and its way to the score stand together in the middle of a tall window.
    layout.insertStretch(0);
    body.finishText = makePlainLabel(finish.answered);
    layout.addWidget(body.finishText);
    layout.addWidget(makePlainLabel(finish.next, "muted"));
    body.finish = new QVBoxLayout;
    if (ahead) {
        body.madeScore = widgets::makeActionButton(m_context,
            scene::buttonFor(m_context.face,
                model::ControlRole::fromCode(model::roleCode(RoleKind::FinishScore))));
        body.madeScore->setMostCharacters(widgets::kActionCharacters);
        body.finish->addLayout(widgets::centredRow(body.madeScore));
    }
    layout.addLayout(body.finish);
    layout.addStretch();
}

std::optional<model::Screen> AttemptPage::aheadScreen() const
{
    if (m_screen.kind != ScreenKind::Question && m_screen.kind != ScreenKind::Essay)
        return std::nullopt;
    return m_context.face.nextScreen();
}

void AttemptPage::buildAhead()
{
    const auto next = aheadScreen();
    if (!next || !m_shown.widget || (m_ahead.widget && m_ahead.screen == *next))
        return;
    dropAhead();
    m_ahead = buildBody(*next, true);
    // In the column beside the body on screen but out of sight, so it is styled as it will be
    // and laid out at the width it will get (layouts skip hidden widgets), yet nothing of it is
    // drawn until it takes the body's place.
    m_ahead.widget->setParent(m_shown.widget->parentWidget());
    const bool beside = m_ahead.wideContent && widgets::theme::layoutOf(*this).sideBySide;
    arrangeBody(m_ahead, beside);
    if (m_ahead.madePane)
        m_ahead.madePane->setFlow(
            beside ? widgets::PaneView::Flow::Fill : widgets::PaneView::Flow::Inline);
    const int width = m_frame.columnWidthFor(
        beside ? widgets::CentredColumn::Width::Wide : widgets::CentredColumn::Width::Text);
    m_ahead.widget->resize(width, m_shown.widget->height());
    m_ahead.widget->move(outOfSight(*m_ahead.widget));
    m_ahead.widget->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::PolishRequest);
    m_ahead.widget->layout()->activate();
    // On its way in it is also measured at the column's present measure, and the page's scroll
    // area measures it as if its scroll bar came or went.
    const int scrollBar = m_frame.body().verticalScrollBar()->sizeHint().width();
    for (const auto measure :
        { widgets::CentredColumn::Width::Text, widgets::CentredColumn::Width::Wide }) {
        const int column = m_frame.columnWidthFor(measure);
        for (const int other : { column - scrollBar, column, column + scrollBar })
            m_ahead.widget->heightForWidth(other);
    }
    m_ahead.widget->sizeHint();
    m_ahead.widget->minimumSizeHint();
    for (widgets::PictureView* picture : m_ahead.widget->findChildren<widgets::PictureView*>())
        picture->drawAhead();
    // Painted once where no one sees it, so that the style sheet's rules for each widget and
    // each label's text are worked out before the tap and its frame only draws.
    QImage scratch(m_ahead.widget->size(), QImage::Format_ARGB32_Premultiplied);
    m_ahead.widget->render(&scratch);
}

void AttemptPage::followLayout()
{
    if (!m_ahead.widget)
        return;
    dropAhead();
    m_aheadTimer.start();
}

void AttemptPage::dropAhead()
{
    if (!m_ahead.widget)
        return;
    retire(*m_ahead.widget);
    m_ahead = {};
}

QPoint AttemptPage::outOfSight(const QWidget& body)
{
    return { -2 * body.width() - 100, 0 };
}

void AttemptPage::retire(QWidget& body)
{
    // Moved out of sight rather than hidden: hiding the button just tapped asks the X server
    // where the pointer is before the tap's frame, and a hidden body would still have its place
    // drawn again when it is deleted.
    body.move(outOfSight(body));
    // Its controls lose their handlers with the screen, and would have it laid out again.
    body.layout()->setEnabled(false);
    m_retired.emplace_back(&body);
}

bool AttemptPage::leftBehind(const QWidget& widget) const
{
    return std::any_of(m_retired.begin(), m_retired.end(),
        [&](const QPointer<QWidget>& body) { return body && body->isAncestorOf(&widget); });
}

void AttemptPage::workWhileIdle()
{
    for (const QPointer<QWidget>& body : std::exchange(m_retired, {}))
        delete body;
    buildAhead();
}

void AttemptPage::setScreen(const model::Screen& screen)
{
    if (screen == m_screen)
        return;
    m_screen = screen;
    if (m_shown.widget) {
        // Out of the layout now, deleted later: its button may be mid-tap, and a layout that
        // lost it only when it is deleted would lay the next screen out a second time.
        m_frame.column().removeWidget(m_shown.widget);
        retire(*m_shown.widget);
    }
    if (m_ahead.widget && m_ahead.screen == screen) {
        m_shown = std::exchange(m_ahead, {});
    } else {
        dropAhead();
        m_shown = buildBody(screen, false);
    }
    // The answer just given, said once on the next screen; it delays nothing.
    const scene::Body& shown = m_context.scene.body;
    const std::string* recorded = nullptr;
    if (const auto* question = std::get_if<scene::QuestionScreen>(&shown))
        recorded = &question->recorded;
    else if (const auto* essay = std::get_if<scene::EssayScreen>(&shown))
        recorded = &essay->recorded;
    if (recorded && !recorded->empty()) {
        m_shown.recorded->setText(toQString(*recorded));
        m_shown.recorded->show();
    } else {
        m_shown.recorded->hide();
    }
    if (!m_shown.scrollCue.isEmpty() && m_scrollCue->text() != m_shown.scrollCue)
        m_scrollCue->setText(m_shown.scrollCue);
    arrange(); // the column's measure first, so the body is laid out at its own
    m_frame.column().addWidget(m_shown.widget, 1);
    m_shown.widget->show(); // now, so that the window lays it out before its first frame
    // All of the page's body in that frame: the old body's place moves with the column's
    // measure, and what it leaves would otherwise be cleared a frame later.
    m_frame.body().viewport()->update();
    m_frame.body().verticalScrollBar()->setValue(0);
}

bool AttemptPage::isSideBySide() const
{
    return m_shown.split && m_shown.split->direction() == QBoxLayout::LeftToRight;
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
    const bool beside = m_shown.wideContent && widgets::theme::layoutOf(*this).sideBySide;
    m_frame.setColumnWidth(
        beside ? widgets::CentredColumn::Width::Wide : widgets::CentredColumn::Width::Text);
    arrangeBody(m_shown, beside);
    // Beside the options a pane fills the height and is the page's one scroll area; above
    // them it opens out in full and the page scrolls.
    if (m_pane)
        m_pane->setFlow(beside ? widgets::PaneView::Flow::Fill : widgets::PaneView::Flow::Inline);
}

void AttemptPage::arrangeBody(Body& body, bool beside)
{
    if (!body.split)
        return;
    body.split->setDirection(beside ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    // Side by side the two share the width evenly, the asking paragraph standing with the options;
    // one above the other, room left goes below.
    body.split->setStretch(0, beside ? 1 : 0);
    body.split->setStretch(1, 1);
}

void AttemptPage::updateScrollCue()
{
    bool below = false;
    if (m_shown.options && m_shown.options->count() > 0) {
        const QWidget* viewport = m_frame.body().viewport();
        for (int i = 0; i < m_shown.options->count() && !below; ++i) {
            const QWidget* option = m_shown.options->itemAt(i)->widget();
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

void AttemptPage::scrollToOptions()
{
    // The paragraph that asks, where it stands above the options, comes into view with them.
    const QLayoutItem* first = m_shown.options ? m_shown.options->itemAt(0) : nullptr;
    const QWidget* top = m_shown.asked ? m_shown.asked : (first ? first->widget() : nullptr);
    if (!top)
        return;
    QScrollBar& scroll = *m_frame.body().verticalScrollBar();
    const int offset = top->mapTo(m_frame.body().viewport(), QPoint()).y();
    constexpr int kAbove = 8;
    scroll.setValue(offset > kAbove ? scroll.value() + offset - kAbove : scroll.maximum());
}

void AttemptPage::showWarning()
{
    const std::optional<scene::Warning>& warning = m_context.scene.warning;
    const model::ClockWarning level = warning ? warning->level : model::ClockWarning::None;
    if (level == m_warned)
        return;
    m_warned = level;
    m_warning->setVisible(warning.has_value());
    if (!warning)
        return;
    m_warning->setText(toQString(warning->text));
    m_warning->setAccessibleName(toQString(warning->name));
    QAccessibleEvent alert(m_warning, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void AttemptPage::syncPage()
{
    if (const auto* finish = std::get_if<scene::FinishScreen>(&m_context.scene.body);
        finish && m_shown.finishText)
        widgets::setTextIfChanged(*m_shown.finishText, toQString(finish->answered));
    m_frame.updateFooter();
    showWarning();
}

void AttemptPage::laidOut()
{
    updateScrollCue();
    // The next screen's body is made while the student reads this one, and bodies left
    // behind are deleted then.
    if (aheadScreen() || !m_retired.empty())
        m_aheadTimer.start();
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
        ActionView* button
            = widgets::makeActionButton(m_context, scene::button(m_context.face, child, path));
        m_frame.barEnd().addWidget(button);
        return button;
    }
    case RoleKind::QuestionPane: {
        if (!m_shown.contentSlot)
            return nullptr;
        auto* pane = std::exchange(m_shown.madePane, nullptr);
        if (!pane) {
            pane = new widgets::PaneView(m_context);
            m_shown.contentSlot->addWidget(pane, 1);
        }
        m_pane = pane;
        arrange();
        return pane;
    }
    case RoleKind::EssayNext: {
        ActionView* button
            = widgets::makeActionButton(m_context, scene::button(m_context.face, child, path));
        m_frame.footer().addWidget(button);
        return button;
    }
    case RoleKind::FinishScore: {
        if (!m_shown.finish)
            return nullptr;
        if (ActionView* button = std::exchange(m_shown.madeScore, nullptr)) {
            widgets::wireButton(*button, m_context, path);
            return button;
        }
        ActionView* button
            = widgets::makeActionButton(m_context, scene::button(m_context.face, child, path));
        button->setMostCharacters(widgets::kActionCharacters);
        m_shown.finish->addLayout(widgets::centredRow(button));
        return button;
    }
    case RoleKind::OptionButton: {
        if (!m_shown.options || !role.option || role.number != m_screen.item)
            return nullptr;
        const auto index = model::indexOf(*role.option);
        if (OptionView* button = std::exchange(m_shown.madeOptions[index], nullptr)) {
            widgets::wireButton(*button, m_context, path);
            return button;
        }
        OptionView* button = widgets::makeOptionButton(
            m_context, scene::button(m_context.face, child, path), m_shown.optionTexts[index]);
        widgets::insertRanked(*m_shown.options, button, static_cast<int>(index));
        return button;
    }
    default:
        return nullptr;
    }
}

} // namespace qt::pages
