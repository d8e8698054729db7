// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/element.h"

#include "content/rich_text.h"

#include <cstdio>
#include <vector>

namespace web::widgets {

// Builds the page's elements as JSON arrays and writes them out as HTML. Slot 0 is the tag, slot 1
// the attributes, and children follow from slot 2; code that changes an attribute through made[1]
// relies on that order. Bank markup is read into pieces and nested with a stack, while htmlOf
// walks a finished tree and escapes its texts and attribute values.
Json element(std::string_view tag, Json attributes)
{
    Json made = Json::array();
    made.push_back(tag);
    made.push_back(std::move(attributes));
    return made;
}

Json textElement(std::string_view tag, std::string_view cls, std::string text)
{
    // Without a class the slot still holds an empty object, so the text stays the first child, in
    // slot 2.
    Json made = element(tag, cls.empty() ? Json::object() : Json { { "class", cls } });
    made.push_back(std::move(text));
    return made;
}

Json markupElement(std::string_view tag, std::string_view cls, std::string_view markup)
{
    Json made = element(tag, cls.empty() ? Json::object() : Json { { "class", cls } });
    const content::RichText read = content::readRichText(markup);
    if (read.fault) {
        made.push_back(std::string(markup));
        return made;
    }
    // The open elements, innermost last; each is moved into its parent as it closes.
    std::vector<Json> open;
    open.push_back(std::move(made));
    // The pieces Characters "a", Open b, Characters "c", Close turn ["p",{}] into
    // ["p",{},"a",["b",{},"c"]].
    for (const content::RichPiece& piece : read.pieces) {
        switch (piece.kind) {
        case content::RichPiece::Kind::Open:
            open.push_back(element(piece.tag));
            break;
        case content::RichPiece::Kind::Close:
            // The bottom entry is the element to return, so a Close with nothing open is passed
            // over instead of popping it.
            if (open.size() > 1) {
                Json closed = std::move(open.back());
                open.pop_back();
                open.back().push_back(std::move(closed));
            }
            break;
        case content::RichPiece::Kind::Characters:
            open.back().push_back(piece.characters);
            break;
        }
    }
    // Elements still open when the pieces end are closed from the innermost out; otherwise their
    // contents would be lost with the stack.
    while (open.size() > 1) {
        Json closed = std::move(open.back());
        open.pop_back();
        open.back().push_back(std::move(closed));
    }
    return std::move(open.front());
}

void appendIf(Json& parent, Json child)
{
    if (!child.is_null())
        parent.push_back(std::move(child));
}

namespace {

    // A quote needs escaping just between the quotes of an attribute. An "&" is escaped even where
    // it starts an entity, so "&amp;" in a text comes out as "&amp;amp;" and shows as it was
    // written.
    void appendEscaped(std::string& out, std::string_view text, bool inAttribute)
    {
        for (const char c : text) {
            switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += inAttribute ? "&quot;" : "\"";
                break;
            default:
                out += c;
            }
        }
    }

    // Recurses in document order. A node is a string or an element, and the tag and the attribute
    // values must be strings, since get_ref throws on another type.
    void appendHtml(std::string& out, const Json& node)
    {
        if (node.is_string()) {
            appendEscaped(out, node.get_ref<const std::string&>(), false);
            return;
        }
        const std::string& tag = node[0].get_ref<const std::string&>();
        out += '<' + tag;
        const Json& attributes = node[1];
        for (const auto& [name, value] : attributes.items()) {
            // This one holds the element's inner markup, which is written unescaped after the
            // start tag.
            if (name == "html")
                continue;
            out += ' ' + name + "=\"";
            appendEscaped(out, value.get_ref<const std::string&>(), true);
            out += '"';
        }
        out += '>';
        // In HTML an img has neither children nor an end tag.
        if (tag == "img")
            return;
        if (attributes.contains("html"))
            out += attributes["html"].get_ref<const std::string&>();
        for (std::size_t i = 2; i < node.size(); ++i)
            appendHtml(out, node[i]);
        out += "</" + tag + '>';
    }

} // namespace

std::string htmlOf(const Json& node)
{
    std::string out;
    appendHtml(out, node);
    return out;
}

std::string styleNumber(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.3f", value);
    return buffer;
}

} // namespace web::widgets
