/*
 * Scans an SVG text from front to back and answers with the first rule it breaks, or with nothing.
 * svgFault runs a Scanner, whose fault() cuts the text at each '<' and passes the parts to text(),
 * closing() and element(); these share the position m_at and the stack m_open. element() sends
 * each attribute through attributeFault() and, for a style, styleFault(). The root's width, height
 * and viewBox are kept in m_size and judged by drawingSizeFault() once all the markup has passed.
 * Messages start with a verb, so the caller puts the picture's name in front.
 */
#include "content/svg_check.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <span>
#include <vector>

namespace content {

namespace {

    // Bounds every real picture is far below: the largest holds 21 KB, 120 elements, nests 3
    // deep and is drawn 520 wide.
    constexpr std::size_t kMaxBytes = 256 * 1024;
    constexpr std::size_t kMaxElements = 5000;
    constexpr std::size_t kMaxDepth = 32;
    constexpr double kMaxDrawingSize = 2000;
    constexpr double kMaxDrawingOrigin = 100000;

    // The part of SVG Tiny 1.2 the bank's pictures use and Qt's renderer draws; <svg> only as
    // the outermost element.
    constexpr auto kElements = std::to_array<std::string_view>(
        { "svg", "g", "defs", "title", "desc", "path", "rect", "circle", "ellipse", "line",
            "polyline", "polygon", "text", "tspan", "linearGradient", "radialGradient", "stop" });

    // Properties that may be given as attributes and inside style="…" alike.
    constexpr auto kPresentation = std::to_array<std::string_view>(
        { "color", "display", "fill", "fill-opacity", "fill-rule", "font-family", "font-size",
            "font-style", "font-variant", "font-weight", "opacity", "stop-color", "stop-opacity",
            "stroke", "stroke-dasharray", "stroke-dashoffset", "stroke-linecap", "stroke-linejoin",
            "stroke-miterlimit", "stroke-opacity", "stroke-width", "text-anchor", "text-decoration",
            "vector-effect", "visibility", "letter-spacing" });

    // Attributes of geometry, identity and the document itself.
    constexpr auto kGeometry = std::to_array<std::string_view>({ "baseProfile", "cx", "cy", "d",
        "fx", "fy", "gradientTransform", "gradientUnits", "height", "id", "offset", "points",
        "preserveAspectRatio", "r", "rx", "ry", "style", "transform", "version", "viewBox", "width",
        "x", "x1", "x2", "xml:space", "xmlns", "y", "y1", "y2" });

    // The match is exact and case-sensitive, as XML names are: "lineargradient" is not found in
    // kElements.
    bool among(std::span<const std::string_view> names, std::string_view name)
    {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    // Takes the full name with its prefix, so "xml:space" passes and "foo:fill" does not. Whatever
    // follows "xmlns:" passes here, so attributeFault has to test for event and href names before
    // it asks this.
    bool attributeAllowed(std::string_view name)
    {
        return among(kPresentation, name) || among(kGeometry, name) || name.starts_with("xmlns:");
    }

    // Just the four characters XML counts as white space; std::isspace would also take vertical
    // tab and form feed.
    bool isSpace(char c)
    {
        return c == ' ' || c == '\t' || c == '\r' || c == '\n';
    }

    // The result is a view into the caller's text, which must outlive it; a text of spaces alone
    // gives an empty view.
    std::string_view trimmed(std::string_view text)
    {
        while (!text.empty() && isSpace(text.front()))
            text.remove_prefix(1);
        while (!text.empty() && isSpace(text.back()))
            text.remove_suffix(1);
        return text;
    }

    // ':' counts as part of a name so that a prefix stays attached until localName cuts it off.
    // The cast is needed because std::isalnum is undefined for a negative char.
    bool isNameChar(char c)
    {
        return std::isalnum(static_cast<unsigned char>(c)) || c == ':' || c == '-' || c == '_'
            || c == '.';
    }

    // "xlink:href" gives "href"; a name without a colon comes back whole.
    std::string_view localName(std::string_view name)
    {
        const auto colon = name.rfind(':');
        return colon == std::string_view::npos ? name : name.substr(colon + 1);
    }

    std::string lowered(std::string_view text)
    {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(),
            [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return out;
    }

    // The digits at the front of the text, taken off it and added to the value, and how many.
    std::size_t takeDigits(std::string_view& text, double& value)
    {
        // The value is carried on rather than reset, so digits behind a decimal point extend the
        // same mantissa: 12 followed by "5" becomes 125. A very long run grows the double to
        // infinity, which number() refuses at its end.
        std::size_t count = 0;
        for (; count < text.size() && text[count] >= '0' && text[count] <= '9'; ++count)
            value = value * 10 + (text[count] - '0');
        text.remove_prefix(count);
        return count;
    }

    // A leading '+' or '-' taken off the text, as the factor it stands for.
    double takeSign(std::string_view& text)
    {
        if (text.empty() || (text.front() != '+' && text.front() != '-'))
            return 1;
        const double sign = text.front() == '-' ? -1 : 1;
        text.remove_prefix(1);
        return sign;
    }

    // A finite number written the way SVG writes one ([sign] digits [. digits] [e [sign]
    // digits]), or none: read by hand, so no locale's decimal sign applies and the wasm links
    // no stream or locale machinery.
    std::optional<double> number(std::string_view text)
    {
        // "-1.25e2" goes through as sign -1, mantissa 125 with 3 digits, scale -2 for the two
        // behind the point, then scale 0 after the exponent 2, which gives -125.
        const double sign = takeSign(text);
        double mantissa = 0;
        std::size_t digits = takeDigits(text, mantissa);
        double scale = 0;
        if (text.starts_with('.')) {
            text.remove_prefix(1);
            const std::size_t fraction = takeDigits(text, mantissa);
            digits += fraction;
            scale = -static_cast<double>(fraction);
        }
        // One digit on either side of the point is enough: ".5" and "5." are numbers, "." and
        // "--5" are not.
        if (digits == 0)
            return std::nullopt;
        if (text.starts_with('e') || text.starts_with('E')) {
            text.remove_prefix(1);
            const double exponentSign = takeSign(text);
            double exponent = 0;
            if (takeDigits(text, exponent) == 0)
                return std::nullopt;
            scale += exponentSign * exponent;
        }
        // The whole text must be used up, so a unit or a second number behind the first gives
        // none.
        if (!text.empty())
            return std::nullopt;
        // Dividing by an exact power of ten rounds once, where multiplying by its inverse would
        // round twice.
        const double value = sign
            * (scale < 0 ? mantissa / std::pow(10.0, -scale) : mantissa * std::pow(10.0, scale));
        // Catches "1e999", which becomes infinite, and "0e999", where zero times infinity is not a
        // number.
        if (!std::isfinite(value))
            return std::nullopt;
        return value;
    }

    // The items of a list such as a viewBox, split at spaces and commas.
    std::vector<std::string_view> listItems(std::string_view text)
    {
        // Separators in a row count as one, so "0,0 520  300" gives four items. They are views
        // into the text, which must outlive them.
        std::vector<std::string_view> items;
        for (std::size_t at = text.find_first_not_of(" \t\r\n,"); at != std::string_view::npos;
             at = text.find_first_not_of(" \t\r\n,", at)) {
            // The last item has no separator behind it; min turns that npos into the end of the
            // text.
            const auto end = std::min(text.find_first_of(" \t\r\n,", at), text.size());
            items.push_back(text.substr(at, end - at));
            at = end;
        }
        return items;
    }

    // An attribute value with its character references resolved, as the renderer reads it;
    // characters beyond ASCII become '?', which no rule below looks for.
    std::optional<std::string> decoded(std::string_view value)
    {
        std::string out;
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (value[i] != '&') {
                out += value[i];
                continue;
            }
            // A reference runs to the next ';', and i is left there so that the loop goes on
            // behind it. The result is not decoded again: "&amp;lt;" gives "&lt;". An '&' without
            // a ';' makes the whole value unreadable.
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
                const bool hex = name[1] == 'x' || name[1] == 'X';
                const std::string_view digits = name.substr(hex ? 2 : 1);
                // Eight digits, even eight hexadecimal F, still fit a 32-bit unsigned long, so the
                // sum below cannot overflow.
                if (digits.empty() || digits.size() > 8)
                    return std::nullopt;
                unsigned long code = 0;
                for (const char c : digits) {
                    const auto d = static_cast<unsigned char>(c);
                    if (hex ? !std::isxdigit(d) : !std::isdigit(d))
                        return std::nullopt;
                    // Setting bit 0x20 lowers a letter, so 'F' and 'f' both give 15. "&#x41;"
                    // becomes 4 * 16 + 1 = 65, the letter A.
                    code = code * (hex ? 16 : 10)
                        + static_cast<unsigned long>(
                            std::isdigit(d) ? d - '0' : (d | 0x20) - 'a' + 10);
                }
                // Code 0 becomes '?' too, so no reference can put a null character into the
                // result.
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
        // Lowered because CSS function names ignore case: URL( must be found like url(.
        const std::string lower = lowered(value);
        for (auto at = lower.find("url("); at != std::string::npos;
             at = lower.find("url(", at + 1)) {
            // Spaces and an opening quote may stand before the '#', as in url( '#a' ). A value
            // that ends right behind url( is refused.
            std::size_t i = at + 4;
            while (i < lower.size() && (isSpace(lower[i]) || lower[i] == '"' || lower[i] == '\''))
                ++i;
            if (i >= lower.size() || lower[i] != '#')
                return false;
        }
        return true;
    }

    // The drawing size the outermost <svg> gives, as written.
    struct DrawingSize {
        // An empty optional means the attribute was not given. One given as "" holds an empty
        // string and is refused as unreadable, not treated as absent.
        std::optional<std::string> width;
        std::optional<std::string> height;
        std::optional<std::string> viewBox;
    };

    // A length of the outermost <svg>: a number of pixels.
    std::optional<double> pixels(std::string_view text)
    {
        // The unit is cut before the trimming, so "520px" and "520 px" both read as 520, while
        // "100%" or "10cm" gives none.
        if (text.ends_with("px"))
            text.remove_suffix(2);
        return number(trimmed(text));
    }

    std::optional<std::string> drawingSizeFault(const DrawingSize& size)
    {
        const auto tooLarge = [](double width, double height) {
            return width > kMaxDrawingSize || height > kMaxDrawingSize;
        };
        // Converted to int first, as std::to_string of a double would write "2000.000000".
        const std::string side = std::to_string(static_cast<int>(kMaxDrawingSize));
        const std::string limit = "; a picture may be at most " + side + " by " + side;
        if (size.viewBox) {
            const auto items = listItems(*size.viewBox);
            std::vector<double> box;
            // An item that is no number is left out of box but still counted in items. Both counts
            // are needed: "0 0 x 520 300" has four numbers but five items.
            for (const std::string_view item : items) {
                if (const auto value = number(item))
                    box.push_back(*value);
            }
            // The count comes first because box may be read at 0 to 3 only when it holds four
            // values. The origin may be negative, but width and height must be above zero.
            if (box.size() != 4 || items.size() != 4 || box[2] <= 0 || box[3] <= 0
                || std::abs(box[0]) > kMaxDrawingOrigin || std::abs(box[1]) > kMaxDrawingOrigin)
                return std::string("has a size the app cannot read in viewBox on <svg>");
            if (tooLarge(box[2], box[3]))
                return "is drawn " + std::string(items[2]) + " by " + std::string(items[3]) + limit;
        }
        std::optional<double> lengths[2];
        // Index 0 is the width and 1 the height. A length that is given must be readable and above
        // zero even when a viewBox already sets the size.
        for (int i = 0; i < 2; ++i) {
            const auto& given = i == 0 ? size.width : size.height;
            if (!given)
                continue;
            lengths[i] = pixels(*given);
            if (!lengths[i] || *lengths[i] <= 0)
                return "has a size the app cannot read in "
                    + std::string(i == 0 ? "width" : "height") + " on <svg>";
        }
        // The message quotes both lengths as they were written, so it needs both of them.
        if (lengths[0] && lengths[1] && tooLarge(*lengths[0], *lengths[1]))
            return "is drawn " + *size.width + " by " + *size.height + limit;
        // Without a viewBox the size is known only when width and height are both there; one of
        // them alone is not enough.
        if (!size.viewBox && !(lengths[0] && lengths[1]))
            return std::string("has no size; give it a viewBox");
        return std::nullopt;
    }

    // Every declaration of a style="…" must set a property the app draws.
    std::optional<std::string> styleFault(const std::string& style, const std::string& where)
    {
        // Since at moves one past the ';' or past the end, the loop stops after the last
        // declaration. "fill:red;" makes a last round with at equal to the size, where substr is
        // still valid and gives an empty declaration that is skipped. An empty style passes the
        // same way.
        for (std::size_t at = 0; at <= style.size();) {
            const std::size_t end = std::min(style.find(';', at), style.size());
            const std::string_view declaration
                = trimmed(std::string_view(style).substr(at, end - at));
            at = end + 1;
            if (declaration.empty())
                continue;
            const auto colon = declaration.find(':');
            if (colon == std::string_view::npos)
                return "has a value the app cannot read in " + where;
            const std::string_view property = trimmed(declaration.substr(0, colon));
            // Only the property's name is judged. The value behind the colon was searched for
            // references by attributeFault, which must therefore run its checks before it calls
            // this.
            if (!among(kPresentation, property))
                return "uses the property " + std::string(property) + " in " + where
                    + ", which is not among the SVG attributes the app draws";
        }
        return std::nullopt;
    }

    // Good for one call of fault(), which uses up the members as it reads. The names in m_open are
    // views into the SVG text, so the text must outlive the Scanner.
    class Scanner {
    public:
        explicit Scanner(std::string_view svg)
            : m_svg(svg)
        {
        }

        std::optional<std::string> fault()
        {
            // Tested before anything is read, so an oversized picture costs no scan.
            if (m_svg.size() > kMaxBytes)
                return "is " + std::to_string(m_svg.size())
                    + " bytes long; a picture may be at most " + std::to_string(kMaxBytes)
                    + " bytes";
            while (m_at < m_svg.size()) {
                // With no '<' left, open is npos and the length below is far too large; substr
                // cuts it to the rest of the text, so trailing characters are still checked before
                // the loop ends. text() moves m_at past what it was given.
                const auto open = m_svg.find('<', m_at);
                if (auto problem = text(m_svg.substr(m_at, open - m_at)))
                    return problem;
                if (open == std::string_view::npos)
                    break;
                m_at = open;
                // The longer openings are tested before the shorter ones they begin with: "<!--"
                // would otherwise be taken for a declaration and "</" for an element.
                if (startsWith("<!--")) {
                    if (!skipPast("-->"))
                        return "has a comment that does not end";
                } else if (startsWith("<?")) {
                    const auto end = m_svg.find("?>", m_at);
                    // Four characters, so that the one behind "xml" can be seen: "<?xml version"
                    // passes, while "<?xml-stylesheet" has a '-' there and is refused.
                    const std::string_view target = m_svg.substr(m_at + 2, 4);
                    if (end == std::string_view::npos || target.substr(0, 3) != "xml"
                        || (target.size() > 3 && !isSpace(target[3])))
                        return "has a processing instruction other than <?xml …?>";
                    m_at = end + 2;
                } else if (startsWith("<!")) {
                    return "has a declaration (<!DOCTYPE, <!ENTITY, <![CDATA[), which the app "
                           "does not read";
                } else if (startsWith("</")) {
                    if (auto problem = closing())
                        return problem;
                } else if (auto problem = element()) {
                    return problem;
                }
            }
            // Reached with no element when the text is empty or holds just spaces, comments or the
            // XML declaration.
            if (m_elements == 0)
                return std::string("is not an SVG picture");
            if (!m_open.empty())
                return "is not well-formed: <" + std::string(m_open.back()) + "> is not closed";
            return drawingSizeFault(m_size);
        }

    private:
        bool startsWith(std::string_view prefix) const
        {
            return m_svg.substr(m_at).starts_with(prefix);
        }

        // Leaves m_at where it was when the end is not found; otherwise puts it right behind the
        // end.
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

        // May come back empty without moving m_at. Callers rely on that: an element or attribute
        // without a name is refused, and "</>" matches no open element.
        std::string_view name()
        {
            const std::size_t first = m_at;
            while (m_at < m_svg.size() && isNameChar(m_svg[m_at]))
                ++m_at;
            return m_svg.substr(first, m_at - first);
        }

        // An empty m_open alone has two meanings, before the picture and after it; the element
        // count tells them apart.
        bool closed() const { return m_elements > 0 && m_open.empty(); }

        // The characters between two pieces of markup: inside an element any it can read,
        // outside the picture only spaces.
        std::optional<std::string> text(std::string_view characters)
        {
            m_at += characters.size();
            if (trimmed(characters).empty())
                return std::nullopt;
            if (m_open.empty())
                return std::string(closed() ? "is not well-formed: there is more after the "
                                              "picture's end"
                                            : "is not an SVG picture");
            // Decoded only to find a reference that cannot be read; the resolved text itself is
            // dropped.
            if (!decoded(characters))
                return "has a text the app cannot read in <" + std::string(m_open.back()) + ">";
            return std::nullopt;
        }

        std::optional<std::string> closing()
        {
            m_at += 2;
            const std::string_view tag = name();
            skipSpaces();
            if (!startsWith(">"))
                return std::string("is not well-formed: a closing tag does not end");
            ++m_at;
            if (m_open.empty())
                return "is not well-formed: </" + std::string(tag) + "> closes nothing";
            // Compares full names, prefix included, so <svg:g> is closed by </svg:g> and not by
            // </g>. Elements must close in the reverse order of their opening.
            if (m_open.back() != tag)
                return "is not well-formed: </" + std::string(tag) + "> closes <"
                    + std::string(m_open.back()) + ">";
            m_open.pop_back();
            return std::nullopt;
        }

        std::optional<std::string> element()
        {
            ++m_at;
            const std::string_view tag = name();
            if (tag.empty())
                return std::string("is not well-formed: a < opens no element");
            // The lists are asked about the name without its prefix, so <svg:rect> counts as rect;
            // messages and m_open keep the full name.
            const std::string_view local = localName(tag);
            // Must come before the element is counted. Once the root has closed, a second
            // outermost element is refused here, whatever it is called.
            if (closed())
                return std::string("is not well-formed: there is more after the picture's end");
            const bool root = m_elements == 0;
            if (root && local != "svg")
                return std::string("is not an SVG picture");
            if (!among(kElements, local))
                return "uses <" + std::string(tag)
                    + ">, which is not among the SVG elements the app draws";
            if (!root && local == "svg")
                return std::string("uses <svg> inside itself; only the outermost element is an "
                                   "<svg>");
            // Counted before the comparison, so element 5000 still passes and element 5001 is
            // refused. An element that closes itself counts as well.
            if (++m_elements > kMaxElements)
                return "has more than " + std::to_string(kMaxElements) + " elements";
            std::vector<std::string_view> given;
            // Each round reads one attribute or the end of the tag. If the text runs out, neither
            // '>' nor a name is found and the round ends in a fault, so the loop cannot run on.
            while (true) {
                skipSpaces();
                if (startsWith("/>") || startsWith(">")) {
                    const bool empty = startsWith("/>");
                    m_at += empty ? 2 : 1;
                    // Only an element that stays open goes on the stack. With 32 open, a <path/>
                    // inside them still passes, while a 33rd open element is refused.
                    if (!empty)
                        m_open.push_back(tag);
                    if (m_open.size() > kMaxDepth)
                        return "nests its elements more than " + std::to_string(kMaxDepth)
                            + " deep";
                    return std::nullopt;
                }
                const std::string_view attribute = name();
                skipSpaces();
                if (attribute.empty() || !startsWith("="))
                    return "is not well-formed in <" + std::string(tag) + ">";
                // Names are compared in full, so "x" and "foo:x" are not duplicates of each other.
                if (among(given, attribute))
                    return "is not well-formed: <" + std::string(tag) + "> gives "
                        + std::string(attribute) + " twice";
                given.push_back(attribute);
                ++m_at;
                skipSpaces();
                // At the end of the text quote becomes '\0', which leads to npos just as an
                // unquoted value or a missing closing quote does; one test below covers all three.
                const char quote = m_at < m_svg.size() ? m_svg[m_at] : '\0';
                const auto close
                    = quote == '"' || quote == '\'' ? m_svg.find(quote, m_at + 1) : m_svg.npos;
                if (close == std::string_view::npos)
                    return "is not well-formed in <" + std::string(tag) + ">";
                const auto value = decoded(m_svg.substr(m_at + 1, close - m_at - 1));
                m_at = close + 1;
                if (auto problem = attributeFault(tag, attribute, value))
                    return problem;
                // value can be read here because attributeFault has already reported one that
                // could not be decoded. Only the root's size is kept: a width on a <rect> says
                // nothing about how large the picture is drawn.
                if (root
                    && (attribute == "width" || attribute == "height" || attribute == "viewBox"))
                    (attribute == "width"           ? m_size.width
                            : attribute == "height" ? m_size.height
                                                    : m_size.viewBox)
                        = *value;
            }
        }

        static std::optional<std::string> attributeFault(std::string_view tag,
            std::string_view attribute, const std::optional<std::string>& value)
        {
            const std::string where = std::string(attribute) + " on <" + std::string(tag) + ">";
            // Event and href names are recognised without prefix and in either case, so "ONLOAD"
            // gets this message instead of the general one about unknown attributes.
            if (lowered(localName(attribute)).starts_with("on"))
                return "would run script with " + where + "; a picture may hold no event attribute";
            // Looks at the decoded value, so "&lt;" is refused like a bare '<'. This test also has
            // to precede the later ones, which read the value.
            if (!value || value->find('<') != std::string::npos)
                return "has a value the app cannot read in " + where;
            if (lowered(localName(attribute)) == "href")
                return "refers to something outside it with " + where
                    + "; a picture must hold all it draws";
            // CSS lets a backslash spell a letter by its code, so u\72l( would mean url( and yet
            // be missed by the search; hence no value may hold one.
            if (value->find('\\') != std::string::npos || !urlsStayInside(*value))
                return "refers to something outside it with url(…) in " + where
                    + "; only url(#id) is allowed";
            if (!attributeAllowed(attribute))
                return "uses the attribute " + std::string(attribute) + " on <" + std::string(tag)
                    + ">, which is not among the SVG attributes the app draws";
            if (attribute == "style")
                return styleFault(*value, where);
            return std::nullopt;
        }

        std::string_view m_svg;
        // The next character to read. Each step moves it forward, which is what ends the loop in
        // fault().
        std::size_t m_at = 0;
        // Counts the elements begun so far and is never lowered, so zero means the root is still
        // to come.
        std::size_t m_elements = 0;
        std::vector<std::string_view> m_open; // the elements not yet closed, outermost first
        DrawingSize m_size;
    };

} // namespace

// No value means no rule was broken. Otherwise the text describes the first problem only, and
// others may follow once that one is gone.
std::optional<std::string> svgFault(std::string_view svg)
{
    return Scanner(svg).fault();
}

} // namespace content
