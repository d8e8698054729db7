// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/buttons.h"
#include "web/widgets/content.h"
#include "web/widgets/page_frame.h"

namespace web::pages {

using namespace widgets;

// Puts the progress row and the question in the column and the next button in the footer, apart
// from the content. The paper box holds just a title and a note: it has no input field, so nothing
// written is taken in by this page.
Json page(const scene::Scene& scene, const scene::EssayScreen& essay)
{
    PageFrame frame;
    frame.column.push_back(headingRow(essay.progress, essay.recorded));
    Json content = element("div", { { "class", "content" } });
    content.push_back(rich(essay.question));
    Json paper = element("div", { { "class", "paper" } });
    paper.push_back(textElement("p", "paper-title", essay.paperTitle));
    paper.push_back(textElement("p", "muted", essay.paperNote));
    content.push_back(std::move(paper));
    frame.column.push_back(std::move(content));
    appendButton(frame.footer, essay.next);
    return frame.page(scene, scrollKeyOf(scene.screen));
}

} // namespace web::pages
