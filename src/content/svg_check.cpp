/*
 * Reads an SVG picture as text, once from front to back, and gives the first broken rule as a
 * phrase to follow the picture's name, or nothing if it finds none. Scanner::fault steps from one
 * < to the next and tells comments, the XML header and closing tags from elements, which element()
 * checks by name and by attribute. Values are decoded before they are judged. The methods share
 * the cursor m_at, and each has to leave it just past what it has read.
 */
#include "content/svg_check.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace content {

namespace {

    // The part of SVG Tiny 1.2 the bank's pictures use and Qt's renderer draws.
    constexpr std::array<std::string_view, 17> kElements { "svg", "g", "defs", "title", "desc",
        "path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text", "tspan",
        "linearGradient", "radialGradient", "stop" };

    // The four characters XML counts as white space; isspace() would accept more and depends on
    // the locale.
    bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }

    bool isNameChar(char c)
    {
        return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-' || c == '_'
            || c == '.';
    }

    // Drops a namespace prefix: "xlink:href" gives "href", so the checks work whatever prefix the
    // file picks.
    std::string_view localName(std::string_view name)
    {
        const auto colon = name.rfind(':');
        return colon == std::string_view::npos ? name : name.substr(colon + 1);
    }

    std::string lowered(std::string_view text)
    {
        std::string out(text);
        // The lambda takes unsigned char because tolower is undefined for negative values, which
        // bytes beyond ASCII can be as plain char.
        std::transform(out.begin(), out.end(), out.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    }

    // An attribute value with its character references resolved, as the renderer reads it;
    // characters beyond ASCII become '?', which no rule below looks for.
    std::optional<std::string> decoded(std::string_view value)
    {
        // Decodes once only: &amp;#35; gives the text &#35; and not #.
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] != '&') {
                out += value[i];
                continue;
            }
            const auto end = value.find(';', i);
            if (end == std::string_view::npos)
                return std::nullopt;
            const std::string_view name = value.substr(i + 1, end - i - 1);
            i = end;
            if (name == "amp")
                out += '&';
            else if (name == "lt")
                out += '<';
            else if (name == "gt")
                out += '>';
            else if (name == "quot")
                out += '"';
            else if (name == "apos")
                out += '\'';
            else if (name.size() > 1 && name[0] == '#') {
                // "&#x23;" has the digits "23", and 2 * 16 + 3 = 35 is '#'. The limit of eight
                // digits keeps the value within 32 bits, so it cannot overflow.
                const bool hex = name[1] == 'x' || name[1] == 'X';
                const std::string_view digits = name.substr(hex ? 2 : 1);
                if (digits.empty() || digits.size() > 8)
                    return std::nullopt;
                unsigned long code = 0;
                for (const char c : digits) {
                    const auto d = static_cast<unsigned char>(c);
                    if (hex ? !std::isxdigit(d) : !std::isdigit(d))
                        return std::nullopt;
                    // Setting the bit 0x20 lowers a hex letter: 'F' becomes 'f', which gives 15.
                    code = code * (hex ? 16 : 10)
                        + static_cast<unsigned long>(
                            std::isdigit(d) ? d - '0' : (d | 0x20) - 'a' + 10);
                }
                out += code > 0 && code < 0x80 ? static_cast<char>(code) : '?';
            } else {
                return std::nullopt;
            }
        }
        return out;
    }

    // Every url( in a value must point inside the picture: url(#id).
    bool urlsStayInside(const std::string& value)
    {
        // CSS ignores case here, so the search runs on a lowered copy. url( "#a") passes, since
        // spaces and quotes before the # are skipped; a value that ends right after url( fails.
        const std::string lower = lowered(value);
        for (auto at = lower.find("url("); at != std::string::npos;
             at = lower.find("url(", at + 1)) {
            std::size_t i = at + 4;
            while (i < lower.size() && (isSpace(lower[i]) || lower[i] == '"' || lower[i] == '\''))
                ++i;
            if (i >= lower.size() || lower[i] != '#')
                return false;
        }
        return true;
    }

    class Scanner {
    public:
        explicit Scanner(std::string_view svg)
            : m_svg(svg)
        {
        }

        std::optional<std::string> fault()
        {
            bool sawRoot = false;
            while (m_at < m_svg.size()) {
                const auto open = m_svg.find('<', m_at);
                if (open == std::string_view::npos)
                    break;
                m_at = open;
                // The order matters: <!-- also starts with <!, which is refused outright, and what
                // matches none of the prefixes goes to element().
                if (startsWith("<!--")) {
                    if (!skipPast("-->"))
                        return "has a comment that does not end";
                } else if (startsWith("<?")) {
                    const auto end = m_svg.find("?>", m_at);
                    // The fourth character tells the header from names that merely begin with xml:
                    // in <?xml-stylesheet it is a hyphen, so that is refused.
                    const std::string_view target = m_svg.substr(m_at + 2, 4);
                    if (end == std::string_view::npos || target.substr(0, 3) != "xml"
                        || (target.size() > 3 && !isSpace(target[3])))
                        return "has a processing instruction other than <?xml …?>";
                    m_at = end + 2;
                } else if (startsWith("<!")) {
                    return "has a declaration (<!DOCTYPE, <!ENTITY, <![CDATA[), which the app "
                           "does not read";
                } else if (startsWith("</")) {
                    if (!skipPast(">"))
                        return "is not well-formed: a closing tag does not end";
                } else {
                    // sawRoot is false for the first element only, which has to be svg.
                    if (auto problem = element(sawRoot))
                        return problem;
                    sawRoot = true;
                }
            }
            if (!sawRoot)
                return std::string("is not an SVG picture");
            return std::nullopt;
        }

    private:
        // Needs m_at to be no greater than the size, or substr throws; the scanner moves it only
        // past characters it has found.
        bool startsWith(std::string_view prefix) const
        {
            return m_svg.substr(m_at).starts_with(prefix);
        }

        bool skipPast(std::string_view end)
        {
            const auto at = m_svg.find(end, m_at);
            if (at == std::string_view::npos)
                return false;
            m_at = at + end.size();
            return true;
        }

        void skipSpaces()
        {
            while (m_at < m_svg.size() && isSpace(m_svg[m_at]))
                ++m_at;
        }

        std::string_view name()
        {
            const std::size_t first = m_at;
            while (m_at < m_svg.size() && isNameChar(m_svg[m_at]))
                ++m_at;
            return m_svg.substr(first, m_at - first);
        }

        // Starts on the < and, when it finds no fault, ends just past the > of the tag.
        std::optional<std::string> element(bool sawRoot)
        {
            ++m_at;
            const std::string_view tag = name();
            if (tag.empty())
                return std::string("is not well-formed: a < opens no element");
            const std::string_view local = localName(tag);
            if (!sawRoot && local != "svg")
                return std::string("is not an SVG picture");
            if (std::find(kElements.begin(), kElements.end(), local) == kElements.end())
                return "uses <" + std::string(tag)
                    + ">, which is not among the SVG elements the app draws";
            // Each round reads one name="value" pair or returns, so the cursor moves on every time
            // and the loop ends.
            while (true) {
                skipSpaces();
                if (startsWith("/>") || startsWith(">")) {
                    m_at += startsWith("/>") ? 2 : 1;
                    return std::nullopt;
                }
                const std::string_view attribute = name();
                skipSpaces();
                if (attribute.empty() || !startsWith("="))
                    return "is not well-formed in <" + std::string(tag) + ">";
                ++m_at;
                skipSpaces();
                // At the end of the text the quote is '\0', which leads to the same fault as a
                // missing closing quote. The other kind of quote may stand inside the value.
                const char quote = m_at < m_svg.size() ? m_svg[m_at] : '\0';
                const auto close
                    = quote == '"' || quote == '\'' ? m_svg.find(quote, m_at + 1) : m_svg.npos;
                if (close == std::string_view::npos)
                    return "is not well-formed in <" + std::string(tag) + ">";
                const auto value = decoded(m_svg.substr(m_at + 1, close - m_at - 1));
                m_at = close + 1;
                const std::string where = std::string(attribute) + " on <" + std::string(tag) + ">";
                // Looks at the decoded value, so &lt; is refused just like a plain <.
                if (!value || value->find('<') != std::string::npos)
                    return "has a value the app cannot read in " + where;
                // Refused whatever its value, even "#id", with or without a prefix and in upper or
                // lower case.
                if (lowered(localName(attribute)) == "href")
                    return "refers to something outside it with " + where
                        + "; a picture must hold all it draws";
                // A CSS backslash escape can stand for a letter, so a value could mean url(
                // without containing it; the search would miss that, and any backslash is refused.
                if (value->find('\\') != std::string::npos || !urlsStayInside(*value))
                    return "refers to something outside it with url(…) in " + where
                        + "; only url(#id) is allowed";
            }
        }

        std::string_view m_svg;
        std::size_t m_at = 0;
    };

} // namespace

std::optional<std::string> svgFault(std::string_view svg)
{
    return Scanner(svg).fault();
}

} // namespace content
