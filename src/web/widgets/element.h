// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace web::widgets {

// The page's elements as the script patches them into the document: ["tag", {attributes},
// children…], text children as strings. Bank texts, which are HTML, go in the "html"
// attribute; "data-key" marks an element that is made anew, scrolled to the top, when it
// changes.
using Json = nlohmann::json;

Json element(std::string_view tag, Json attributes = Json::object());
// An element holding one text, or one piece of markup; no class when `cls` is empty.
Json textElement(std::string_view tag, std::string_view cls, std::string text);
Json htmlElement(std::string_view tag, std::string_view cls, std::string html);
// Appends `child` unless it is null (a control that is missing or hidden).
void appendIf(Json& parent, Json child);
// The element as HTML, for a page that shows it before its script runs.
std::string htmlOf(const Json& node);
// "0.400": a number for a style property.
std::string styleNumber(double value);

} // namespace web::widgets
