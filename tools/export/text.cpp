// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace exporter {

std::string giftEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '~':
        case '=':
        case '#':
        case '{':
        case '}':
        case ':':
        case '\\':
            out += '\\';
            out += c;
            break;
        case '\r':
            // The carriage return of a CR LF pair is dropped and its line feed writes the space,
            // so the pair gives one space and not two. A lone carriage return falls through and
            // gives its own.
            if (i + 1 < text.size() && text[i + 1] == '\n')
                break;
            [[fallthrough]];
        case '\n':
            out += ' ';
            break;
        default:
            out += c;
        }
    }
    return out;
}

std::string xmlEscaped(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 4);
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
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        case '\r': // a reader would turn a bare one into a line feed
            out += "&#13;";
            break;
        default:
            // The cast matters where char is signed: the bytes of letters outside ASCII would be
            // negative there and be dropped as control characters.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n')
                out += c;
        }
    }
    return out;
}

std::string xmlCdata(std::string_view text)
{
    std::string out = "<![CDATA[";
    out.reserve(text.size() + 16);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r') {
            // In a CR LF pair the line feed that follows is copied on its own turn, so only a lone
            // carriage return is replaced here.
            if (i + 1 == text.size() || text[i + 1] != '\n')
                out += '\n';
        } else if (c == '>' && out.ends_with("]]")) {
            // Closes the section after "]]" and puts the ">" into a new one: "a]]>b" becomes
            // "<![CDATA[a]]]]><![CDATA[>b]]>". The test looks at the output, so it also catches a
            // "]]" and ">" that become neighbours when a control character between them is
            // dropped.
            out += "]]><![CDATA[>";
        } else if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') {
            out += c;
        }
    }
    return out + "]]>";
}

std::string base64(std::string_view bytes)
{
    static constexpr std::string_view kDigits
        = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // Four digits for each group of three bytes, the last one rounded up: 4 bytes need 8 digits.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        // Up to three bytes fill 24 bits from the top, and missing ones stay zero. The single byte
        // "M" is 77, which gives the digits 19 and 16 and two pads: "TQ==".
        unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
        if (left > 1)
            group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (left > 2)
            group |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        out += left > 2 ? kDigits[group & 63] : '=';
    }
    return out;
}

// Both parts are views into the caller's text and are valid only as long as it is. Only a bare
// lower-case "<p>" counts as a start; one with attributes leaves the text whole.
SplitText splitAfterFirstParagraph(std::string_view html)
{
    constexpr std::string_view kClose = "</p>";
    if (!html.starts_with("<p>"))
        return { html, {} };
    const auto end = html.find(kClose);
    if (end == std::string_view::npos)
        return { html, {} };
    // In "<p>A</p><p>B</p>" the close tag is found at 4, so the cut is at 8, just past it.
    const auto cut = end + kClose.size();
    const auto rest = html.substr(cut);
    if (rest.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return { html, {} };
    return { html.substr(0, cut), rest };
}

namespace {

    // The names must be lower case, since tagAt lowers only the characters of the HTML before
    // comparing.
    constexpr std::array<std::string_view, 4> kBlockTags { "p", "ul", "ol", "table" };

    // The tag that opens (or with `closing`, closes) at `at`, if it is `name`.
    bool tagAt(std::string_view html, std::size_t at, std::string_view name, bool closing)
    {
        std::size_t i = at;
        if (i >= html.size() || html[i++] != '<')
            return false;
        if (closing && (i >= html.size() || html[i++] != '/'))
            return false;
        for (const char c : name) {
            if (i >= html.size() || std::tolower(static_cast<unsigned char>(html[i++])) != c)
                return false;
        }
        // The character after the name must end it, or "<pre>" would pass for a "p".
        return i < html.size()
            && (html[i] == '>' || std::isspace(static_cast<unsigned char>(html[i])));
    }

    // Just past the tag that closes the `name` opened at `at`, or the end of the text.
    std::size_t endOf(std::string_view html, std::size_t at, std::string_view name)
    {
        // Counts only tags of the same name, so a list inside a list item does not end the outer
        // list. The first round sees the opening tag at `at` and makes the depth 1.
        int depth = 0;
        for (std::size_t i = at; i < html.size(); ++i) {
            if (tagAt(html, i, name, false)) {
                ++depth;
            } else if (tagAt(html, i, name, true) && --depth == 0) {
                const auto close = html.find('>', i);
                return close == std::string_view::npos ? html.size() : close + 1;
            }
        }
        return html.size();
    }

} // namespace

std::vector<std::string_view> topLevelBlocks(std::string_view html)
{
    std::vector<std::string_view> blocks;
    // Where the text not yet put in a block begins. Runs of only white space are dropped when
    // flushed.
    std::size_t loose = 0;
    const auto flushLoose = [&](std::size_t end) {
        const auto text = html.substr(loose, end - loose);
        if (text.find_first_not_of(" \t\r\n") != std::string_view::npos)
            blocks.push_back(text);
    };
    for (std::size_t i = 0; i < html.size();) {
        const auto tag = std::find_if(kBlockTags.begin(), kBlockTags.end(),
            [&](std::string_view name) { return tagAt(html, i, name, false); });
        if (tag == kBlockTags.end()) {
            ++i;
            continue;
        }
        flushLoose(i);
        // Jumping to the end of the block keeps nested blocks inside it. The loose text before it
        // was flushed first, so "Hi<p>A</p>" gives "Hi" and then "<p>A</p>".
        const std::size_t end = endOf(html, i, *tag);
        blocks.push_back(html.substr(i, end - i));
        i = loose = end;
    }
    flushLoose(html.size());
    return blocks;
}

} // namespace exporter
