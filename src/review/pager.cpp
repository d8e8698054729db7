#include "review/pager.h"

#include "stage/stage.h"

namespace review {

namespace {

    using stage::ControlKind;
    using stage::Sequence;

    std::optional<content::PaneLayout> reviewPane(const content::PackageItems& items, int page)
    {
        if (page <= static_cast<int>(items.questions.size()))
            return items.questions[static_cast<std::size_t>(page - 1)].reviewPane;
        return items.essays[static_cast<std::size_t>(page) - items.questions.size() - 1].reviewPane;
    }

} // namespace

Pagers::Pagers(const packages::Packages& packages, stage::HandlerTable& handlers)
{
    for (std::size_t index = 0; index < m_pagers.size(); ++index) {
        const auto& info = packages.info(static_cast<int>(index));
        const auto& items = packages.items(static_cast<int>(index));
        const int pages = info.itemCount();
        auto def = std::make_unique<stage::SequenceDef>(pages);
        for (const auto name : { "kembali", "selanjutnya", "sebelumnya" })
            def->addControl(stage::ControlDef::button(name, 1, pages));

        const auto& goback = handlers.add("goback",
            [score = info.scoreScreen](Sequence& s) { s.stage().main().seekAndStop(score); });
        const auto& lanjutframe = handlers.add("lanjutframe", [](Sequence& s) { s.stepForward(); });
        const auto& balikframe = handlers.add("balikframe", [](Sequence& s) { s.stepBack(); });
        def->setEntryAction(1, [&goback, &lanjutframe, &balikframe](Sequence& s) {
            s.stop();
            s.attach("kembali", goback);
            s.attach("selanjutnya", lanjutframe);
            s.attach("sebelumnya", balikframe);
        });

        // Neighbouring pane pages share one pane, which takes each page's settings in turn.
        for (int page = 1; page <= pages; ++page) {
            const auto layout = reviewPane(items, page);
            if (!layout)
                continue;
            if (page == 1 || !reviewPane(items, page - 1)) {
                int last = page;
                while (last < pages && reviewPane(items, last + 1))
                    ++last;
                def->addControl(stage::ControlDef::pane("pane", page, last));
            }
            std::string source(info.suffix);
            source += "/review/";
            source += std::to_string(page);
            const stage::PaneSettings settings { layout->heightPercent, layout->scrollbarAlwaysOn,
                source };
            def->setEntryAction(
                page, [settings](Sequence& s) { s.applyPaneSettings("pane", settings); });
        }
        m_pagers[index] = std::move(def);
    }
}

} // namespace review
