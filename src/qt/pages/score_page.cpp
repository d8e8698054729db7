/*
 * Shows the result of an attempt and the ways on from it. The constructor lays out the fixed
 * captions and some empty slots; createChild fills these with the score, the clock, the buttons
 * and the retry prompt as their controls arrive. syncPage reads the sheet counts and the weakest
 * topics from the face each time it runs, and brings the retry prompt into view when that opens.
 */
#include "qt/pages/score_page.h"

#include "content/topics.h"
#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/labels.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/theme.h"
#include "qt/widgets/wording.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStringList>
#include <QVBoxLayout>

namespace qt::pages {

using namespace Qt::StringLiterals;
using model::RoleKind;
using widgets::makeTextLabel;

// The package's facts are read once here, while the counts that depend on the attempt are left to
// syncPage.
ScorePage::ScorePage(const ViewContext& context, model::PackageId package)
    : m_context(context)
    , m_package(package)
    , m_facts(app::Face::facts(package))
    , m_frame(*this)
    , m_scoreSlot(new QVBoxLayout)
    , m_timeRow(new QHBoxLayout)
    , m_correct(makeTextLabel({}))
    , m_weakest(makeTextLabel({}, "muted"))
    , m_buttons(new QVBoxLayout)
    , m_retrySlot(new QVBoxLayout)
{
    m_frame.title().setText(u"Hasil · "_s + widgets::wording::packageName(m_facts));
    auto& column = m_frame.column();
    auto* card = new QFrame;
    card->setProperty("role", u"card"_s);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(16, 14, 16, 16);
    cardLayout->setSpacing(4);
    auto* caption = makeTextLabel(u"Skor kamu"_s, "muted");
    caption->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(caption);
    cardLayout->addLayout(m_scoreSlot);
    auto* outOf = makeTextLabel(u"dari 100"_s, "subheading");
    outOf->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(outOf);
    cardLayout->addSpacing(8);
    m_correct->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(m_correct);
    m_weakest->setAlignment(Qt::AlignCenter);
    cardLayout->addWidget(m_weakest);
    // The stretches on both sides centre the row. createChild inserts the clock at index 2,
    // between the caption and the last stretch, so adding an item here means changing that index.
    m_timeRow->addStretch();
    m_timeRow->addWidget(makeTextLabel(u"Sisa waktu"_s, "muted"));
    m_timeRow->addStretch();
    cardLayout->addLayout(m_timeRow);
    column.addWidget(card);
    m_buttons->setSpacing(10);
    column.addLayout(m_buttons);
    column.addLayout(m_retrySlot);
    column.addStretch();
}

void ScorePage::syncPage()
{
    const model::SheetCounts sheet = m_context.face.sheet(m_package);
    // Wrong answers are those answered less those correct: 30 answered with 24 correct give 6. The
    // marker %1 stands twice in the text, and one arg call fills both.
    widgets::setTextIfChanged(*m_correct,
        u"Benar %1 dari %2 soal pilihan ganda<br><b>%1</b> benar · <b>%3</b> salah · "
        "<b>%4</b> tidak dijawab"_s.arg(sheet.correct)
            .arg(m_facts.questionCount)
            .arg(sheet.answered - sheet.correct)
            .arg(sheet.unanswered));
    QStringList weakest;
    for (const app::TopicTally& tally : m_context.face.weakestTopics(m_package)) {
        weakest << u"%1 (%2 dari %3 benar)"_s
                       .arg(widgets::wording::fromUtf8(content::topicInfo(tally.topic).displayName))
                       .arg(tally.correct)
                       .arg(tally.total);
    }
    // With no weak topic the label is emptied and then hidden, so its caption never stands alone.
    // The joined list is escaped so that a character such as & in a topic's name isn't read as
    // markup.
    widgets::setTextIfChanged(*m_weakest,
        weakest.isEmpty() ? QString()
                          : u"Perlu dipelajari lagi: "_s + weakest.join(u"; "_s).toHtmlEscaped());
    widgets::setShownIfChanged(*m_weakest, !weakest.isEmpty());
    // The retry prompt opens below the buttons; bring it into view when it does.
    const bool retryShown = m_retry && !m_retry->isHidden();
    // Just the change from hidden to shown scrolls; later syncs with the prompt still open leave
    // the reader's scroll position alone.
    if (retryShown && !m_retryShown) {
        // Queued, so the layout has given the prompt its place first.
        QMetaObject::invokeMethod(
            this,
            [this] {
                // The prompt may be deleted before the queued call runs, and the QPointer is then
                // null. If the page itself goes first, Qt drops the call, because the page is its
                // context object.
                if (m_retry)
                    m_frame.body().ensureWidgetVisible(m_retry);
            },
            Qt::QueuedConnection);
    }
    // Stored on every sync, so closing the prompt readies the scroll for the next time it opens.
    m_retryShown = retryShown;
}

ControlView* ScorePage::createChild(const stage::Control& child, const std::string& path)
{
    switch (app::Face::roleOf(child).kind) {
    case RoleKind::ScoreLabel: {
        auto* score = new widgets::ScoreLabel;
        m_scoreSlot->addWidget(score);
        return score;
    }
    case RoleKind::ClockLabel: {
        auto* clock = new widgets::ClockLabel(m_context, m_package, widgets::theme::kCard);
        m_timeRow->insertWidget(2, clock);
        return clock;
    }
    case RoleKind::AnswerKeyButton:
    case RoleKind::RetryButton: {
        const bool key = app::Face::roleOf(child).kind == RoleKind::AnswerKeyButton;
        const QString text = key ? u"Kunci jawaban"_s : u"Ulangi"_s;
        auto* button = widgets::makeButton<widgets::WrappingButton>(
            m_context, path, text, u"<b>%1</b>"_s.arg(text), key ? "" : "quiet");
        // The fixed ranks are meant to keep the answer key before the retry button whichever
        // control comes first.
        widgets::insertRanked(*m_buttons, button, key ? 0 : 1);
        return button;
    }
    case RoleKind::RetryPrompt: {
        auto* prompt = new widgets::PromptView(m_context, widgets::PromptView::Look::Card,
            u"Mulai lagi dari awal?"_s,
            u"Skor dan lembar jawaban ini akan dihapus, lalu waktu 2 jam dimulai lagi "
            "dari soal 1."_s,
            { { RoleKind::RetryStart, u"Mulai lagi"_s, "accent" } });
        m_retrySlot->addWidget(prompt);
        // syncPage watches the prompt through this pointer, which clears itself when the prompt is
        // deleted.
        m_retry = prompt;
        return prompt;
    }
    default:
        return nullptr;
    }
}

} // namespace qt::pages
