#include "content/loader.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>

namespace content {

namespace {

    using nlohmann::json;

    constexpr std::array kAllowedTags { "p", "br", "b", "i", "sub", "sup", "ul", "ol", "li",
        "table", "tr", "th", "td" };
    constexpr std::array kAllowedEntities { "lt", "gt", "amp", "nbsp" };
    constexpr std::string_view kLetters = "ABCDE";

    struct Position {
        std::size_t line = 1;
        std::size_t column = 1;
    };

    Position positionOf(std::string_view text, std::size_t offset)
    {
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
            if (i + length > size)
                return i;
            for (std::size_t k = 1; k < length; ++k) {
                if ((bytes[i + k] & 0xC0) != 0x80)
                    return i;
                codePoint = (codePoint << 6) | (bytes[i + k] & 0x3Fu);
            }
            if (codePoint < min || codePoint > 0x10FFFF
                || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
                return i;
            i += length;
        }
        return std::nullopt;
    }

    // The item around a byte offset, found from the last `"number": N` before it.
    std::string itemNear(std::string_view text, std::size_t offset)
    {
        const auto at = text.substr(0, offset).rfind("\"number\"");
        if (at == std::string_view::npos)
            return {};
        std::size_t i = at + 8;
        while (i < text.size() && (text[i] == ' ' || text[i] == ':'))
            ++i;
        std::string digits;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            digits += text[i++];
        return digits.empty() ? std::string {} : "item " + digits + ", ";
    }

    class FileChecker {
    public:
        FileChecker(std::string fileName, const PackageRules& rules, std::span<const File> files)
            : m_fileName(std::move(fileName))
            , m_rules(rules)
            , m_files(files)
        {
        }

        PackageItems read(std::string_view bytes)
        {
            if (const auto bad = firstInvalidUtf8(bytes)) {
                const auto position = positionOf(bytes, *bad);
                fail(itemNear(bytes, *bad) + "line " + std::to_string(position.line) + ", column "
                    + std::to_string(position.column) + ": text is not valid UTF-8");
            }
            json document;
            try {
                document = json::parse(bytes);
            } catch (const json::parse_error& error) {
                const auto position = positionOf(bytes, error.byte > 0 ? error.byte - 1 : 0);
                fail("line " + std::to_string(position.line) + ", column "
                    + std::to_string(position.column) + ": the JSON does not parse");
            }
            if (!document.is_object())
                fail("the file must hold one JSON object with \"questions\"");
            checkFields(document, "the file", { "questions", "essays" });

            PackageItems items;
            items.suffix = m_rules.suffix;
            items.questions = readQuestions(document);
            items.essays = readEssays(document);
            return items;
        }

    private:
        [[noreturn]] void fail(const std::string& fault) const
        {
            throw BankError(m_fileName + ": " + fault);
        }

        void checkFields(const json& object, const std::string& item,
            std::initializer_list<std::string_view> known) const
        {
            for (const auto& [key, value] : object.items()) {
                if (std::find(known.begin(), known.end(), key) == known.end())
                    fail(item + ": unknown field \"" + key + "\"");
            }
        }

        const json& array(
            const json& document, const char* field, int expected, const std::string& what) const
        {
            static const json empty = json::array();
            if (!document.contains(field)) {
                if (expected == 0)
                    return empty;
                fail("\"" + std::string(field) + "\" is missing");
            }
            const json& list = document[field];
            if (!list.is_array())
                fail("\"" + std::string(field) + "\" must be a list");
            if (static_cast<int>(list.size()) != expected) {
                fail("has " + std::to_string(list.size()) + " " + what + ", package "
                    + m_rules.suffix + " has " + std::to_string(expected));
            }
            return list;
        }

        int number(const json& entry, const std::string& kind, std::size_t index, int first,
            int last, std::set<int>& seen) const
        {
            const std::string where = kind + " at place " + std::to_string(index + 1);
            if (!entry.is_object())
                fail(where + ": must be an object");
            if (!entry.contains("number") || !entry["number"].is_number_integer())
                fail(where + ": \"number\" is missing or not a whole number");
            const int value = entry["number"].get<int>();
            if (value < first || value > last) {
                fail(kind + " " + std::to_string(value) + ": the number must be "
                    + std::to_string(first) + " to " + std::to_string(last));
            }
            if (!seen.insert(value).second)
                fail(kind + " " + std::to_string(value) + ": the number is used twice");
            return value;
        }

        void requireAll(
            const std::set<int>& seen, const std::string& kind, int first, int last) const
        {
            for (int n = first; n <= last; ++n) {
                if (!seen.count(n))
                    fail(kind + " " + std::to_string(n) + " is missing");
            }
        }

        std::string text(const json& entry, const char* field, const std::string& item) const
        {
            if (!entry.contains(field) || !entry[field].is_string())
                fail(item + ": \"" + std::string(field) + "\" is missing or not a text");
            std::string value = entry[field].get<std::string>();
            checkRichText(value, item + ": \"" + field + "\"");
            return value;
        }

        void checkRichText(const std::string& value, const std::string& where) const
        {
            if (value.find_first_not_of(" \t\r\n") == std::string::npos)
                fail(where + " is empty");
            for (std::size_t at = value.find('<'); at != std::string::npos;
                 at = value.find('<', at + 1)) {
                std::size_t i = at + 1;
                if (i < value.size() && value[i] == '/')
                    ++i;
                std::string tag;
                while (i < value.size() && std::isalnum(static_cast<unsigned char>(value[i])))
                    tag += static_cast<char>(std::tolower(static_cast<unsigned char>(value[i++])));
                if (std::find(kAllowedTags.begin(), kAllowedTags.end(), tag) == kAllowedTags.end())
                    fail(where + " uses <" + tag + ">, which is not among the tags the app shows");
            }
            for (std::size_t at = value.find('&'); at != std::string::npos;
                 at = value.find('&', at + 1)) {
                const auto end = value.find(';', at);
                const std::string name
                    = end == std::string::npos ? "" : value.substr(at + 1, end - at - 1);
                if (std::find(kAllowedEntities.begin(), kAllowedEntities.end(), name)
                    == kAllowedEntities.end())
                    fail(where + " uses an & that is not &lt; &gt; &amp; or &nbsp;");
            }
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
            if (!settings.contains("heightPercent")
                || !settings["heightPercent"].is_number_integer())
                fail(where + ": \"heightPercent\" is missing or not a whole number");
            layout.heightPercent = settings["heightPercent"].get<int>();
            if (layout.heightPercent < 20 || layout.heightPercent > 90)
                fail(where + ": \"heightPercent\" must be 20 to 90");
            const std::string scrollbar = settings.value("scrollbar", std::string("asNeeded"));
            if (scrollbar != "always" && scrollbar != "asNeeded")
                fail(where + ": \"scrollbar\" must be \"always\" or \"asNeeded\"");
            layout.scrollbarAlwaysOn = scrollbar == "always";
            return layout;
        }

        std::vector<Question> readQuestions(const json& document) const
        {
            const json& list = array(document, "questions", m_rules.questionCount, "questions");
            std::vector<Question> questions(list.size());
            std::set<int> seen;
            for (std::size_t index = 0; index < list.size(); ++index) {
                const json& entry = list[index];
                Question question;
                question.number = number(entry, "question", index, 1, m_rules.questionCount, seen);
                const std::string item = "question " + std::to_string(question.number);
                checkFields(entry, item,
                    { "number", "text", "picture", "options", "key", "solution", "topic",
                        "questionPane", "reviewPane" });
                question.text = text(entry, "text", item);
                if (entry.contains("picture")) {
                    if (!entry["picture"].is_string())
                        fail(item + ": \"picture\" must be a file name");
                    question.picture = entry["picture"].get<std::string>();
                    const bool present = std::any_of(m_files.begin(), m_files.end(),
                        [&](const File& file) { return file.path == question.picture; });
                    if (!present || !question.picture.ends_with(".svg"))
                        fail(item + ": the picture \"" + question.picture
                            + "\" is not an SVG file in content/");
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
                    checkRichText(question.options[k], where);
                }
                const std::string key = entry.value("key", std::string());
                if (key.size() != 1 || key[0] < 'a' || key[0] > 'e')
                    fail(item + ": the key must be one of a, b, c, d, e");
                question.key = key[0] - 'a';
                question.solution = text(entry, "solution", item);
                question.topic = topic(entry, item);
                question.questionPane
                    = pane(entry, "questionPane", item, m_rules.questionPanes, question.number);
                question.reviewPane
                    = pane(entry, "reviewPane", item, m_rules.reviewPanes, question.number);
                questions[static_cast<std::size_t>(question.number - 1)] = std::move(question);
            }
            requireAll(seen, "question", 1, m_rules.questionCount);
            return questions;
        }

        std::vector<Essay> readEssays(const json& document) const
        {
            const json& list = array(document, "essays", m_rules.essayCount, "essays");
            const int first = m_rules.questionCount + 1;
            const int last = m_rules.questionCount + m_rules.essayCount;
            std::vector<Essay> essays(list.size());
            std::set<int> seen;
            for (std::size_t index = 0; index < list.size(); ++index) {
                const json& entry = list[index];
                Essay essay;
                essay.number = number(entry, "essay", index, first, last, seen);
                const std::string item = "essay " + std::to_string(essay.number);
                checkFields(entry, item,
                    { "number", "question", "answer", "points", "topic", "reviewPane" });
                essay.question = text(entry, "question", item);
                essay.answer = text(entry, "answer", item);
                if (!entry.contains("points") || !entry["points"].is_array()
                    || entry["points"].empty())
                    fail(item + ": \"points\" must list at least one point");
                for (const json& point : entry["points"]) {
                    if (!point.is_string())
                        fail(item + ": every point must be a text");
                    essay.points.push_back(point.get<std::string>());
                    checkRichText(essay.points.back(), item + ": a point");
                }
                essay.topic = topic(entry, item);
                essay.reviewPane
                    = pane(entry, "reviewPane", item, m_rules.reviewPanes, essay.number);
                essays[static_cast<std::size_t>(essay.number - first)] = std::move(essay);
            }
            requireAll(seen, "essay", first, last);
            return essays;
        }

        std::string m_fileName;
        const PackageRules& m_rules;
        std::span<const File> m_files;
    };

} // namespace

const PackageItems* Bank::find(std::string_view suffix) const
{
    for (const auto& items : packages) {
        if (items.suffix == suffix)
            return &items;
    }
    return nullptr;
}

Bank loadBank(std::span<const File> files, std::span<const PackageRules> rules)
{
    Bank bank;
    for (const PackageRules& packageRules : rules) {
        const std::string fileName = packageRules.suffix + ".json";
        const auto file = std::find_if(
            files.begin(), files.end(), [&](const File& f) { return f.path == fileName; });
        if (file == files.end())
            throw BankError(fileName + ": the file is missing from content/");
        bank.packages.push_back(FileChecker(fileName, packageRules, files).read(file->bytes));
    }
    return bank;
}

} // namespace content
