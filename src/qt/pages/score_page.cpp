/*
 * Builds the score card and the buttons under it, and keeps them in line with the scene. The
 * constructor takes the texts that stay as they are and leaves slots for the controls' views,
 * which createChild fills by role. syncPage, run after the controls were brought in line, sets the
 * changing texts, the order of the buttons and the footer with the retry prompt.
 */
#include "qt/pages/score_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/labels.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/strings.h"
#include "qt/widgets/theme.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace qt::pages {

using namespace Qt::StringLiterals;
using model::RoleKind;
using widgets::makePlainLabel;
using widgets::toQString;

namespace {

    const scene::ScoreScreen* scoreOf(const scene::Scene& scene)
    {
        return std::get_if<scene::ScoreScreen>(&scene.body);
    }

} // namespace

ScorePage::ScorePage(const ViewContext& context, model::PackageId package)
    : m_context(context)
    , m_package(package)
    , m_frame(*this)
    , m_scoreSlot(new QVBoxLayout)
    , m_timeRow(new QHBoxLayout)
    , m_correct(makePlainLabel({}))
    , m_breakdown(makePlainLabel({}))
    , m_weakest(makePlainLabel({}, "muted"))
    , m_buttons(new QVBoxLayout)
{
    if (context.scene.header)
        m_frame.title().setText(toQString(context.scene.header->title));
    // The fallback is read only while the constructor runs, so a local will do.
    const scene::ScoreScreen none;
    const scene::ScoreScreen& score = scoreOf(context.scene) ? *scoreOf(context.scene) : none;
    auto& column = m_frame.column();
    auto* card = new QFrame;
    card->setProperty("role", u"card"_s);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 14, 16, 16);
    cardLayout->setSpacing(4);
    auto* caption = makePlainLabel(score.caption, "muted");
    caption->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(caption);
    // Placed empty between the two captions, so the score label lands here whenever createChild
    // makes it.
    cardLayout->addLayout(m_scoreSlot);
    auto* outOf = makePlainLabel(score.outOf, "subheading");
    outOf->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(outOf);
    cardLayout->addSpacing(8);
    for (QLabel* label : { m_correct, m_breakdown, m_weakest }) {
        label->setAlignment(Qt::AlignCenter);
        cardLayout->addWidget(label);
    }
    m_timeRow->addStretch();
    m_timeRow->addWidget(makePlainLabel(score.timeCaption, "muted"));
    m_timeRow->addStretch();
    cardLayout->addLayout(m_timeRow);
    column.addWidget(card);
    m_buttons->setSpacing(10);
    column.addLayout(m_buttons);
    column.addStretch();
}

void ScorePage::syncPage()
{
    const scene::ScoreScreen* score = scoreOf(m_context.scene);
    // With another kind of body the last texts stay as they are, and so does m_retryShown.
    if (!score)
        return;
    widgets::setTextIfChanged(*m_correct, toQString(score->correct));
    widgets::setTextIfChanged(*m_breakdown, toQString(score->breakdown));
    widgets::setTextIfChanged(*m_weakest, toQString(score->weakest));
    // Hidden when empty, so that no blank line is left in the card.
    widgets::setShownIfChanged(*m_weakest, !score->weakest.empty());
    widgets::followOrder(*m_buttons, score->buttons);
    // The retry prompt opens in the footer, always in reach, and the body goes back to its top:
    // the score it asks to wipe stays in view beside it.
    const bool retryShown = score->retry.has_value();
    m_frame.updateFooter();
    // Only the step from closed to open scrolls. Syncs while the prompt stays open leave the body
    // where the user has moved it, and once a sync has seen the prompt gone, the next opening
    // scrolls again.
    if (retryShown && !m_retryShown)
        m_frame.body().verticalScrollBar()->setValue(0);
    m_retryShown = retryShown;
}

ControlView* ScorePage::createChild(const stage::Control& child, const std::string& path)
{
    switch (app::Face::roleOf(child).kind) {
    case RoleKind::ScoreLabel: {
        auto* score = new widgets::ScoreLabel(m_context);
        m_scoreSlot->addWidget(score);
        return score;
    }
    case RoleKind::ClockLabel: {
        auto* clock = new widgets::ClockLabel(m_context, m_package, widgets::theme::kCard);
        // The row holds a stretch, the caption and a stretch, at 0, 1 and 2. Inserting at 2 puts
        // the clock right after the caption and keeps the last stretch behind it, so the pair
        // stays centred.
        m_timeRow->insertWidget(2, clock);
        return clock;
    }
    case RoleKind::AnswerKeyButton:
    case RoleKind::RetryButton: {
        widgets::ActionView* button
            = widgets::makeActionButton(m_context, scene::button(m_context.face, child, path));
        // Both kinds are appended as they come; syncPage sets their order.
        m_buttons->addWidget(button);
        return button;
    }
    case RoleKind::RetryPrompt: {
        // The prompt gets a way to look its data up in a given scene rather than a pointer to it,
        // as retry may come and go; null means that no retry prompt is open.
        auto* prompt = new widgets::PromptView(m_context, widgets::PromptView::Look::Card,
            [](const scene::Scene& scene) -> const scene::Prompt* {
                const scene::ScoreScreen* score = scoreOf(scene);
                return score && score->retry ? &*score->retry : nullptr;
            });
        m_frame.footer().addWidget(prompt, 1);
        return prompt;
    }
    default:
        return nullptr;
    }
}

} // namespace qt::pages
