#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// One piece of a bank text: a tag that opens or closes, or a run of characters between tags
// with its entities resolved. A view builds what it shows from these pieces, never by handing
// the text to a markup parser.
struct RichPiece {
    enum class Kind { Open, Close, Characters };
    Kind kind = Kind::Characters;
    std::string tag; // "b", "table", …: lower case, for Open and Close
    std::string characters; // for Characters, as shown: "&lt;" is "<", "&nbsp;" is U+00A0
};

// A bank text read into pieces, or why it cannot be: a tag the app does not show, a tag with
// attributes, an entity other than &lt; &gt; &amp; &nbsp;. <br> and <br/> give an Open and a
// Close; a tag left open is not closed for it. It checks the markup only, not sizes.
struct RichText {
    std::vector<RichPiece> pieces;
    std::optional<std::string> fault; // to follow the field's name: "uses <script>, which …"

    // How many tags are open at the deepest point.
    std::size_t depth() const;
};

RichText readRichText(std::string_view text);

} // namespace content
