#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

// What is wrong with a question's SVG picture for the app's renderer, if anything: elements it
// does not draw, references to anything outside the picture (files, other pictures, scripts),
// declarations and markup it cannot read. It checks the markup only; whether the renderer
// actually draws the picture is checked when the app is built.
std::optional<std::string> svgFault(std::string_view svg);

} // namespace content
