// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

namespace web::pages {

Json page(const scene::Scene& scene)
{
    return std::visit([&scene](const auto& body) { return page(scene, body); }, scene.body);
}

Json page(const scene::Scene&, const std::monostate&)
{
    return widgets::element("main", { { "class", "page" } });
}

} // namespace web::pages
