// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "web/widgets/controls.h"

namespace web::widgets {

// The clock label of a package's screen: the label's text, coloured by how close time-up is,
// read out as the time left in words. Null while the label is missing or hidden.
Json clock(const app::Face& face, model::PackageId package);

} // namespace web::widgets
