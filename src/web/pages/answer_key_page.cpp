// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/content.h"
#include "web/widgets/page_frame.h"
#include "web/widgets/wording.h"

namespace web::pages {

using namespace widgets;
using model::RoleKind;

// Builds the page from the live controls of the main sequence's pager: a way back in the bar, the
// reviewed content in the column, and paging with an indicator in the footer. Without a package on
// the screen the result is a null Json.
Json answerKeyPage(const ViewContext& context)
{
    if (!context.screen.package)
        return nullptr;
    const model::PackageId package = *context.screen.package;
    const model::PackageFacts facts = app::Face::facts(package);
    const std::string title = "Kunci jawaban · " + wording::packageName(facts);
    PageFrame frame;
    const LiveControl* pager = context.controls.findOnMain(RoleKind::Pager);
    // Without a pager there is no page number, so the frame goes out with its title alone.
    if (!pager)
        return frame.page(title, scrollKeyOf(context.screen));
    const LiveControls& controls = context.controls;
    const int page = app::Face::pagerPage(*pager->control);
    appendIf(frame.barEnd,
        button(controls.findIn(*pager, RoleKind::PagerBack), "Kembali ke skor", "bar"));
    // Page 0 gets no content, but still has its footer.
    if (page > 0) {
        Json content = reviewContent(context.face, package, page);
        // A page with a pane shows its content there.
        if (const LiveControl* live = controls.findIn(*pager, RoleKind::ReviewPane))
            frame.column.push_back(pane(*live, std::move(content)));
        else
            frame.column.push_back(std::move(content));
    }
    appendIf(frame.footer,
        button(controls.findIn(*pager, RoleKind::PagerPrevious), "Sebelumnya", "quiet"));
    // On page 3 of a package with 20 items this reads "3 / 20".
    frame.footer.push_back(textElement("span", "muted indicator",
        std::to_string(page) + " / " + std::to_string(facts.itemCount())));
    appendIf(frame.footer, button(controls.findIn(*pager, RoleKind::PagerNext), "Selanjutnya", ""));
    // The page number makes the scroll key differ from page to page, so one page's scroll position
    // is not taken for another's.
    return frame.page(title, scrollKeyOf(context.screen) + '/' + std::to_string(page));
}

} // namespace web::pages
