// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/clock.h"

#include "web/widgets/wording.h"

namespace web::widgets {

namespace {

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
            // Leaves the switch for the plain class below, which also serves a value outside the
            // enumerators.
            break;
        }
        return "clock";
    }

} // namespace

Json clock(const app::Face& face, model::PackageId package)
{
    // The label stands on the main sequence, so shown means visible.
    const stage::Control* label = face.mainControl(model::RoleKind::ClockLabel);
    // Tested before the clock is read, so a hidden label costs no further work.
    if (!label || !label->isVisible())
        return nullptr;
    // Colour and spoken text come from the face's clock for the package, while the visible text
    // below is the label's own.
    Json made = element("span",
        { { "class", warningClass(face.clockWarning(package)) }, { "role", "timer" },
            { "data-part", "clock" },
            { "aria-label", wording::timeInWords(face.secondsLeft(package)) } });
    made.push_back(label->text());
    return made;
}

} // namespace web::widgets
