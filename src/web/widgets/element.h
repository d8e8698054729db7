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
// An element holding a text in the bank's light markup, built as elements from the loader's
// own reading of it: the page is never handed markup to parse. A text the reading refuses
// (the loader refuses it first) is shown as its characters.
Json markupElement(std::string_view tag, std::string_view cls, std::string_view markup);
// Appends `child` unless it is null (a control that is missing or hidden).
void appendIf(Json& parent, Json child);
// The element as HTML, for a page that shows it before its script runs.
std::string htmlOf(const Json& node);
// "0.400": a number for a style property.
std::string styleNumber(double value);

} // namespace web::widgets
