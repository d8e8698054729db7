#pragma once

#include "app/face.h"

#include <string>

namespace web {

// The web app's view: draws what the face shows as a tree of elements in JSON (see
// widgets/element.h), which the page's script patches into the document after each event.
// A button carries the path of its control in "data-tap". It reads the face and never
// changes the app.
std::string sceneJson(const app::Face& face);

} // namespace web
