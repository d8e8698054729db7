#pragma once

#include "model/ids.h"
#include "stage/handler_table.h"
#include "stage/sequence.h"

#include <optional>
#include <string_view>

namespace packages {

// The three controls of an exit dialog, shown and hidden together, in this order.
inline constexpr std::string_view kDialogControls[] = { "respon", "button1", "button2" };

void showDialog(stage::Sequence& screen);
void hideDialog(stage::Sequence& screen);

// What the dialog asks: whether to leave the app, or, on question and essay screens, whether
// to end the attempt.
enum class DialogKind { Exit, Stop };

// Places a dialog (`respon` with `button1` and `button2`) on screens first to last.
void placeExitDialog(stage::SequenceDef& main, const stage::SequenceDef& panel, int first, int last,
    DialogKind kind = DialogKind::Exit, std::optional<model::PackageId> package = std::nullopt);

// The leave and stay handlers of an exit dialog outside the questions: yakeluar<n> leaves the
// app, tidakkeluar<n> hides the dialog.
struct LeaveStay {
    const stage::Handler* leave;
    const stage::Handler* stay;
};
LeaveStay addLeaveStayHandlers(stage::HandlerTable& handlers, int number);

// The entry steps shared by every screen with such a dialog: hide it, then attach its buttons.
void resetExitDialog(stage::Sequence& screen, const LeaveStay& handlers);

} // namespace packages
