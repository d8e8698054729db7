/*
 * Reads a package's JSON file into PackageItems and refuses it with a BankError that names the
 * file and, where it can, the item and place. PackageReading drives a FileChecker step by step:
 * encoding first, then one parse by FileOutline that checks the syntax and notes the bytes of each
 * list item, then the questions a few at a time, and the essays last. The outline holds views, not
 * copies, so the file's bytes must stay in place until the last step. loadPackage() and loadBank()
 * run the same steps in one go.
 */
#include "content/loader.h"

#include "content/rich_text.h"
#include "content/svg_check.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <iterator>
#include <memory>
#include <optional>
#include <set>

namespace content {

namespace {

    using nlohmann::json;

    constexpr std::string_view kLetters = "ABCDE";
    // A point's marks stay small, so a sum of them cannot overflow.
    constexpr long long kMaxMarks = 100;

    // Bounds every real item is far below: its longest text holds 3,326 bytes, its longest
    // option or point 171, its deepest text nests 4 tags, an essay lists at most 6 points and a
    // file nests its lists and objects 4 deep.
    struct Limits {
        std::size_t longText = 16 * 1024; // a stem, a solution, an essay's question or answer
        std::size_t shortText = 2 * 1024; // an option, a point
        std::size_t tagDepth = 12;
        std::size_t points = 12;
        std::size_t pictureName = 60; // the name between the folder and ".svg"
        std::size_t jsonDepth = 16;
    };
    constexpr Limits kLimits;

    // How many questions one step of a package's read takes: the page runs each step in a turn
    // of its own, and a slow phone must not wait long for any of them.
    constexpr std::size_t kQuestionsPerStep = 4;

    // pictures/NAME.svg or art/NAME.svg, NAME of small letters, digits and hyphens: a name that
    // no shell, build tool or web address has to quote.
    bool isSafePictureName(std::string_view path)
    {
        for (const std::string_view folder : { "pictures/", "art/" }) {
            if (!path.starts_with(folder) || !path.ends_with(".svg"))
                continue;
            // The 4 is the length of ".svg". For "pictures/a-1.svg" this takes 16 - 9 - 4 = 3
            // characters, "a-1", while "pictures/.svg" leaves an empty name, which is refused
            // below.
            const std::string_view name
                = path.substr(folder.size(), path.size() - folder.size() - 4);
            // The allowed characters leave out the slash and the dot, so a name can neither reach
            // into a subfolder nor climb out with "..". Refusing a leading hyphen keeps a name
            // from looking like a command's option.
            return !name.empty() && name.size() <= kLimits.pictureName && name[0] != '-'
                && std::all_of(name.begin(), name.end(), [](char c) {
                       return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
                   });
        }
        return false;
    }

    // The first control character of a text, as U+XXXX; tabs and line breaks are spacing.
    std::optional<std::string> controlCharacter(std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const auto byte = static_cast<unsigned char>(text[i]);
            // A last byte has 0 as its neighbour, which lies outside 0x80 to 0x9F, so the two-byte
            // test below needs no bounds check of its own.
            const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
            unsigned code = 0;
            if ((byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') || byte == 0x7F)
                code = byte;
            else if (byte == 0xC2 && next >= 0x80 && next <= 0x9F)
                code = next;
            else
                continue;
            // The largest code that gets here is 0x9F, so the text is six characters, such as
            // "U+009F", and fits with its closing null.
            char name[8];
            std::snprintf(name, sizeof name, "U+%04X", code);
            return std::string(name);
        }
        return std::nullopt;
    }

    struct Position {
        std::size_t line = 1;
        std::size_t column = 1;
    };

    Position positionOf(std::string_view text, std::size_t offset)
    {
        // Lines and columns count from 1, and columns count characters, not bytes: a UTF-8
        // continuation byte, 10xxxxxx, does not move the column, so an "é" of two bytes adds one.
        // An offset past the end gives the position of the end.
        Position position;
        for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++position.line;
                position.column = 1;
            } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
                ++position.column;
            }
        }
        return position;
    }

    // Offset of the first byte that does not belong to a well-formed UTF-8 sequence, if any.
    std::optional<std::size_t> firstInvalidUtf8(std::string_view text)
    {
        const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
        const std::size_t size = text.size();
        for (std::size_t i = 0; i < size;) {
            const unsigned char lead = bytes[i];
            std::size_t length = 0;
            // The smallest code point that needs this many bytes. It serves to refuse overlong
            // forms: C0 80 decodes to 0, below the 0x80 a two-byte sequence must reach.
            unsigned min = 0;
            unsigned codePoint = 0;
            if (lead < 0x80) {
                ++i;
                continue;
            } else if ((lead & 0xE0) == 0xC0) {
                length = 2, min = 0x80, codePoint = lead & 0x1Fu;
            } else if ((lead & 0xF0) == 0xE0) {
                length = 3, min = 0x800, codePoint = lead & 0x0Fu;
            } else if ((lead & 0xF8) == 0xF0) {
                length = 4, min = 0x10000, codePoint = lead & 0x07u;
            } else {
                return i;
            }
            // The length is checked before the loop reads the continuation bytes, so a sequence
            // cut off by the end of the text is reported at its lead byte and nothing past the end
            // is read.
            if (i + length > size)
                return i;
            for (std::size_t k = 1; k < length; ++k) {
                if ((bytes[i + k] & 0xC0) != 0x80)
                    return i;
                codePoint = (codePoint << 6) | (bytes[i + k] & 0x3Fu);
            }
            // Well-shaped bytes can still spell a forbidden value. ED A0 80 decodes to 0xD800, a
            // surrogate, and F4 90 80 80 decodes to 0x110000, above the last code point. Both are
            // reported at the lead byte.
            if (codePoint < min || codePoint > 0x10FFFF
                || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
                return i;
            i += length;
        }
        return std::nullopt;
    }

    // Hands the parser the bytes one at a time and keeps where it has got to, so the outline
    // can note where each item of a list begins and ends.
    class TrackedBytes {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = char;
        using difference_type = std::ptrdiff_t;
        using pointer = const char*;
        using reference = const char&;

        // Copies of the iterator share the one pointer behind `reached`, so the outline sees the
        // progress of whichever copy the parser moves. The input iterator category restricts
        // generic code to single steps through ++, which is where the pointer is updated.
        TrackedBytes(const char* at, const char** reached)
            : m_at(at)
            , m_reached(reached)
        {
        }

        const char& operator*() const { return *m_at; }
        TrackedBytes& operator++()
        {
            *m_reached = ++m_at;
            return *this;
        }
        bool operator==(const TrackedBytes& other) const { return m_at == other.m_at; }

    private:
        const char* m_at;
        const char** m_reached;
    };

    // "questions" or "essays" of a file: whether it is given and a list, and the bytes of each
    // of its items, empty for an item that is not an object.
    struct ListOutline {
        bool given = false;
        bool isList = false;
        std::vector<std::string_view> items;
    };

    // Checks the whole file's syntax while it is parsed, keeping none of its values: a fault
    // names the item it falls in, repeated keys and numbers too large for a double are refused,
    // and the two lists are outlined so that each item is parsed alone when its step comes.
    class FileOutline final : public json::json_sax_t {
    public:
        struct Fault {
            std::size_t offset = 0;
            std::string item;
            std::string what;
        };

        // Set by the first value outside any container, thus by the root. It stays false for a
        // file that holds a list or a bare value.
        bool isObject = false;
        std::set<std::string> keys; // the file's own, once it has parsed
        ListOutline questions;
        ListOutline essays;
        std::optional<Fault> fault;

        // The outline's lists point into the bytes.
        void read(std::string_view bytes)
        {
            m_start = bytes.data();
            m_reached = bytes.data();
            json::sax_parse(TrackedBytes(bytes.data(), &m_reached),
                TrackedBytes(bytes.data() + bytes.size(), &m_reached), this);
        }

        bool null() override { return place(Kind::Value); }
        bool boolean(bool) override { return place(Kind::Value); }
        bool number_integer(json::number_integer_t value) override
        {
            // The digits are kept so that a fault later in the same item can name it by its
            // number. A fraction, a text or another type passes no digits, and the item is then
            // named by its place.
            return place(Kind::Value, std::to_string(value));
        }
        bool number_unsigned(json::number_unsigned_t value) override
        {
            return place(Kind::Value, std::to_string(value));
        }
        bool number_float(json::number_float_t, const json::string_t&) override
        {
            return place(Kind::Value);
        }
        bool string(json::string_t&) override { return place(Kind::Value); }
        bool binary(json::binary_t&) override { return place(Kind::Value); }
        bool start_object(std::size_t) override { return open(Kind::Object); }
        bool end_object() override { return close(); }
        bool start_array(std::size_t) override { return open(Kind::List); }
        bool end_array() override { return close(); }

        bool key(json::string_t& name) override
        {
            // A repeated key is noted and the parse goes on, so a syntax fault further down is
            // reported in its stead. The first repeat is kept, together with the item open at that
            // moment. Catching it here matters because a parsed json object holds one value per
            // key and would no longer show the repeat.
            if (!m_open.back().keys.insert(name).second && !m_repeated)
                m_repeated = Fault { 0, item(), "the key \"" + name + "\" is given twice" };
            m_open.back().key = std::move(name);
            return true;
        }

        bool parse_error(
            std::size_t position, const std::string& token, const json::exception& error) override
        {
            // 406 is the JSON library's id for a number that overflows a double. The token is cut
            // to 40 characters so that endless digits cannot flood the message.
            const bool tooLarge = error.id == 406;
            // The library counts the bytes it has read, so the last one read is at position - 1.
            // The guard keeps a count of 0 from wrapping round.
            fault = Fault { position > 0 ? position - 1 : 0, item(),
                tooLarge ? "the number " + token.substr(0, 40) + " is too large"
                         : std::string("the JSON does not parse") };
            return false;
        }

        // The first repeated key, once the whole file has parsed.
        const std::optional<Fault>& repeatedKey() const { return m_repeated; }
        // Lists and objects nested deeper than any file needs, where the parse stopped.
        const std::optional<Fault>& tooDeep() const { return m_tooDeep; }

    private:
        enum class Kind { Value, List, Object };

        // An object or list not closed yet.
        struct Open {
            bool isObject = false;
            std::set<std::string> keys;
            std::string key; // in an object, the key read last
            std::size_t size = 0; // in a list, the items begun so far
            std::optional<std::string> number; // an item's "number", when a whole number
        };

        ListOutline* outlineNamed(const std::string& key)
        {
            return key == "questions" ? &questions : key == "essays" ? &essays : nullptr;
        }

        // The list of the file a value placed now is an item of, if any.
        ListOutline* listOfItem()
        {
            // Exactly two open levels, the file's object and a list inside it, mean that the value
            // is an item of that list. open() asks this before it pushes the new level and close()
            // after it pops the old one, so both see the stack as it stands around the item.
            if (m_open.size() != 2 || !m_open[0].isObject || m_open[1].isObject)
                return nullptr;
            return outlineNamed(m_open[0].key);
        }

        // The place in the file the parse has got to, as the item it falls in: "question 3"
        // once its number has been read, "question at place 3" before, nothing outside the
        // lists.
        std::string item() const
        {
            // Level 0 is the file, level 1 the list and level 2 the item, so a fault deep inside
            // an item's own lists still gets that item's name.
            if (m_open.size() < 3 || m_open[1].isObject || !m_open[2].isObject)
                return {};
            const std::string list = m_open[0].isObject ? m_open[0].key : std::string();
            const std::string kind = list == "questions" ? "question"
                : list == "essays"                       ? "essay"
                                                         : "";
            if (kind.empty())
                return {};
            if (m_open[2].number)
                return kind + " " + *m_open[2].number;
            // size already counts the item being read, because place() raises it before the item's
            // level is pushed. The first item is thus at place 1, the same count that number()
            // uses in its messages.
            return kind + " at place " + std::to_string(m_open[1].size);
        }

        // Notes a value where the parse puts it; a whole number comes with its digits.
        bool place(Kind kind, std::optional<std::string> wholeNumber = std::nullopt)
        {
            if (m_open.empty()) {
                isObject = kind == Kind::Object;
                return true;
            }
            Open& parent = m_open.back();
            if (!parent.isObject)
                ++parent.size;
            if (m_open.size() == 1 && parent.isObject) {
                // A fresh outline is assigned when the value of "questions" or "essays" begins,
                // before its items arrive. A value of another type is marked as given but not a
                // list, so list() can tell a wrong type from a missing field.
                if (ListOutline* list = outlineNamed(parent.key))
                    *list = ListOutline { true, kind == Kind::List, {} };
            }
            // Three open levels place this key directly in a list's item; a "number" nested deeper
            // does not rename the item. A value that is not a whole number clears what was there.
            if (m_open.size() == 3 && parent.isObject && parent.key == "number")
                parent.number = std::move(wholeNumber);
            if (ListOutline* list = listOfItem()) {
                // The parser has just consumed the opening brace, so the item begins one byte
                // before m_reached. Its view is added by close(), once the end is known. Any other
                // type gets an empty view at once, which keeps the later items at their right
                // places.
                if (kind == Kind::Object)
                    m_itemStart = static_cast<std::size_t>(m_reached - 1 - m_start);
                else
                    list->items.emplace_back();
            }
            return true;
        }

        bool open(Kind kind)
        {
            // With 16 levels open, the 17th is refused. Returning false stops the parse without a
            // call to parse_error(), so `fault` stays empty and the reason is kept in m_tooDeep.
            if (m_open.size() >= kLimits.jsonDepth) {
                m_tooDeep = Fault { 0, item(),
                    "lists and objects nest more than " + std::to_string(kLimits.jsonDepth)
                        + " deep" };
                return false;
            }
            // The value is noted before its level is pushed, since place() must find the parent at
            // the back of the stack.
            place(kind);
            m_open.push_back(Open { kind == Kind::Object, {}, {}, 0, std::nullopt });
            return true;
        }

        bool close()
        {
            Open closed = std::move(m_open.back());
            m_open.pop_back();
            if (m_open.empty()) {
                keys = std::move(closed.keys);
            } else if (ListOutline* list = listOfItem(); list && closed.isObject) {
                // In {"questions":[{"number":1}]} the item's brace is at offset 14. At its closing
                // brace m_reached stands at offset 26, so the view is 26 - 14 = 12 bytes long:
                // {"number":1}. A list inside the list is left out here because place() has
                // already added an empty view for it.
                list->items.emplace_back(m_start + m_itemStart,
                    static_cast<std::size_t>(m_reached - m_start) - m_itemStart);
            }
            return true;
        }

        const char* m_start = nullptr;
        const char* m_reached = nullptr; // the byte after the last one the parser has read
        std::vector<Open> m_open; // outermost first
        std::size_t m_itemStart = 0; // where the list item being read begins
        std::optional<Fault> m_repeated;
        std::optional<Fault> m_tooDeep;
    };

    class FileChecker {
    public:
        FileChecker(std::string fileName, const PackageRules& rules, std::span<const File> files)
            : m_fileName(std::move(fileName))
            , m_rules(rules)
            , m_files(files)
        {
        }

        // One step of the read: the check of the text's encoding, its parse, a few questions
        // per step, then the essays; true once the items are complete.
        bool step(std::string_view bytes)
        {
            // Each call does one stage and returns, and the members record how far the read has
            // come. With 40 questions the calls are one for the encoding, one for the outline, ten
            // for the questions and a last one for the essays, thirteen in all. The encoding goes
            // first so that a bad byte is reported as such and not as a JSON fault.
            if (!m_encodingChecked) {
                checkEncoding(bytes);
                m_encodingChecked = true;
                return false;
            }
            if (!m_outline) {
                m_outline = outline(bytes);
                // This points into the outline or to the static empty list in list(). m_outline
                // owns its object on the heap and is not replaced afterwards, so the pointer holds
                // through the later steps.
                m_questions
                    = &list(m_outline->questions, "questions", m_rules.questionCount, "questions");
                m_items.suffix = m_rules.suffix;
                // All slots exist before the first question is read, so each can go to the slot of
                // its number even when the file lists them out of order.
                m_items.questions.resize(m_questions->size());
                return false;
            }
            if (m_nextQuestion < m_questions->size()) {
                const std::size_t end
                    = std::min(m_questions->size(), m_nextQuestion + kQuestionsPerStep);
                // Each item's parsed JSON lives just for its own call, so the memory for parsed
                // values stays at one question's worth.
                for (; m_nextQuestion < end; ++m_nextQuestion)
                    readQuestion(parsed((*m_questions)[m_nextQuestion]), m_nextQuestion);
                return false;
            }
            requireAll(m_seenQuestions, "question", 1, m_rules.questionCount);
            m_items.essays = readEssays(*m_outline);
            return true;
        }

        PackageItems take() { return std::move(m_items); }

    private:
        void checkEncoding(std::string_view bytes) const
        {
            if (const auto bad = firstInvalidUtf8(bytes)) {
                // Parsing up to the bad byte finds the item it falls in.
                FileOutline prefix;
                // A parse cut off inside an item ends in a fault that carries the item's name. If
                // the bad byte comes after a complete document there is no such fault, and the
                // message gives the line and column alone.
                prefix.read(bytes.substr(0, *bad));
                failAt(bytes, *bad, prefix.fault ? prefix.fault->item : std::string(),
                    "text is not valid UTF-8");
            }
        }

        std::unique_ptr<FileOutline> outline(std::string_view bytes) const
        {
            auto builder = std::make_unique<FileOutline>();
            builder->read(bytes);
            // The order of these checks matters. A syntax fault or too deep nesting stops the
            // parse early, and `keys` is filled only when the root object closes, so the unknown
            // fields can be checked only after both are ruled out.
            if (builder->fault)
                failAt(bytes, builder->fault->offset, builder->fault->item, builder->fault->what);
            if (const auto& deep = builder->tooDeep())
                fail((deep->item.empty() ? "the file" : deep->item) + ": " + deep->what);
            if (const auto& repeated = builder->repeatedKey())
                fail(
                    (repeated->item.empty() ? "the file" : repeated->item) + ": " + repeated->what);
            if (!builder->isObject)
                fail("the file must hold one JSON object with \"questions\"");
            for (const std::string& key : builder->keys)
                checkField(key, "the file", { "questions", "essays" });
            return builder;
        }

        [[noreturn]] void fail(const std::string& fault) const
        {
            throw BankError(m_fileName + ": " + fault);
        }

        [[noreturn]] void failAt(std::string_view bytes, std::size_t offset,
            const std::string& item, const std::string& fault) const
        {
            const auto position = positionOf(bytes, offset);
            fail((item.empty() ? "" : item + ", ") + "line " + std::to_string(position.line)
                + ", column " + std::to_string(position.column) + ": " + fault);
        }

        // A JSON whole number as a long long: nothing for another type, the nearest limit for
        // one beyond that range, so range checks refuse it instead of cutting it to size.
        static std::optional<long long> wholeNumber(const json& value)
        {
            // The unsigned case must come first, because is_number_integer() is true for unsigned
            // values as well. Without it 9223372036854775808 would be converted straight to a
            // signed type; here it becomes LLONG_MAX. A number written 3.0 is a float to the
            // parser and gives nothing.
            if (value.is_number_unsigned()) {
                const auto number = value.get<json::number_unsigned_t>();
                return number > static_cast<json::number_unsigned_t>(LLONG_MAX)
                    ? LLONG_MAX
                    : static_cast<long long>(number);
            }
            if (value.is_number_integer())
                return value.get<long long>();
            return std::nullopt;
        }

        void checkField(std::string_view key, const std::string& item,
            std::initializer_list<std::string_view> known) const
        {
            if (std::find(known.begin(), known.end(), key) == known.end())
                fail(item + ": unknown field \"" + std::string(key) + "\"");
        }

        void checkFields(const json& object, const std::string& item,
            std::initializer_list<std::string_view> known) const
        {
            for (const auto& [key, value] : object.items())
                checkField(key, item, known);
        }

        // One item of a list, parsed when its step comes; an item not an object stays null.
        static json parsed(std::string_view item)
        {
            // The outline has already parsed these bytes as part of the file, so an item that is
            // not empty is known to be a well-formed object. A null reaches number(), which
            // refuses it with its place in the list.
            return item.empty() ? json() : json::parse(item.begin(), item.end());
        }

        const std::vector<std::string_view>& list(const ListOutline& outline, const char* field,
            int expected, const std::string& what) const
        {
            // A reference is returned, so the empty list has to outlive the call; being static, it
            // does. It stands in for a list that a package with an expected count of 0 may leave
            // out.
            static const std::vector<std::string_view> none;
            if (!outline.given) {
                if (expected == 0)
                    return none;
                fail("\"" + std::string(field) + "\" is missing");
            }
            if (!outline.isList)
                fail("\"" + std::string(field) + "\" must be a list");
            // The exact count is settled before an item is read. The readers size their result by
            // it, and together with the range check in number() it keeps number - first inside
            // that result.
            if (static_cast<int>(outline.items.size()) != expected) {
                fail("has " + std::to_string(outline.items.size()) + " " + what + ", package "
                    + m_rules.suffix + " has " + std::to_string(expected));
            }
            return outline.items;
        }

        int number(const json& entry, const std::string& kind, std::size_t index, int first,
            int last, std::set<int>& seen) const
        {
            // Until the number is known to be good, messages name the entry by its place in the
            // list, counted from 1.
            const std::string where = kind + " at place " + std::to_string(index + 1);
            if (!entry.is_object())
                fail(where + ": must be an object");
            const auto given
                = entry.contains("number") ? wholeNumber(entry["number"]) : std::nullopt;
            if (!given)
                fail(where + ": \"number\" is missing or not a whole number");
            // The range is tested on the long long, before the cast to int below, so a huge value
            // cannot be cut down into a valid one. dump() shows the number as the file gave it.
            if (*given < first || *given > last) {
                fail(kind + " " + entry["number"].dump() + ": the number must be "
                    + std::to_string(first) + " to " + std::to_string(last));
            }
            const int value = static_cast<int>(*given);
            // The caller owns `seen`. For questions it is a member, so a repeat is caught even
            // when the two questions are read in different steps.
            if (!seen.insert(value).second)
                fail(kind + " " + std::to_string(value) + ": the number is used twice");
            return value;
        }

        void requireAll(
            const std::set<int>& seen, const std::string& kind, int first, int last) const
        {
            // For a package without essays `last` is one below `first`, and the loop does not run.
            for (int n = first; n <= last; ++n) {
                if (!seen.count(n))
                    fail(kind + " " + std::to_string(n) + " is missing");
            }
        }

        std::string text(const json& entry, const char* field, const std::string& item,
            std::size_t maxBytes = kLimits.longText) const
        {
            if (!entry.contains(field) || !entry[field].is_string())
                fail(item + ": \"" + std::string(field) + "\" is missing or not a text");
            std::string value = entry[field].get<std::string>();
            checkRichText(value, item + ": \"" + field + "\"", maxBytes);
            return value;
        }

        void checkRichText(
            const std::string& value, const std::string& where, std::size_t maxBytes) const
        {
            // The cheap checks go first: a text of nothing but spacing counts as empty, and the
            // size limit is applied before the tags are read, so readRichText() never gets a text
            // above maxBytes.
            if (value.find_first_not_of(" \t\r\n") == std::string::npos)
                fail(where + " is empty");
            if (value.size() > maxBytes)
                fail(where + " is " + std::to_string(value.size())
                    + " bytes long; a text may be at most " + std::to_string(maxBytes) + " bytes");
            if (const auto control = controlCharacter(value))
                fail(where + " holds the control character " + *control);
            const RichText rich = readRichText(value);
            if (rich.fault)
                fail(where + " " + *rich.fault);
            if (rich.depth() > kLimits.tagDepth)
                fail(where + " nests tags more than " + std::to_string(kLimits.tagDepth) + " deep");
        }

        Topic topic(const json& entry, const std::string& item) const
        {
            if (!entry.contains("topic") || !entry["topic"].is_string())
                fail(item + ": \"topic\" is missing or not a text");
            const std::string id = entry["topic"].get<std::string>();
            const auto found = topicById(id);
            if (!found)
                fail(item + ": unknown topic \"" + id + "\"");
            return *found;
        }

        std::optional<PaneLayout> pane(const json& entry, const char* field,
            const std::string& item, const std::vector<int>& allowed, int itemNumber) const
        {
            // The rules decide which items have a pane, and the file must agree both ways: a
            // layout missing where a pane is expected is refused, and so is a layout where the app
            // has none. Both outcomes without a layout are settled before its fields are read.
            const bool wanted
                = std::find(allowed.begin(), allowed.end(), itemNumber) != allowed.end();
            if (!entry.contains(field)) {
                if (wanted)
                    fail(item + ": needs \"" + std::string(field)
                        + "\": the app shows it in a pane");
                return std::nullopt;
            }
            if (!wanted)
                fail(item + ": has \"" + std::string(field) + "\", but the app has no pane there");
            const json& settings = entry[field];
            const std::string where = item + ": \"" + field + "\"";
            if (!settings.is_object())
                fail(where + " must be an object");
            checkFields(settings, where, { "heightPercent", "scrollbar" });
            PaneLayout layout;
            const auto height = settings.contains("heightPercent")
                ? wholeNumber(settings["heightPercent"])
                : std::nullopt;
            if (!height)
                fail(where + ": \"heightPercent\" is missing or not a whole number");
            if (*height < 20 || *height > 90)
                fail(where + ": \"heightPercent\" must be 20 to 90");
            layout.heightPercent = static_cast<int>(*height);
            // An absent "scrollbar" counts as "asNeeded". The value is compared as JSON, so a
            // number or a boolean equals neither text and is refused without a separate type
            // check.
            const json scrollbar = settings.value("scrollbar", json("asNeeded"));
            if (scrollbar != "always" && scrollbar != "asNeeded")
                fail(where + ": \"scrollbar\" must be \"always\" or \"asNeeded\"");
            layout.scrollbarAlwaysOn = scrollbar == "always";
            return layout;
        }

        void readQuestion(const json& entry, std::size_t index)
        {
            Question question;
            // The number is read first because the messages that follow name the question by it,
            // and the panes are looked up by it.
            question.number
                = number(entry, "question", index, 1, m_rules.questionCount, m_seenQuestions);
            const std::string item = "question " + std::to_string(question.number);
            checkFields(entry, item,
                { "number", "text", "picture", "options", "key", "solution", "topic",
                    "questionPane", "reviewPane" });
            question.text = text(entry, "text", item);
            if (entry.contains("picture")) {
                if (!entry["picture"].is_string())
                    fail(item + ": \"picture\" must be a file name");
                question.picture = entry["picture"].get<std::string>();
                if (!isSafePictureName(question.picture))
                    fail(item + ": the picture \"" + question.picture
                        + "\" is not named pictures/NAME.svg or art/NAME.svg, NAME being at "
                          "most "
                        + std::to_string(kLimits.pictureName)
                        + " small letters, digits and hyphens");
                // The checks run from cheap to costly: the type, the form of the name, the
                // presence of that exact path among the files, and last the SVG itself. The
                // dereference below relies on this test having found the file.
                if (!picture(question.picture))
                    fail(item + ": the picture \"" + question.picture
                        + "\" is not an SVG file in content/");
                if (const auto fault = svgFault(*picture(question.picture)))
                    fail(item + ": the picture \"" + question.picture + "\" " + *fault);
            }
            if (!entry.contains("options") || !entry["options"].is_array()
                || entry["options"].size() != 5)
                fail(item + ": needs exactly five options, A to E");
            for (std::size_t k = 0; k < 5; ++k) {
                const json& option = entry["options"][k];
                const std::string where = item + ": option " + kLetters[k];
                if (!option.is_string())
                    fail(where + " is not a text");
                question.options[k] = option.get<std::string>();
                checkRichText(question.options[k], where, kLimits.shortText);
            }
            // A missing key becomes null and, like any other type that is not a text, ends up as
            // an empty string, so the one test below refuses all these cases. Capital letters are
            // refused too.
            const json givenKey = entry.value("key", json());
            const std::string key = givenKey.is_string() ? givenKey.get<std::string>() : "";
            if (key.size() != 1 || key[0] < 'a' || key[0] > 'e')
                fail(item + ": the key must be one of a, b, c, d, e");
            // The letters a to e are consecutive, so the difference is the option's index: 'c' -
            // 'a' = 2, the third entry of `options`.
            question.key = key[0] - 'a';
            question.solution = text(entry, "solution", item);
            question.topic = topic(entry, item);
            question.questionPane
                = pane(entry, "questionPane", item, m_rules.questionPanes, question.number);
            question.reviewPane
                = pane(entry, "reviewPane", item, m_rules.reviewPanes, question.number);
            m_items.questions[static_cast<std::size_t>(question.number - 1)] = std::move(question);
        }

        std::vector<Essay> readEssays(const FileOutline& file) const
        {
            const auto& items = list(file.essays, "essays", m_rules.essayCount, "essays");
            // Essays are numbered on from the questions. With 40 questions and 5 essays they run
            // from 41 to 45, and essay 43 goes to slot 43 - 41 = 2, wherever it is in the file.
            const int first = m_rules.questionCount + 1;
            const int last = m_rules.questionCount + m_rules.essayCount;
            std::vector<Essay> essays(items.size());
            // A local set is enough here, since the essays are all read in a single step.
            std::set<int> seen;
            for (std::size_t index = 0; index < items.size(); ++index) {
                const json entry = parsed(items[index]);
                Essay essay;
                essay.number = number(entry, "essay", index, first, last, seen);
                const std::string item = "essay " + std::to_string(essay.number);
                checkFields(entry, item,
                    { "number", "question", "answer", "total", "points", "topic", "reviewPane" });
                essay.question = text(entry, "question", item);
                essay.answer = text(entry, "answer", item);
                readPoints(entry, item, essay);
                essay.topic = topic(entry, item);
                essay.reviewPane
                    = pane(entry, "reviewPane", item, m_rules.reviewPanes, essay.number);
                essays[static_cast<std::size_t>(essay.number - first)] = std::move(essay);
            }
            requireAll(seen, "essay", first, last);
            return essays;
        }

        // Each point is {"text", "marks"}; the marks must add up to the essay's "total".
        void readPoints(const json& entry, const std::string& item, Essay& essay) const
        {
            if (!entry.contains("points") || !entry["points"].is_array() || entry["points"].empty())
                fail(item + ": \"points\" must list at least one point");
            if (entry["points"].size() > kLimits.points)
                fail(item + ": \"points\" lists " + std::to_string(entry["points"].size())
                    + " points; at most " + std::to_string(kLimits.points));
            // At most 12 points of at most 100 marks are added, so the sum stays at or below 1200
            // and the cast to int at the end loses nothing.
            long long sum = 0;
            for (std::size_t k = 0; k < entry["points"].size(); ++k) {
                const json& point = entry["points"][k];
                const std::string where = item + ": point " + std::to_string(k + 1);
                if (!point.is_object())
                    fail(where + " must be an object with \"text\" and \"marks\"");
                checkFields(point, where, { "text", "marks" });
                // A point's text and its marks are appended in the same pass, and a fault in
                // either throws, so an essay that is returned has both lists at the same length.
                essay.points.push_back(text(point, "text", where, kLimits.shortText));
                const auto marks
                    = point.contains("marks") ? wholeNumber(point["marks"]) : std::nullopt;
                if (!marks || *marks < 1 || *marks > kMaxMarks)
                    fail(where + ": \"marks\" is missing or not a whole number from 1 to "
                        + std::to_string(kMaxMarks));
                essay.marks.push_back(static_cast<int>(*marks));
                sum += *marks;
            }
            const auto total = entry.contains("total") ? wholeNumber(entry["total"]) : std::nullopt;
            if (!total)
                fail(item + ": \"total\" is missing or not a whole number");
            // The stated total is a cross-check on the points: marks of 2, 3 and 5 need a total of
            // 10. A total beyond the range of long long was set to a limit by wholeNumber() and
            // fails here as well.
            if (*total != sum)
                fail(item + ": the points' marks add up to " + std::to_string(sum)
                    + ", not the total " + std::to_string(*total));
            essay.totalMarks = static_cast<int>(sum);
        }

        std::optional<std::string_view> picture(std::string_view path) const
        {
            const auto file = std::find_if(
                m_files.begin(), m_files.end(), [&](const File& f) { return f.path == path; });
            // The view points at the file's own bytes and stays valid as long as they do.
            return file == m_files.end() ? std::nullopt : std::optional(file->bytes);
        }

        std::string m_fileName;
        // Kept by reference, so the caller's rules must outlive the read.
        const PackageRules& m_rules;
        std::span<const File> m_files;
        bool m_encodingChecked = false;
        std::unique_ptr<FileOutline> m_outline; // the file's outline, once its step has run
        const std::vector<std::string_view>* m_questions = nullptr;
        std::size_t m_nextQuestion = 0;
        std::set<int> m_seenQuestions;
        PackageItems m_items;
    };

} // namespace

const PackageItems* Bank::find(std::string_view suffix) const
{
    // The result points into `packages`, so adding to that list can leave it dangling. A suffix
    // that is not there gives null.
    for (const auto& items : packages) {
        if (items.suffix == suffix)
            return &items;
    }
    return nullptr;
}

Bank loadBank(std::span<const File> files, std::span<const PackageRules> rules)
{
    Bank bank;
    // Packages land in the order of the rules. The first fault throws out of the loop, so a caller
    // gets a whole bank or none.
    for (const PackageRules& packageRules : rules)
        bank.packages.push_back(loadPackage(files, packageRules));
    return bank;
}

PackageItems loadPackage(std::span<const File> files, const PackageRules& rules)
{
    PackageReading reading(files, rules);
    // step() is false until the essays are done, and a fault ends the loop by throwing, so take()
    // is reached only with complete items.
    while (!reading.step()) { }
    return reading.take();
}

// What a reading keeps between steps. The bytes are a view whose owner must keep them until the
// read is done. `done` stops a further step() from reading the essays again after the end.
struct PackageReading::State {
    std::string_view bytes;
    FileChecker checker;
    bool done = false;
};

PackageReading::PackageReading(std::span<const File> files, const PackageRules& rules)
{
    const std::string fileName = rules.fileName();
    const auto file = std::find_if(
        files.begin(), files.end(), [&](const File& f) { return f.path == fileName; });
    if (file == files.end())
        throw BankError(fileName + ": the file is missing from content/");
    m_state = std::make_unique<State>(State { file->bytes, FileChecker(fileName, rules, files) });
}

// Takes the bytes of the package's file from the caller, so no file of that name is looked for.
// `files` is still needed for the pictures the questions refer to.
PackageReading::PackageReading(
    std::string_view bytes, std::span<const File> files, const PackageRules& rules)
    : m_state(std::make_unique<State>(State { bytes, FileChecker(rules.fileName(), rules, files) }))
{
}

// Defined here, where State is complete, because std::unique_ptr needs the full type to delete it.
PackageReading::~PackageReading() = default;

bool PackageReading::step()
{
    // If the checker throws, `done` stays false, but the reading cannot be resumed: the failed
    // question's number may already be in the set of those seen, and a second try would report it
    // as used twice. Drop the reading and begin a new one.
    if (!m_state->done)
        m_state->done = m_state->checker.step(m_state->bytes);
    return m_state->done;
}

PackageItems PackageReading::take()
{
    // The items are moved out, so call this once, after step() has returned true.
    return m_state->checker.take();
}

} // namespace content
