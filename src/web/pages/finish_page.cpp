// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/buttons.h"
#include "web/widgets/page_frame.h"

namespace web::pages {

using namespace widgets;

// Shows its three lines of text with the score button directly after them in the column, not in
// the footer, so the order of these calls is the order on the page.
Json page(const scene::Scene& scene, const scene::FinishScreen& finish)
{
    PageFrame frame;
    frame.column.push_back(textElement("h2", "heading", finish.heading));
    frame.column.push_back(textElement("p", "", finish.answered));
    frame.column.push_back(textElement("p", "muted", finish.next));
    appendButton(frame.column, finish.score);
    frame.together = true;
    return frame.page(scene, scrollKeyOf(scene.screen));
}

} // namespace web::pages
