/*
 * Draws the artwork of a run across the whole page: the constructor fixes its two texts, and
 * setScreen then moves only its progress, read from the scene.
 */
#include "qt/pages/run_page.h"

#include "qt/widgets/opening_art.h"
#include "qt/widgets/strings.h"

#include <QVBoxLayout>

namespace qt::pages {

namespace {

    const scene::RunScreen& runOf(const scene::Scene& scene)
    {
        // Stands in when the body is not a run; static because a reference to it is returned.
        static const scene::RunScreen none;
        const auto* run = std::get_if<scene::RunScreen>(&scene.body);
        return run ? *run : none;
    }

} // namespace

RunPage::RunPage(const ViewContext& context)
    : m_context(context)
    , m_art(new widgets::TransitionArt(widgets::toQString(runOf(context.scene).from),
          widgets::toQString(runOf(context.scene).to)))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_art);
}

void RunPage::setScreen(const model::Screen&)
{
    m_art->setProgress(runOf(m_context.scene).progress);
}

} // namespace qt::pages
