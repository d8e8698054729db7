#pragma once

#include "packages/packages.h"
#include "stage/handler_table.h"
#include "stage/sequence.h"

#include <array>
#include <memory>

namespace review {

// The answer key pagers, one per package: a page per question, turned with two buttons, and
// a button back to the score screen. A pager only shows content; it changes no package state.
class Pagers {
public:
    Pagers(const packages::Packages& packages, stage::HandlerTable& handlers);

    const stage::SequenceDef& pager(model::PackageId package) const
    {
        return *m_pagers[model::indexOf(package)];
    }

private:
    std::array<std::unique_ptr<stage::SequenceDef>, model::kPackageCount> m_pagers;
};

// Turns `pager` straight to `page` and stays there, as its buttons turn it a page at a time;
// the main sequence stays where it is. A page the pager lacks, or the one it shows, changes
// nothing.
void turnTo(stage::Sequence& pager, int page);

} // namespace review
