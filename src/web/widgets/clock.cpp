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
            break;
        }
        return "clock";
    }

} // namespace

Json clock(const ViewContext& context, model::PackageId package)
{
    const LiveControl* label = context.controls.find(model::RoleKind::ClockLabel);
    if (!label || !label->shown)
        return nullptr;
    Json made = element("span",
        { { "class", warningClass(context.face.clockWarning(package)) }, { "role", "timer" },
            { "data-part", "clock" },
            { "aria-label", wording::timeInWords(context.face.secondsLeft(package)) } });
    made.push_back(label->control->text());
    return made;
}

} // namespace web::widgets
