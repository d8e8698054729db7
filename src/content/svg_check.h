#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace content {

// What is wrong with an SVG picture of the bank, if anything, by the one allow-list the loader
// and the build's picture check share: elements and attributes beyond those the app draws, an
// event attribute, a reference to anything outside the picture but url(#id), declarations and
// markup it cannot read, and a size, nesting or element count beyond bounds every real picture
// is far below. It checks the markup only; whether the renderer draws the picture is checked
// when the app is built.
std::optional<std::string> svgFault(std::string_view svg);

} // namespace content
