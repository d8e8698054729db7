/*
 * Turns a bank text into a flat list of pieces, or into a fault naming the first thing it cannot
 * accept. readRichText gives the text to a Reader, whose read() loop hands each '<' to tag() and
 * each '&' to entity() and gathers the other characters into a run. All three share m_at, the next
 * unread position, which the two helpers move only when they succeed. Reading does not match
 * closing tags to opening ones; RichText::depth() counts the nesting afterwards from the pieces.
 */
#include "content/rich_text.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace content {

namespace {

    constexpr std::array<std::string_view, 13> kAllowedTags { "p", "br", "b", "i", "sub", "sup",
        "ul", "ol", "li", "table", "tr", "th", "td" };

    struct Entity {
        std::string_view name;
        std::string_view characters;
    };
    constexpr std::array<Entity, 4> kAllowedEntities { { { "lt", "<" }, { "gt", ">" },
        { "amp", "&" }, { "nbsp", "\u00A0" } } };

    bool isSpace(char c)
    {
        return std::isspace(static_cast<unsigned char>(c)) != 0;
    }

    class Reader {
    public:
        explicit Reader(std::string_view text)
            : m_text(text)
        {
        }

        RichText read()
        {
            RichText result;
            std::string characters;
            // Stores the run gathered so far, so it must be called before a tag adds its own
            // pieces or the order of the text is lost. A moved-from string has no promised value,
            // hence the clear().
            const auto flush = [&] {
                if (!characters.empty())
                    result.pieces.push_back(
                        { RichPiece::Kind::Characters, {}, std::move(characters) });
                characters.clear();
            };
            while (m_at < m_text.size() && !result.fault) {
                const char c = m_text[m_at];
                if (c == '<') {
                    flush();
                    result.fault = tag(result.pieces);
                } else if (c == '&') {
                    // No flush here: the resolved character joins the current run, so "a&lt;b"
                    // gives one piece, "a<b".
                    result.fault = entity(characters);
                } else {
                    characters += c;
                    ++m_at;
                }
            }
            flush();
            // A faulty text gives no pieces at all, not even those before the fault.
            if (result.fault)
                result.pieces.clear();
            return result;
        }

    private:
        std::optional<std::string> tag(std::vector<RichPiece>& pieces)
        {
            std::size_t i = m_at + 1;
            const bool closing = i < m_text.size() && m_text[i] == '/';
            if (closing)
                ++i;
            std::string name;
            // Lowering makes <BR> and <br> the same tag. A '<' with no letter or digit behind it
            // leaves the name empty, which fails the lookup below.
            while (i < m_text.size() && std::isalnum(static_cast<unsigned char>(m_text[i])))
                name += static_cast<char>(std::tolower(static_cast<unsigned char>(m_text[i++])));
            if (std::find(kAllowedTags.begin(), kAllowedTags.end(), name) == kAllowedTags.end())
                return "uses <" + name + ">, which is not among the tags the app shows";
            // No tag takes attributes: they are how rich text would reach for files.
            while (i < m_text.size() && isSpace(m_text[i]))
                ++i;
            const bool empty = i < m_text.size() && m_text[i] == '/';
            if (empty)
                ++i;
            if (i >= m_text.size() || m_text[i] != '>')
                return "gives <" + name + "> attributes or leaves it open; tags take no attributes";
            m_at = i + 1;
            pieces.push_back(
                { closing ? RichPiece::Kind::Close : RichPiece::Kind::Open, name, {} });
            // <br> and <b/> get their Close at once, so a view needs no rule for tags without
            // content; </br> gives its single Close only.
            if (!closing && (empty || name == "br"))
                pieces.push_back({ RichPiece::Kind::Close, name, {} });
            return std::nullopt;
        }

        std::optional<std::string> entity(std::string& characters)
        {
            const auto end = m_text.find(';', m_at);
            // Without a ';' the name is empty and matches no entry, so the npos in end is never
            // used to move m_at.
            const std::string_view name
                = end == std::string_view::npos ? "" : m_text.substr(m_at + 1, end - m_at - 1);
            const auto* known = std::find_if(kAllowedEntities.begin(), kAllowedEntities.end(),
                [&](const Entity& entity) { return entity.name == name; });
            if (known == kAllowedEntities.end())
                return std::string("uses an & that is not &lt; &gt; &amp; or &nbsp;");
            characters += known->characters;
            m_at = end + 1;
            return std::nullopt;
        }

        std::string_view m_text;
        std::size_t m_at = 0;
    };

} // namespace

std::size_t RichText::depth() const
{
    std::size_t open = 0;
    std::size_t deepest = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const RichPiece& piece = pieces[i];
        // An Open directly followed by its own Close is stepped over as a pair: "<b>a<br>c</b>"
        // has depth 1, not 2. A Close with nothing open is ignored, which keeps the unsigned count
        // from wrapping below zero.
        const bool holdsNothing = i + 1 < pieces.size()
            && pieces[i + 1].kind == RichPiece::Kind::Close && pieces[i + 1].tag == piece.tag;
        if (piece.kind == RichPiece::Kind::Open && holdsNothing)
            ++i;
        else if (piece.kind == RichPiece::Kind::Open)
            deepest = std::max(deepest, ++open);
        else if (piece.kind == RichPiece::Kind::Close && open > 0)
            --open;
    }
    return deepest;
}

RichText readRichText(std::string_view text)
{
    return Reader(text).read();
}

} // namespace content
