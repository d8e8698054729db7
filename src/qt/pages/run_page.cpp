/*
 * Shows the transition between two screens: the run picks the two headings once, at construction,
 * and each screen's step then sets how far the drawing has come.
 */
#include "qt/pages/run_page.h"

#include "qt/widgets/opening_art.h"

#include <QVBoxLayout>

namespace qt::pages {

using namespace Qt::StringLiterals;

namespace {

    struct Headings {
        QString from;
        QString to;
    };

    Headings headingsOf(model::Run run)
    {
        switch (run) {
        case model::Run::TitleToExams:
            return { u"Latihan Geografi"_s, u"Pilih ujian"_s };
        case model::Run::ExamsToUn:
            return { u"Pilih ujian"_s, u"Ujian Nasional"_s };
        // Leaves the switch for the return below, which also gives a value for a run that no case
        // names.
        case model::Run::ExamsToUsbn:
            break;
        }
        return { u"Pilih ujian"_s, u"USBN"_s };
    }

} // namespace

RunPage::RunPage(model::Run run)
    : m_art(new widgets::TransitionArt(headingsOf(run).from, headingsOf(run).to))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_art);
}

void RunPage::setScreen(const model::Screen& screen)
{
    // The cast keeps the fraction: step 1 of 4 gives 0.25, where integer division would give 0.
    m_art->setProgress(double(screen.step) / screen.steps);
}

} // namespace qt::pages
