#include "qt/pages/attempt_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/labels.h"
#include "qt/widgets/pane_view.h"
#include "qt/widgets/picture_view.h"
#include "qt/widgets/prompt_view.h"
#include "qt/widgets/theme.h"
#include "qt/widgets/wording.h"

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

AttemptPage::AttemptPage(const ViewContext& context, model::PackageId package)
    : m_context(context)
    , m_package(package)
    , m_facts(app::Face::facts(package))
    , m_frame(*this)
{
    m_frame.title().setText(widgets::wording::packageName(m_facts));
    // A zero timer, unlike a queued call, fires only after the queued layout and paint ran:
    // the labels on screen have then been asked every width the next ones will be.
    m_aheadTimer.setSingleShot(true);
    m_aheadTimer.setInterval(0);
    connect(&m_aheadTimer, &QTimer::timeout, this, [this] { layOutAhead(m_screen.item + 1); });
}

AttemptPage::~AttemptPage() = default;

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
    m_options = nullptr;
    m_finish = nullptr;
    m_contentSlot = nullptr;
    m_finishText = nullptr;
    if (screen.kind == ScreenKind::Question) {
        const content::Question& question = m_context.face.question(m_package, screen.item);
        layout->addWidget(makeTextLabel(
            u"Soal %1 dari %2"_s.arg(screen.item).arg(m_facts.questionCount), "subheading"));
        m_contentSlot = new QVBoxLayout;
        layout->addLayout(m_contentSlot);
        // A question with a pane shows its content there; the pane's view builds it.
        m_questionText = nullptr;
        if (!question.questionPane) {
            widgets::PictureView* picture
                = m_aheadPictureFor == screen.item ? m_aheadPicture.release() : nullptr;
            QWidget* content = widgets::makeQuestionContent(question, picture);
            m_questionText = content->findChild<widgets::RichText*>();
            if (m_questionText)
                adoptAhead(*m_questionText);
            m_contentSlot->addWidget(content);
        }
        m_options = new QVBoxLayout;
        m_options->setSpacing(8);
        layout->addLayout(m_options);
        if (screen.item < m_facts.questionCount)
            m_aheadTimer.start();
    } else if (screen.kind == ScreenKind::Essay) {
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
    m_frame.column().addWidget(m_body);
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
        const content::Question& question = m_context.face.question(m_package, role.number);
        const std::string& text = question.options[model::indexOf(*role.option)];
        const QString letter = widgets::wording::optionLetter(*role.option);
        auto* button = makeButton<WrappingButton>(m_context, path,
            u"Soal %1, jawaban %2"_s.arg(role.number).arg(letter), widgets::richText(text),
            "option");
        button->setBadge(letter);
        button->setAccessibleDescription(widgets::wording::plainText(text));
        adoptAhead(button->label());
        m_optionTexts[model::indexOf(*role.option)] = &button->label();
        widgets::insertRanked(*m_options, button, static_cast<int>(model::indexOf(*role.option)));
        return button;
    }
    default:
        return nullptr;
    }
}

void AttemptPage::layOutAhead(int number)
{
    // Only while the question before it is still on screen: its labels show the widths to use.
    if (m_screen.kind != ScreenKind::Question || m_screen.item != number - 1)
        return;
    m_ahead.clear();
    const content::Question& next = m_context.face.question(m_package, number);
    // The next question may need the scroll bar this one does without, or the other way round.
    const QScrollBar& scrollBar = *m_frame.body().verticalScrollBar();
    const int shift = scrollBar.isVisible() ? scrollBar.width() : -scrollBar.sizeHint().width();
    m_aheadPicture.reset();
    if (m_questionText && !next.questionPane) {
        m_ahead.push_back(m_questionText->layOutLike(widgets::richText(next.text), shift));
        // A picture takes the column's width, as the text above it does.
        m_aheadPicture.reset(widgets::makePicture(next));
        m_aheadPictureFor = number;
        if (m_aheadPicture)
            m_aheadPicture->drawAhead(m_questionText->width());
    }
    for (std::size_t option = 0; option < m_optionTexts.size(); ++option) {
        if (m_optionTexts[option])
            m_ahead.push_back(
                m_optionTexts[option]->layOutLike(widgets::richText(next.options[option]), shift));
    }
}

void AttemptPage::adoptAhead(widgets::RichText& label)
{
    for (auto& text : m_ahead) {
        if (text.document && text.html == label.text()) {
            label.adopt(std::move(text));
            return;
        }
    }
}

} // namespace qt::pages
