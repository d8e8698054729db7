// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reads a Moodle XML file the way Moodle's importer does and prints the element tree as JSON:
// libxml2's push parser (the one under PHP's xml_parse) fed 4096 bytes at a time, and every
// piece of character data that is only white space dropped, as Moodle's handler drops it.
#include <libxml/parser.h>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

// Parses one XML file through libxml2's SAX callbacks and prints its element tree as JSON. main
// feeds the trimmed text to the push parser; start, end and piece build the tree in the Reader
// they get as context, and print writes it out once the whole file has proved well-formed. The
// exit code is 2 for wrong usage, 1 for a file that fails and 0 for a printed tree.
struct Element {
    std::string tag;
    std::vector<std::pair<std::string, std::string>> attributes;
    // The character data directly inside this element, joined: "a<b/>c" gives "ac".
    std::string text;
    // Held by pointer so that a child keeps its address while this vector grows; Reader::open
    // points at the children.
    std::vector<std::unique_ptr<Element>> children;
};

// The root is a nameless holder above the document's own element. A Reader must stay where it is
// made, since open starts with a pointer to its own root.
struct Reader {
    Element root;
    // The path from the root to the current element, innermost last.
    std::vector<Element*> open { &root };
};

// The length is needed because libxml2 does not end character data with a NUL.
std::string utf8(const xmlChar* text, int length)
{
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(length));
}

void start(void* context, const xmlChar* name, const xmlChar** attributes)
{
    auto& reader = *static_cast<Reader*>(context);
    auto element = std::make_unique<Element>();
    element->tag = reinterpret_cast<const char*>(name);
    // The list runs name, value, name, value and ends with a null; it is itself null for an
    // element without attributes.
    for (const xmlChar** at = attributes; at != nullptr && at[0] != nullptr; at += 2) {
        element->attributes.emplace_back(reinterpret_cast<const char*>(at[0]),
            at[1] != nullptr ? reinterpret_cast<const char*>(at[1]) : "");
    }
    // Taken before the move, which leaves the unique_ptr empty.
    Element* raw = element.get();
    reader.open.back()->children.push_back(std::move(element));
    reader.open.push_back(raw);
}

void end(void* context, const xmlChar*)
{
    static_cast<Reader*>(context)->open.pop_back();
}

// PHP's trim(): space, tab, line feed, carriage return, NUL and vertical tab.
void piece(void* context, const xmlChar* text, int length)
{
    const std::string data = utf8(text, length);
    // The length 6 keeps the NUL in the set. The test is made for each piece alone: "a", " ", "b"
    // arriving separately come out as "ab", while " a " keeps its spaces.
    if (data != "0" && data.find_first_not_of(std::string(" \t\n\r\v\0", 6)) == std::string::npos)
        return;
    static_cast<Reader*>(context)->open.back()->text += data;
}

std::string json(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

void print(const Element& element, std::string& out)
{
    out += "{\"tag\":" + json(element.tag) + ",\"attributes\":{";
    for (std::size_t i = 0; i < element.attributes.size(); ++i) {
        out += (i > 0 ? "," : "") + json(element.attributes[i].first) + ":"
            + json(element.attributes[i].second);
    }
    out += "},\"text\":" + json(element.text) + ",\"children\":[";
    for (std::size_t i = 0; i < element.children.size(); ++i) {
        if (i > 0)
            out += ",";
        print(*element.children[i], out);
    }
    out += "]}";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: latihan-export-moodle-reader FILE.xml\n";
        return 2;
    }
    // A file that cannot be opened reads as empty and ends below as not well-formed, since the
    // root gets no child.
    std::ifstream in(argv[1], std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Moodle trims the file before it parses it.
    const auto first = data.find_first_not_of(" \t\n\r\v");
    const auto last = data.find_last_not_of(" \t\n\r\v");
    // For "\n<a/>\n" first is 1 and last is 4, which keeps 4 characters. With nothing but white
    // space first is npos, which substr would throw on.
    data = first == std::string::npos ? std::string() : data.substr(first, last - first + 1);

    // Zeroed, so it lacks the SAX2 mark and libxml2 calls the older startElement and endElement
    // set here.
    xmlSAXHandler handler {};
    handler.startElement = start;
    handler.endElement = end;
    handler.characters = piece;
    handler.cdataBlock = piece;
    Reader reader;
    xmlParserCtxtPtr parser = xmlCreatePushParserCtxt(&handler, &reader, nullptr, 0, argv[1]);
    constexpr std::size_t kChunk = 4096;
    int status = 0;
    // 10000 bytes go in as 4096, 4096 and 1808; the first error ends the loop.
    for (std::size_t at = 0; at < data.size() && status == 0; at += kChunk) {
        const std::string chunk = data.substr(at, kChunk);
        status = xmlParseChunk(parser, chunk.data(), static_cast<int>(chunk.size()), 0);
    }
    // The empty call with the last argument 1 ends the input; it is what finds an element left
    // open.
    if (status == 0)
        status = xmlParseChunk(parser, nullptr, 0, 1);
    // Read before the context is freed.
    const bool wellFormed = parser->wellFormed != 0;
    xmlFreeParserCtxt(parser);
    if (status != 0 || !wellFormed || reader.root.children.size() != 1) {
        std::cerr << argv[1] << ": not well-formed XML\n";
        return 1;
    }
    std::string out;
    print(*reader.root.children.front(), out);
    std::cout << out << '\n';
    return 0;
}
