// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/widgets/controls.h"

namespace web::pages {

using widgets::Json;
using widgets::ViewContext;

// The page of the current screen: its own texts and artwork, and the controls that stand on
// it. Overlays, the corner menu and the answer sheet are not a page's; the view adds them.
Json page(const ViewContext& context);

// One function per page, each in its own file.
Json openingPage(const ViewContext& context);
Json runPage(const ViewContext& context);
Json choicePage(const ViewContext& context);
Json introPage(const ViewContext& context);
Json attemptPage(const ViewContext& context);
Json scorePage(const ViewContext& context);
Json answerKeyPage(const ViewContext& context);

} // namespace web::pages
