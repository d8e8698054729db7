/*
 * Shows, hides, places and wires the three-control dialog that asks before leaving the app or
 * ending an attempt. Placement happens while the screens are being defined; showing, hiding and
 * attaching work on a live screen that holds the controls.
 */
#include "packages/dialogs.h"

#include "model/role.h"
#include "packages/catalogue.h"
#include "stage/stage.h"

namespace packages {

void showDialog(stage::Sequence& screen)
{
    for (const auto name : kDialogControls)
        screen.show(name);
}

void hideDialog(stage::Sequence& screen)
{
    for (const auto name : kDialogControls)
        screen.hide(name);
}

void placeExitDialog(stage::SequenceDef& main, const stage::SequenceDef& panel, int first, int last,
    DialogKind kind, std::optional<model::PackageId> package)
{
    using model::RoleKind;
    // Both kinds use the same control names, so showDialog and hideDialog serve either; only the
    // roles differ, and the caller attaches the matching handlers.
    const bool stop = kind == DialogKind::Stop;
    main.addControl(stage::ControlDef::sequence("respon", first, last, panel)
                        .withRole(model::roleCode(
                            stop ? RoleKind::StopDialog : RoleKind::ExitDialog, package)));
    main.addControl(
        stage::ControlDef::button("button1", first, last)
            .withRole(model::roleCode(stop ? RoleKind::StopResume : RoleKind::ExitLeave, package)));
    main.addControl(
        stage::ControlDef::button("button2", first, last)
            .withRole(model::roleCode(stop ? RoleKind::StopEnd : RoleKind::ExitStay, package)));
}

// The result points at entries in the handler table, so it is usable only while the table keeps
// them in place.
LeaveStay addLeaveStayHandlers(stage::HandlerTable& handlers, int number)
{
    return {
        &handlers.add(numbered("yakeluar", number), [](stage::Sequence& s) { s.stage().leave(); }),
        &handlers.add(numbered("tidakkeluar", number), [](stage::Sequence& s) { hideDialog(s); }),
    };
}

// Both pointers are dereferenced, so neither may be null.
void resetExitDialog(stage::Sequence& screen, const LeaveStay& handlers)
{
    hideDialog(screen);
    screen.attach("button1", *handlers.leave);
    screen.attach("button2", *handlers.stay);
}

} // namespace packages
