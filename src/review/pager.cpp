/*
 * Builds, for each package in the catalogue, a sequence with one page per question or essay, and
 * gives its three buttons their actions: two step the pager itself, the third sends the main
 * sequence to the package's score screen. The constructor defines all of this up front; the bank
 * is read later, in the entry action of a page that has a pane. Those actions keep references to
 * the packages and to handlers in the table, so both must outlive the sequences.
 */
#include "review/pager.h"

#include "model/role.h"
#include "stage/stage.h"

namespace review {

namespace {

    using model::roleCode;
    using model::RoleKind;
    using stage::ControlDef;
    using stage::Sequence;

    // Pages run through the questions first and then the essays: with 40 questions and 5 essays,
    // page 41 reads essays[0]. The page must lie in that range; an item without a layout of its
    // own gets the default one.
    content::PaneLayout reviewPane(const content::PackageItems& items, int page)
    {
        const auto& layout = page <= static_cast<int>(items.questions.size())
            ? items.questions[static_cast<std::size_t>(page - 1)].reviewPane
            : items.essays[static_cast<std::size_t>(page) - items.questions.size() - 1].reviewPane;
        return layout.value_or(content::PaneLayout {});
    }

} // namespace

Pagers::Pagers(const packages::Packages& packages, stage::HandlerTable& handlers)
{
    for (const auto& info : packages::kCatalogue) {
        const int pages = info.itemCount();
        auto def = std::make_unique<stage::SequenceDef>(pages);
        def->addControl(ControlDef::button("kembali", 1, pages)
                            .withRole(roleCode(RoleKind::PagerBack, info.id)));
        def->addControl(ControlDef::button("selanjutnya", 1, pages)
                            .withRole(roleCode(RoleKind::PagerNext, info.id)));
        def->addControl(ControlDef::button("sebelumnya", 1, pages)
                            .withRole(roleCode(RoleKind::PagerPrevious, info.id)));

        // The score frame is copied into the handler, one for each package.
        const auto& goback = handlers.add("goback",
            [score = info.scoreScreen()](Sequence& s) { s.stage().main().seekAndStop(score); });
        const auto& lanjutframe = handlers.add("lanjutframe", [](Sequence& s) { s.stepForward(); });
        const auto& balikframe = handlers.add("balikframe", [](Sequence& s) { s.stepBack(); });
        def->setEntryAction(1, [&goback, &lanjutframe, &balikframe](Sequence& s) {
            s.stop();
            s.attach("kembali", goback);
            s.attach("selanjutnya", lanjutframe);
            s.attach("sebelumnya", balikframe);
        });

        // Neighbouring pane pages share one pane, which takes each page's settings in turn,
        // read from the bank as the page is reached: building the pager reads no file.
        const auto hasReviewPane = [&info](int page) {
            return packages::hasPane(info, packages::PanePage::Review, page);
        };
        for (int page = 1; page <= pages; ++page) {
            if (!hasReviewPane(page))
                continue;
            // Only the first page of a run adds the control: with panes on pages 4 to 6, page 4
            // adds one spanning all three, and the others only set their entry action.
            if (!hasReviewPane(page - 1)) {
                int last = page;
                while (last < pages && hasReviewPane(last + 1))
                    ++last;
                def->addControl(ControlDef::pane("pane", page, last)
                                    .withRole(roleCode(RoleKind::ReviewPane, info.id)));
            }
            def->setEntryAction(page, [&packages, &info, page](Sequence& s) {
                const content::PaneLayout layout = reviewPane(packages.items(info.id), page);
                s.applyPaneSettings("pane",
                    { layout.heightPercent, layout.scrollbarAlwaysOn,
                        packages::paneSource(info, packages::PanePage::Review, page) });
            });
        }
        m_pagers[model::indexOf(info.id)] = std::move(def);
    }
}

void turnTo(stage::Sequence& pager, int page)
{
    if (page < 1 || page > pager.length() || page == pager.position())
        return;
    pager.seekAndStop(page);
}

} // namespace review
