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

#include <QCoreApplication>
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

AttemptPage::AttemptPage(const ViewContext& context, model::PackageId package)
    : m_context(context)
    , m_package(package)
    , m_facts(app::Face::facts(package))
    , m_frame(*this)
{
    m_frame.title().setText(widgets::wording::packageName(m_facts));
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
    layout->addWidget(
        makeTextLabel(u"Soal %1 dari %2"_s.arg(number).arg(m_facts.questionCount), "subheading"));
    body.contentSlot = new QVBoxLayout;
    layout->addLayout(body.contentSlot);
    // A question with a pane shows its content there; the pane's view builds it.
    if (!question.questionPane) {
        body.picture = widgets::makePicture(question);
        body.contentSlot->addWidget(widgets::makeQuestionContent(question, body.picture));
    }
    body.options = new QVBoxLayout;
    body.options->setSpacing(8);
    layout->addLayout(body.options);
    layout->addStretch();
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
    m_options = nullptr;
    m_finish = nullptr;
    m_contentSlot = nullptr;
    m_finishText = nullptr;
    m_madeAhead = {};
    if (screen.kind == ScreenKind::Question) {
        QuestionBody body = m_ahead.widget && m_ahead.number == screen.item
            ? std::exchange(m_ahead, {})
            : buildQuestion(screen.item, false);
        m_body = body.widget;
        m_contentSlot = body.contentSlot;
        m_options = body.options;
        m_madeAhead = body.buttons;
        if (screen.item < m_facts.questionCount)
            m_aheadTimer.start();
    } else {
        m_body = new QWidget;
        auto* layout = new QVBoxLayout(m_body);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(12);
        if (screen.kind == ScreenKind::Essay) {
            const content::Essay& essay = m_context.face.essay(m_package, screen.item);
            layout->addWidget(makeTextLabel(u"Soal uraian %1"_s.arg(essay.number), "subheading"));
            layout->addWidget(widgets::makeEssayContent(essay));
        } else {
            layout->addWidget(makeTextLabel(u"Tes selesai"_s, "heading"));
            m_finishText = makeTextLabel({});
            layout->addWidget(m_finishText);
            layout->addWidget(makeTextLabel(
                u"Lihat skormu, lalu pelajari kunci jawaban dan pembahasannya."_s, "muted"));
            m_finish = new QVBoxLayout;
            layout->addLayout(m_finish);
        }
        layout->addStretch();
    }
    if (m_ahead.widget && m_ahead.number != screen.item + 1) {
        m_ahead.widget->deleteLater();
        m_ahead = {};
    }
    m_frame.column().addWidget(m_body);
    m_body->show();
    m_frame.body().verticalScrollBar()->setValue(0);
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
        m_contentSlot->addWidget(pane);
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
