/*
 * Shows the globe, the title, the subtitle and the start button in one column, for the opening and
 * the title screen after it. The constructor takes the texts from the scene and holds the button's
 * place with a hidden placeholder. setScreen turns the scene's progress into the state of the
 * globe and the two fades, and createChild swaps the real button in when its control arrives.
 */
#include "qt/pages/opening_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/opening_art.h"
#include "qt/widgets/strings.h"
#include "qt/widgets/theme.h"

#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace qt::pages {

using namespace Qt::StringLiterals;

namespace {

    const scene::OpeningScreen& openingOf(const scene::Scene& scene)
    {
        // Static, so the reference returned for another kind of body stays valid after the call.
        static const scene::OpeningScreen none;
        const auto* opening = std::get_if<scene::OpeningScreen>(&scene.body);
        return opening ? *opening : none;
    }

} // namespace

OpeningPage::OpeningPage(const ViewContext& context)
    : m_context(context)
    , m_art(new widgets::GlobeArt)
    , m_title(widgets::makePlainLabel(openingOf(context.scene).title, "title"))
    , m_subtitle(widgets::makePlainLabel(openingOf(context.scene).subtitle, "subheading"))
    , m_titleFade(new QGraphicsOpacityEffect(m_title))
    , m_subtitleFade(new QGraphicsOpacityEffect(m_subtitle))
    , m_buttonRow(new QHBoxLayout)
{
    m_art->setAccessibleName(widgets::toQString(openingOf(context.scene).artName));
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(m_art, 1);
    m_title->setAlignment(Qt::AlignCenter);
    m_subtitle->setAlignment(Qt::AlignCenter);
    m_title->setGraphicsEffect(m_titleFade);
    m_subtitle->setGraphicsEffect(m_subtitleFade);
    layout->addWidget(m_title);
    layout->addWidget(m_subtitle);
    layout->addSpacing(12);
    // The start button's place is kept from the first frame, so nothing moves when it comes.
    m_placeholder = widgets::makeActionButton(context,
        scene::buttonFor(context.face,
            model::ControlRole::fromCode(model::roleCode(model::RoleKind::TitleStart))));
    QSizePolicy policy = m_placeholder->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_placeholder->setSizePolicy(policy);
    m_placeholder->setMostCharacters(widgets::kActionCharacters);
    m_placeholder->hide();
    m_buttonRow->addStretch(1);
    m_buttonRow->addWidget(m_placeholder, 3);
    m_buttonRow->addStretch(1);
    layout->addLayout(m_buttonRow);
    // Comes after the layout is installed, as the margins are set on it.
    followLayout();
}

void OpeningPage::followLayout()
{
    layout()->setContentsMargins(20, widgets::theme::cornerSize(*this) + 16, 20, 28);
}

void OpeningPage::setScreen(const model::Screen&)
{
    // The globe over the whole opening; the title from its middle, the subtitle after it.
    const double progress = openingOf(m_context.scene).progress;
    m_art->setProgress(progress);
    // Both fades are clamped to 0 to 1. At progress 0.6 the title stands at 0.2 and the subtitle,
    // below zero before the clamp, at 0; at 0.85 they stand at 0.7 and 0.5, and at 1 both are
    // full.
    m_titleFade->setOpacity(qBound(0.0, (progress - 0.5) * 2, 1.0));
    m_subtitleFade->setOpacity(qBound(0.0, (progress - 0.7) / 0.3, 1.0));
}

ControlView* OpeningPage::createChild(const stage::Control& child, const std::string& path)
{
    if (app::Face::roleOf(child).kind != model::RoleKind::TitleStart)
        return nullptr;
    widgets::ActionView* button
        = widgets::makeActionButton(m_context, scene::button(m_context.face, child, path));
    button->setMostCharacters(widgets::kActionCharacters);
    if (m_placeholder) {
        // replaceWidget hands back the old layout item, which is the caller's to delete. The
        // placeholder widget is not deleted with it, so it goes next.
        delete m_buttonRow->replaceWidget(m_placeholder, button);
        delete m_placeholder;
        m_placeholder = nullptr;
    } else {
        // For a start button made after the placeholder is gone: index 1 lies between the two
        // stretches, and 3 is the share the placeholder had.
        m_buttonRow->insertWidget(1, button, 3);
    }
    return button;
}

} // namespace qt::pages
