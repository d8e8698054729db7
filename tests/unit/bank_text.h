#pragma once

#include "support/bank.h"

#include <functional>
#include <string>
#include <string_view>

namespace testing_support {

// What a student reads of a text of the bank: inline tags (<b>, <i>, <sub>, <sup>) vanish,
// the other tags become line breaks, and the four entities are decoded (&nbsp; to U+00A0).
inline std::string plainText(std::string_view html)
{
    std::string plain;
    for (std::size_t i = 0; i < html.size();) {
        if (html[i] == '<') {
            const auto end = html.find('>', i);
            const std::string_view tag
                = html.substr(i, end == std::string_view::npos ? 1 : end - i + 1);
            const bool inline_ = tag == "<b>" || tag == "</b>" || tag == "<i>" || tag == "</i>"
                || tag == "<sub>" || tag == "</sub>" || tag == "<sup>" || tag == "</sup>";
            if (!inline_)
                plain += '\n';
            i += tag.size();
        } else if (html[i] == '&') {
            constexpr std::pair<std::string_view, std::string_view> entities[] { { "&lt;", "<" },
                { "&gt;", ">" }, { "&amp;", "&" }, { "&nbsp;", "\xC2\xA0" } };
            bool decoded = false;
            for (const auto& [entity, text] : entities) {
                if (html.substr(i, entity.size()) == entity) {
                    plain += text;
                    i += entity.size();
                    decoded = true;
                    break;
                }
            }
            if (!decoded)
                plain += html[i++];
        } else {
            plain += html[i++];
        }
    }
    return plain;
}

// Characters (code points) of a UTF-8 text.
inline std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

inline std::string trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\xC2\xA0";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}

// One text of the bank and where it stands: "geo2.json: question 6: option A".
struct BankText {
    std::string where;
    std::string_view html;
};

// Every text of every item in the bank: stems, options, solutions, essay questions, answers
// and points.
inline void forEachText(const std::function<void(const BankText&)>& visit)
{
    for (const content::PackageItems& items : bank().packages) {
        const std::string file = items.suffix + ".json: ";
        for (const content::Question& question : items.questions) {
            const std::string item = file + "question " + std::to_string(question.number);
            visit({ item + ": text", question.text });
            for (std::size_t k = 0; k < question.options.size(); ++k)
                visit({ item + ": option " + char('A' + k), question.options[k] });
            visit({ item + ": solution", question.solution });
        }
        for (const content::Essay& essay : items.essays) {
            const std::string item = file + "essay " + std::to_string(essay.number);
            visit({ item + ": question", essay.question });
            visit({ item + ": answer", essay.answer });
            for (const std::string& point : essay.points)
                visit({ item + ": a point", point });
        }
    }
}

} // namespace testing_support
