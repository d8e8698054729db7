// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/clock.h"

namespace web::widgets {

namespace {

    // Draws the clock as one span whose class follows the warning level, with the plain "clock"
    // class when there is none.
    std::string_view warningClass(model::ClockWarning warning)
    {
        switch (warning) {
        case model::ClockWarning::TenMinutes:
            return "clock warn-10";
        case model::ClockWarning::FiveMinutes:
            return "clock warn-5";
        case model::ClockWarning::OneMinute:
            return "clock warn-1";
        case model::ClockWarning::None:
            break;
        }
        return "clock";
    }

} // namespace

Json clock(const scene::Clock& clock)
{
    // The view finds this element by its "data-part" to swap a new clock into the drawing it
    // keeps; without it that drawing would go stale.
    Json made = element("span",
        { { "class", warningClass(clock.warning) }, { "role", "timer" }, { "data-part", "clock" },
            { "aria-label", clock.name } });
    made.push_back(clock.text);
    return made;
}

} // namespace web::widgets
