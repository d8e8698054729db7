// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/bank.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

// An attribute's value on one tag, or none.
std::optional<std::string> attribute(std::string_view tag, std::string_view name)
{
    // The space in front keeps a name from matching the end of a longer one, such as "size" within
    // "font-size". The value must be in double quotes.
    const std::string key = " " + std::string(name) + "=\"";
    const auto at = tag.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    const auto start = at + key.size();
    return std::string(tag.substr(start, tag.find('"', start) - start));
}

// The font size of every <text> of an SVG, in units of a 480-wide drawing: its own size or
// the nearest enclosing element's; -1 for a text with none.
std::vector<double> textSizesAt480(std::string_view svg)
{
    std::vector<double> sizes;
    std::vector<std::optional<double>> open; // font-size of each enclosing element
    double scale = 1;
    for (std::size_t at = svg.find('<'); at != std::string_view::npos; at = svg.find('<', at + 1)) {
        // Tags are cut at the next '>', so an attribute value must not contain that character.
        const std::string_view tag = svg.substr(at, svg.find('>', at) - at + 1);
        if (tag.starts_with("</")) {
            // Each closing tag ends the innermost open element, and the sizes inherited from it go
            // with it.
            if (!open.empty())
                open.pop_back();
            continue;
        }
        // Declarations and comments have no closing tag, so they must not reach the stack.
        if (tag.starts_with("<?") || tag.starts_with("<!"))
            continue;
        std::optional<double> size;
        // An element's own size wins; otherwise it takes that of its parent, which already holds
        // what the parent inherited. strtod stops at the first character that is not part of a
        // number, so "18px" gives 18.
        if (const auto value = attribute(tag, "font-size"))
            size = std::strtod(value->c_str(), nullptr);
        else if (!open.empty())
            size = open.back();
        if (tag.starts_with("<svg")) {
            if (const auto box = attribute(tag, "viewBox")) {
                double x, y, width;
                // The third number of the viewBox is the width: at 240 the scale is 2, and a size
                // of 10 counts as 20. Without a usable viewBox the scale stays as it was, 1 at the
                // start.
                if (std::sscanf(box->c_str(), "%lf %lf %lf", &x, &y, &width) == 3 && width > 0)
                    scale = 480 / width;
            }
        }
        // A <tspan> gets an entry of its own, as it may set another size than its <text>. The -1
        // is below 16, so a text without a size fails the check on the bank.
        if (tag.starts_with("<text") || tag.starts_with("<tspan"))
            sizes.push_back(size ? *size * scale : -1);
        // A self-closing tag has no end tag to pop it. An element without a size is pushed too, to
        // keep the stack in step with the end tags.
        if (!tag.ends_with("/>"))
            open.push_back(size);
    }
    return sizes;
}

TEST(BankPicturesTest, textSizesAreReadWithInheritanceAndTheDrawingsWidth)
{
    // The text "c" stands after </g>, so the 18 no longer applies to it and it gets -1.
    EXPECT_EQ(textSizesAt480(R"(<svg viewBox="0 0 480 100"><g font-size="18"><text>a</text>)"
                             R"(<text font-size="16">b</text></g><text>c</text></svg>)"),
        (std::vector<double> { 18, 16, -1 }));
    EXPECT_EQ(textSizesAt480(R"(<svg viewBox="0 0 240 100"><text font-size="10">a</text></svg>)"),
        (std::vector<double> { 20 }));
}

TEST(BankPicturesTest, noPictureTextIsUnderSixteenUnitsInA480WideDrawing)
{
    for (const content::PackageItems& items : testing_support::bank().packages) {
        for (const content::Question& question : items.questions) {
            if (question.picture.empty())
                continue;
            const auto svg = content::embeddedFile(question.picture);
            // ASSERT leaves the test at a picture that is not embedded, because the next step
            // dereferences svg.
            ASSERT_TRUE(svg) << question.picture;
            for (const double size : textSizesAt480(*svg))
                EXPECT_GE(size, 16) << question.picture << " (" << items.suffix
                                    << ".json: question " << question.number << ")";
        }
    }
}

} // namespace
