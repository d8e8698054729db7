#pragma once

#include "app/app.h"

#include <string>

namespace web::view {

// Draws the app's current state as the page shows it: a tree of elements in JSON, each
// ["tag", {attributes}, children…] with text children as strings, which the page's patcher
// brings into the document. A button carries the path of its control in "data-tap"; bank
// texts, which are HTML, go in "html". It reads the app and never changes it.
std::string sceneJson(const app::App& app);

} // namespace web::view
