#include "web/view.h"

#include "web/pages/pages.h"
#include "web/widgets/answer_sheet.h"
#include "web/widgets/corner_menu.h"
#include "web/widgets/dialogs.h"

namespace web {

using widgets::appendIf;
using widgets::Json;

std::string sceneJson(const app::Face& face)
{
    const widgets::LiveControls controls(face.stage().main());
    const widgets::ViewContext context { face, controls, face.screen() };
    Json root = widgets::element("div", { { "class", "app" } });
    Json page = pages::page(context);
    root.push_back(
        page.is_null() ? widgets::element("div", { { "class", "page" } }) : std::move(page));
    appendIf(root, widgets::answerSheet(context));
    // The menu over the screen, the time-up notice over the menu, the dialog over everything.
    appendIf(root, widgets::cornerMenu(context));
    appendIf(root, widgets::timeUpNotice(context));
    appendIf(root, widgets::exitOrStopDialog(context));
    return root.dump();
}

} // namespace web
