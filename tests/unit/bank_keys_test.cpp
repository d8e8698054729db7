/*
 * Checks that neither the position, the length nor the order of the options hints at the right
 * answer. Three tests count over a whole package: how often each letter is the key, how often a
 * key equals the one before it, and how often the key is the longest option. The last one requires
 * numeric options to ascend, for which numericValue reads an option as a number and
 * numericOptionsOutOfOrder compares the five values. That reading has a test of its own with fixed
 * samples.
 */
#include "bank_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <regex>
#include <vector>

namespace {

using testing_support::bank;
using testing_support::characterCount;
using testing_support::plainText;
using testing_support::trimmed;

// The bounds a package's keys keep so that their order gives nothing away.
struct KeyBounds {
    // Both ends of each range are allowed values.
    int letterLow;
    int letterHigh;
    int repeatLow;
    int repeatHigh;
};

KeyBounds boundsFor(std::size_t questionCount)
{
    // For 50 questions, 7 to 13 keys per letter are 14% to 26%; for 40, 6 to 10 are 15% to 25%. By
    // chance a fifth of the neighbouring pairs repeat: 49 / 5 is about 10 and 39 / 5 about 8, near
    // the middle of 5 to 15 and 4 to 12.
    return questionCount == 50 ? KeyBounds { 7, 13, 5, 15 } : KeyBounds { 6, 10, 4, 12 };
}

std::string file(const content::PackageItems& items)
{
    return items.suffix + ".json";
}

// The value of an option that is one quantity ("18 °C", "−0,3%", "Rp5.000,00") or a scale
// "1 : 250.000" (its denominator); nothing for any other option.
std::optional<double> numericValue(const std::string& html)
{
    const std::string option = trimmed(plainText(html));
    static const std::regex scale(R"(1\s*:\s*(\d+(?:\.\d{3})*))");
    // The expression works on bytes, so the minus sign U+2212 and the en dash U+2013 are spelled
    // out as three bytes each beside the plain hyphen. The last group takes whatever follows the
    // number and is judged below.
    static const std::regex quantity(
        R"((?:Rp|US\$)?\s*(-|\xE2\x88\x92|\xE2\x80\x93)?\s*(\d+(?:\.\d{3})*(?:,\d+)?)(.*))");
    std::smatch match;
    std::string digits;
    bool negative = false;
    // The scale goes first: as a quantity, "1 : 250.000" would be the number 1 with the tail ":
    // 250.000", and be turned down for the digits in it.
    if (std::regex_match(option, match, scale)) {
        digits = match[1];
    } else if (std::regex_match(option, match, quantity)) {
        // In "2.225 m dpl, zona sejuk" the tail has 17 characters, more than the 12 allowed, so
        // the option is not a number.
        const std::string unit = trimmed(match[3].str());
        // A second number makes a compound ("15 km dan 20 km"), a long tail a sentence.
        if (std::any_of(unit.begin(), unit.end(), [](char c) { return c >= '0' && c <= '9'; })
            || characterCount(unit) > 12)
            return std::nullopt;
        negative = match[1].matched;
        digits = match[2];
    } else {
        return std::nullopt;
    }
    std::string number;
    // Indonesian notation becomes what stod reads: points that group thousands go and the decimal
    // comma turns into a point, so "5.000,00" becomes "5000.00".
    for (const char c : digits) {
        if (c != '.')
            number += c == ',' ? '.' : c;
    }
    return (negative ? -1 : 1) * std::stod(number);
}

// True when every option is a number and they do not rise from A to E.
bool numericOptionsOutOfOrder(const std::array<std::string, 5>& options)
{
    std::vector<double> values;
    for (const std::string& option : options) {
        const auto value = numericValue(option);
        // One option without a value settles it: the five are not a numeric list and no order is
        // asked of them.
        if (!value)
            return false;
        values.push_back(*value);
    }
    // Equal neighbours count as sorted. Units are not compared, so "900 m" before "1 km" would be
    // out of order.
    return !std::is_sorted(values.begin(), values.end());
}

TEST(BankKeysTest, numericOptionsAreReadAsTheirValues)
{
    struct Case {
        std::string option;
        std::optional<double> value;
    };
    const Case cases[] {
        { "18 °C", 18.0 },
        { "−0,3%", -0.3 },
        { "2.225 m", 2225.0 },
        { "Rp5.000,00", 5000.0 },
        { "US$42.000", 42000.0 },
        { "1 : 250.000", 250000.0 },
        { "<b>45</b>", 45.0 },
        { "15 km dan 20 km", std::nullopt },
        { "2.225 m dpl, zona sejuk", std::nullopt },
        { "tipe D (sedang)", std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(numericValue(c.option), c.value) << c.option;
    // The last scale, 40.000, is smaller than the 4.000.000 before it.
    EXPECT_TRUE(numericOptionsOutOfOrder(
        { "1 : 156.250", "1 : 200.000", "1 : 400.000", "1 : 4.000.000", "1 : 40.000" }));
    EXPECT_FALSE(numericOptionsOutOfOrder({ "−0,3%", "1,5%", "1,8%", "2,1%", "2,5%" }));
    // "2 km" after "11 °C" would break the order, but "zona sejuk" has no value and takes the
    // question out of the check.
    EXPECT_FALSE(numericOptionsOutOfOrder({ "9 °C", "11 °C", "2 km", "17 °C", "zona sejuk" }));
}

TEST(BankKeysTest, eachLetterIsTheKeyOfFourteenToTwentySixPercentOfAPackage)
{
    for (const content::PackageItems& items : bank().packages) {
        const KeyBounds bounds = boundsFor(items.questions.size());
        std::array<int, 5> counts {};
        // The key serves as an index, so its values must run from 0 for A to 4 for E.
        for (const content::Question& question : items.questions)
            ++counts[static_cast<std::size_t>(question.key)];
        for (std::size_t letter = 0; letter < counts.size(); ++letter) {
            EXPECT_TRUE(counts[letter] >= bounds.letterLow && counts[letter] <= bounds.letterHigh)
                << file(items) << ": " << char('A' + letter) << " is the key of " << counts[letter]
                << " questions, not " << bounds.letterLow << " to " << bounds.letterHigh;
        }
    }
}

TEST(BankKeysTest, theKeyRepeatsThePreviousKeyAboutAsOftenAsByChance)
{
    for (const content::PackageItems& items : bank().packages) {
        const KeyBounds bounds = boundsFor(items.questions.size());
        int repeats = 0;
        // Starts at the second question, since the first has no key before it.
        for (std::size_t i = 1; i < items.questions.size(); ++i)
            repeats += items.questions[i].key == items.questions[i - 1].key;
        EXPECT_TRUE(repeats >= bounds.repeatLow && repeats <= bounds.repeatHigh)
            << file(items) << ": the key repeats the previous key " << repeats << " times, not "
            << bounds.repeatLow << " to " << bounds.repeatHigh;
    }
}

TEST(BankKeysTest, theKeyIsTheStrictlyLongestOptionInAtMostAQuarterOfAPackage)
{
    for (const content::PackageItems& items : bank().packages) {
        std::vector<int> longest;
        for (const content::Question& question : items.questions) {
            std::array<std::size_t, 5> lengths {};
            // Lengths are taken from the text a student reads, so tags and entities do not make an
            // option longer.
            for (std::size_t k = 0; k < lengths.size(); ++k)
                lengths[k] = characterCount(trimmed(plainText(question.options[k])));
            const auto key = static_cast<std::size_t>(question.key);
            bool strictly = true;
            // A tie clears the flag: with lengths 12, 12, 5, 5, 5 no option is strictly the
            // longest.
            for (std::size_t k = 0; k < lengths.size(); ++k)
                strictly = strictly && (k == key || lengths[k] < lengths[key]);
            if (strictly)
                longest.push_back(question.number);
        }
        std::string numbers;
        for (const int number : longest)
            numbers += " " + std::to_string(number);
        // Multiplying avoids a rounded quarter: of 50 questions 12 may be listed (48 <= 50) but
        // not 13 (52), and of 40 just 10.
        EXPECT_LE(longest.size() * 4, items.questions.size())
            << file(items) << ": the key is the longest option in " << longest.size() << " of "
            << items.questions.size() << " questions:" << numbers;
    }
}

TEST(BankKeysTest, numericOptionsAscend)
{
    for (const content::PackageItems& items : bank().packages) {
        for (const content::Question& question : items.questions) {
            EXPECT_FALSE(numericOptionsOutOfOrder(question.options))
                << file(items) << ": question " << question.number
                << ": numeric options are not in ascending order";
        }
    }
}

} // namespace
