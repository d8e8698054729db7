/*
 * Checks how package files become questions and essays, read whole or piecemeal. The refusal tests
 * share one path: validBank() gives a good file, replaced() breaks something in it, and
 * loadError() loads the result with a picture and returns the message, which is compared word for
 * word. The BankSource tests cover packages read on first use, in steps, from bytes received
 * later, and let go again; several flatten the items with everyField() to compare them with a
 * whole read. A change to the loader's wording, limits or order of checks shows up in the tables
 * of cases.
 */
#include "app/app.h"
#include "content/loader.h"
#include "content/rich_text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using content::BankError;
using content::File;
using content::PackageRules;

// A package of two questions and one essay, with a pane on question 2 and on the essay's page.
const std::vector<PackageRules> kRules { { "t", 2, 1, { 2 }, { 3 } } };

// The good file that the tables of cases start from. Line breaks and indentation count: several
// cases expect an exact line and column, so reindenting or moving an item shifts them. The wording
// counts too, since replaced() looks for exact text: "Karena c." occurs once, in question 1, and
// "Karena e." once, in question 2.
std::string validBank()
{
    // Question 1 has a picture and no pane, question 2 a pane and no picture, and the essay
    // numbers on from the questions as 3. The points' marks, 2 + 3, make the total of 5, which the
    // loader compares.
    return R"({
  "questions": [
    {"number": 1, "text": "<p>Soal <b>satu</b> …<br/></p>", "picture": "pictures/t-01.svg",
     "options": ["a", "b", "c", "d", "e"], "key": "c", "solution": "Karena c.", "topic": "peta"},
    {"number": 2, "text": "Soal dua H<sub>2</sub>O &amp; CO<sub>2</sub>",
     "options": ["a", "b", "c", "d", "e"], "key": "e", "solution": "Karena e.",
     "topic": "desa-kota",
     "questionPane": {"heightPercent": 60, "scrollbar": "always"}}
  ],
  "essays": [
    {"number": 3, "question": "Jelaskan!", "answer": "Begini.", "total": 5,
     "points": [{"text": "satu", "marks": 2}, {"text": "dua", "marks": 3}],
     "topic": "negara", "reviewPane": {"heightPercent": 70}}
  ]
})";
}

// The valid bank's essay points, for cases that replace them.
const std::string kPoints
    = R"("points": [{"text": "satu", "marks": 2}, {"text": "dua", "marks": 3}])";

// The smallest picture the loader accepts.
constexpr std::string_view kPicture = R"(<svg viewBox="0 0 4 4"/>)";

// Loads one bank file with one picture and turns the outcome into a text, so that a table can hold
// refusals and acceptances alike: the message of the BankError, or "no error". The bank goes in as
// t.json whatever the rules say, which is how rules for a package u come to find their file
// missing.
std::string loadError(const std::string& json, const std::vector<PackageRules>& rules = kRules,
    std::string_view picture = kPicture, std::string_view picturePath = "pictures/t-01.svg")
{
    // The picture is listed under picturePath, which has to match the path in the bank. A case
    // that names pictures/elsewhere.svg finds nothing here and is refused.
    const File files[] = { { "t.json", json }, { picturePath, picture } };
    try {
        // The returned bank is dropped, as what counts is whether loading throws. An exception of
        // another type passes the handler below and fails the calling test.
        content::loadBank(files, rules);
    } catch (const BankError& error) {
        return error.what();
    }
    return "no error";
}

// Puts `to` in place of the first match of `from` and leaves later ones alone. That is why some
// cases take a neighbour into `from`: both questions have the same five options, and the "key":
// "e" behind them is what picks question 2.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const auto at = text.find(from);
    // A pattern that no longer occurs, say after an edit to validBank(), is reported here by its
    // text. Without this the unchanged file would be loaded and the failure would look like a
    // fault in the loader.
    EXPECT_NE(at, std::string::npos) << from;
    // std::string::replace throws when given npos, so the text goes back as it came and the test
    // can run on after the failure above.
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// `open` repeated `times`, a word, then the closing tags of `open` in reverse order:
// "<b><i>x</i></b>".
std::string nested(std::string_view open, int times)
{
    // Collects the closing tags of one round. Inserting at the front reverses their order: for
    // "<b><i>" it holds "</b>" after the first turn and "</i></b>" after the second.
    std::string closing;
    // The length given to substr reaches up to and including '>': for "<b>" at 0, with '>' at 2,
    // the two characters "b>" are taken. This fits bare tags; an attribute would be copied into
    // the closing tag.
    for (std::size_t at = open.find('<'); at != std::string_view::npos; at = open.find('<', at + 1))
        closing.insert(0, "</" + std::string(open.substr(at + 1, open.find('>', at) - at)));
    std::string text;
    for (int i = 0; i < times; ++i)
        text += open;
    text += "kata";
    // One group of closing tags for each round of opening ones, so two rounds of "<b><i>" give
    // "<b><i><b><i>kata</i></b></i></b>", four deep and balanced.
    for (int i = 0; i < times; ++i)
        text += closing;
    return text;
}

// Writes `piece` `times` over with nothing between. Unlike nested() it closes nothing: 13 of "<b>"
// open 13 elements and leave them open.
std::string repeated(std::string_view piece, std::size_t times)
{
    std::string text;
    for (std::size_t i = 0; i < times; ++i)
        text += piece;
    return text;
}

TEST(LoaderTest, aValidFileLoadsEveryField)
{
    const std::string json = validBank();
    const File files[] = { { "t.json", json }, { "pictures/t-01.svg", kPicture } };
    const content::Bank bank = content::loadBank(files, kRules);
    const auto* items = bank.find("t");
    // ASSERT ends the test here because the lines below read through the pointer. The checks on
    // the list sizes and on question 2's pane are ASSERTs for the same reason.
    ASSERT_NE(items, nullptr);
    ASSERT_EQ(items->questions.size(), 2u);
    // A key is held as an index counted from 0, so "c" in the file becomes 2 and points straight
    // into `options`.
    EXPECT_EQ(items->questions[0].key, 2);
    EXPECT_EQ(items->questions[0].picture, "pictures/t-01.svg");
    EXPECT_EQ(items->questions[1].options[4], "e");
    EXPECT_EQ(items->questions[0].topic, content::Topic::Peta);
    EXPECT_EQ(items->questions[1].topic, content::Topic::DesaKota);
    ASSERT_TRUE(items->questions[1].questionPane);
    // The word "always" in the file becomes true. The essay's pane, checked further down, gives no
    // "scrollbar" at all and comes out false.
    EXPECT_TRUE(items->questions[1].questionPane->scrollbarAlwaysOn);
    ASSERT_EQ(items->essays.size(), 1u);
    EXPECT_EQ(items->essays[0].topic, content::Topic::Negara);
    // The one list of points in the file becomes two lists that run in step, texts and marks:
    // points[1] is "dua" and marks[1] its 3.
    EXPECT_EQ(items->essays[0].points, (std::vector<std::string> { "satu", "dua" }));
    EXPECT_EQ(items->essays[0].marks, (std::vector<int> { 2, 3 }));
    EXPECT_EQ(items->essays[0].totalMarks, 5);
    EXPECT_EQ(items->essays[0].reviewPane->heightPercent, 70);
    EXPECT_FALSE(items->essays[0].reviewPane->scrollbarAlwaysOn);
}

TEST(LoaderTest, aBadFileIsRefusedWithAMessageNamingFileItemAndFault)
{
    // Some numbers below would slip through if narrowed before the range check: 4294967297 is 2^32
    // + 1 and 4294967356 is 2^32 + 60, which cut to 32 bits fall in range as 1 and 60.
    // 18446744073709551617, 2^64 + 1, fits no 64-bit integer and is refused as not a whole number,
    // as 2.0 is.
    const std::string valid = validBank();
    struct Case {
        // A whole file, not just the changed part.
        std::string json;
        // The complete text of the error, so a change of wording fails the case just as a lost
        // check does.
        std::string message;
    };
    const Case cases[] = {
        { replaced(valid, "\"key\": \"c\",", "\"key\": \"c\""),
            "t.json: question 1, line 4, column 64: the JSON does not parse" },
        { replaced(valid, "\"essays\": [", "\"essays\": [}"),
            "t.json: line 10, column 14: the JSON does not parse" },
        { replaced(valid, R"("solution": "Karena c.")", R"("solution": "Karena c.", "x": [1e400])"),
            "t.json: question 1, line 4, column 91: the number 1e400 is too large" },
        { replaced(valid, R"({"number": 2,)", R"({"x": -2e999, "number": 2,)"),
            "t.json: question at place 2, line 5, column 16: the number -2e999 is too large" },
        { replaced(valid, "Soal dua", "Soal \xC3\x28 dua"),
            "t.json: question 2, line 5, column 33: text is not valid UTF-8" },
        { replaced(valid, R"("key": "c")", R"("key": "c", "key": "b")"),
            "t.json: question 1: the key \"key\" is given twice" },
        { replaced(valid, R"("questions": [)", R"("essays": [], "questions": [)"),
            "t.json: the file: the key \"essays\" is given twice" },
        { replaced(valid, R"("number": 2,)", R"("number": 4294967297,)"),
            "t.json: question 4294967297: the number must be 1 to 2" },
        { replaced(valid, R"("number": 2,)", R"("number": 18446744073709551617,)"),
            "t.json: question at place 2: \"number\" is missing or not a whole number" },
        { replaced(valid, R"("number": 2,)", R"("number": 2.0,)"),
            "t.json: question at place 2: \"number\" is missing or not a whole number" },
        { replaced(valid, R"("heightPercent": 60)", R"("heightPercent": 4294967356)"),
            "t.json: question 2: \"questionPane\": \"heightPercent\" must be 20 to 90" },
        { replaced(valid, R"("key": "c")", R"("key": 2)"),
            "t.json: question 1: the key must be one of a, b, c, d, e" },
        { replaced(valid, R"("scrollbar": "always")", R"("scrollbar": null)"),
            "t.json: question 2: \"questionPane\": \"scrollbar\" must be \"always\" or "
            "\"asNeeded\"" },
        { replaced(valid, R"("heightPercent": 70)", R"("heightPercent": "70")"),
            "t.json: essay 3: \"reviewPane\": \"heightPercent\" is missing or not a whole "
            "number" },
        { replaced(valid, R"("number": 2,)", R"("number": 1,)"),
            "t.json: question 1: the number is used twice" },
        { replaced(valid, R"("number": 2,)", R"("number": 7,)"),
            "t.json: question 7: the number must be 1 to 2" },
        { replaced(valid, R"(["a", "b", "c", "d", "e"], "key": "e")",
              R"(["a", "b", "c", "d"], "key": "e")"),
            "t.json: question 2: needs exactly five options, A to E" },
        { replaced(valid, R"(["a", "b", "c", "d", "e"], "key": "c")",
              R"(["a", "b", " ", "d", "e"], "key": "c")"),
            "t.json: question 1: option C is empty" },
        { replaced(valid, R"("key": "c")", R"("key": "f")"),
            "t.json: question 1: the key must be one of a, b, c, d, e" },
        { replaced(valid, R"("solution": "Karena e.")", R"("solution": "")"),
            "t.json: question 2: \"solution\" is empty" },
        { replaced(valid, R"("text": "<p>Soal <b>satu</b> …<br/></p>",)", ""),
            "t.json: question 1: \"text\" is missing or not a text" },
        { replaced(valid, "pictures/t-01.svg", "pictures/elsewhere.svg"),
            "t.json: question 1: the picture \"pictures/elsewhere.svg\" is not an SVG file in "
            "content/" },
        { replaced(valid, "<b>satu</b>", "<script>satu</script>"),
            "t.json: question 1: \"text\" uses <script>, which is not among the tags the app "
            "shows" },
        { replaced(
              valid, "<b>satu</b>", R"(<b style=\"background-image: url(/etc/passwd)\">satu</b>)"),
            "t.json: question 1: \"text\" gives <b> attributes or leaves it open; tags take no "
            "attributes" },
        { replaced(valid, "Karena e.",
              R"(<table background=\"/etc/passwd\"><tr><td>e</td></tr></table>)"),
            "t.json: question 2: \"solution\" gives <table> attributes or leaves it open; tags "
            "take no attributes" },
        { replaced(valid, "Karena c.", "Karena <b"),
            "t.json: question 1: \"solution\" gives <b> attributes or leaves it open; tags take "
            "no attributes" },
        { replaced(valid, R"("solution": "Karena c.")",
              R"("solution": "Karena c.", "reviewPane": {"heightPercent": 50})"),
            "t.json: question 1: has \"reviewPane\", but the app has no pane there" },
        { replaced(valid, R"(,
     "questionPane": {"heightPercent": 60, "scrollbar": "always"})",
              ""),
            "t.json: question 2: needs \"questionPane\": the app shows it in a pane" },
        { replaced(valid, R"("heightPercent": 60)", R"("heightPercent": 95)"),
            "t.json: question 2: \"questionPane\": \"heightPercent\" must be 20 to 90" },

        { replaced(valid, R"("answer": "Begini.")", R"("answr": "Begini.")"),
            "t.json: essay 3: unknown field \"answr\"" },
        { replaced(valid, R"("topic": "desa-kota")", R"("topic": "Desa dan Kota")"),
            "t.json: question 2: unknown topic \"Desa dan Kota\"" },
        { replaced(valid, R"("topic": "peta")", R"("topic": "")"),
            "t.json: question 1: unknown topic \"\"" },
        { replaced(valid, R"(, "topic": "peta")", ""),
            "t.json: question 1: \"topic\" is missing or not a text" },
        { replaced(valid, R"("topic": "negara", )", ""),
            "t.json: essay 3: \"topic\" is missing or not a text" },
        { replaced(valid, R"("topic": "negara")", R"("topic": 14)"),
            "t.json: essay 3: \"topic\" is missing or not a text" },
        { R"({"questions": [[{"number": 1}], {"number": 2}], "essays": [{}]})",
            "t.json: question at place 1: must be an object" },
        { R"({"questions": [{"number": 1, "x": {"number": 2}}, {"number": {"n": 1e999}}]})",
            "t.json: question at place 2, line 1, column 72: the number 1e999 is too large" },
        { R"({"questions": [{"number": 1, "number": "1"}, {"number": 2}]})",
            "t.json: question 1: the key \"number\" is given twice" },
        { R"({"zeta": 1, "questions": [], "alpha": {}})",
            "t.json: the file: unknown field \"alpha\"" },
        { R"({"questions": {"number": 1}})", "t.json: \"questions\" must be a list" },
        { R"([{"questions": [{"number": 1, "x": [}]}])",
            "t.json: line 1, column 37: the JSON does not parse" },
    };
    // Where a file has several faults, the message also fixes which is told first. With "zeta" and
    // "alpha" both unknown, "alpha" is named though it stands later in the file, and a second
    // "number" is told as a repeated key before its type is looked at.
    for (const Case& c : cases)
        EXPECT_EQ(loadError(c.json), c.message);
}

TEST(LoaderTest, aHostileTextIsRefusedNamingFileItemAndField)
{
    const std::string valid = validBank();
    // One byte over the limit. As the essay's answer it is the whole text and is told as 16385
    // bytes; in question 2 it replaces just "Soal dua", and the 36 bytes that follow make 16421.
    const std::string longStem = repeated("a", 16385);
    struct Case {
        // Three of the control characters below are written as JSON escapes, which the parser
        // decodes, so the check has to look at the decoded text. U+0085 is put into the file as
        // the character itself.
        std::string json;
        std::string message;
    };
    // Sizes count the tags: a round of "<table><tr><td>" takes 15 bytes to open and 18 to close,
    // so 5000 rounds are 165000, plus 4 for "kata" and 36 for the rest of the stem, 165040. That
    // text is also 15000 deep, yet is told as too long, so length is checked before depth. Five
    // rounds are short enough but 15 deep, over the 12 allowed. Thirteen "<b>" never closed are
    // refused as too deep as well, so depth does not wait for closing tags.
    const Case cases[] = {
        { replaced(valid, "Soal dua", nested("<table><tr><td>", 5000)),
            "t.json: question 2: \"text\" is 165040 bytes long; a text may be at most 16384 "
            "bytes" },
        { replaced(valid, "Soal dua", nested("<table><tr><td>", 5)),
            "t.json: question 2: \"text\" nests tags more than 12 deep" },
        { replaced(valid, "Soal dua", nested("<p>", 13)),
            "t.json: question 2: \"text\" nests tags more than 12 deep" },
        { replaced(valid, "Soal dua", repeated("<b>", 13)),
            "t.json: question 2: \"text\" nests tags more than 12 deep" },
        { replaced(valid, R"(["a", "b", "c", "d", "e"], "key": "c")",
              R"([")" + nested("<b>", 100000) + R"(", "b", "c", "d", "e"], "key": "c")"),
            "t.json: question 1: option A is 700004 bytes long; a text may be at most 2048 "
            "bytes" },
        { replaced(valid, R"(["a", "b", "c", "d", "e"], "key": "c")",
              R"(["a", ")" + nested("<i>", 13) + R"(", "c", "d", "e"], "key": "c")"),
            "t.json: question 1: option B nests tags more than 12 deep" },
        { replaced(valid, kPoints,
              R"("points": [{"text": ")" + nested("<ul><li>", 7) + R"(", "marks": 5}])"),
            "t.json: essay 3: point 1: \"text\" nests tags more than 12 deep" },
        { replaced(valid, "Soal dua", longStem),
            "t.json: question 2: \"text\" is 16421 bytes long; a text may be at most 16384 "
            "bytes" },
        { replaced(valid, "Begini.", longStem),
            "t.json: essay 3: \"answer\" is 16385 bytes long; a text may be at most 16384 "
            "bytes" },
        { replaced(valid, kPoints,
              R"("points": [{"text": ")" + repeated("a", 2049) + R"(", "marks": 5}])"),
            "t.json: essay 3: point 1: \"text\" is 2049 bytes long; a text may be at most 2048 "
            "bytes" },
        { replaced(valid, kPoints,
              R"("points": [)" + repeated(R"({"text": "satu", "marks": 1}, )", 12)
                  + R"({"text": "dua", "marks": 1}])"),
            "t.json: essay 3: \"points\" lists 13 points; at most 12" },
        { replaced(valid, "Soal dua", R"(Soal\u0000dua)"),
            "t.json: question 2: \"text\" holds the control character U+0000" },
        { replaced(valid, "Karena c.", R"(Karena\u001b[2Jc.)"),
            "t.json: question 1: \"solution\" holds the control character U+001B" },
        { replaced(valid, R"(["a", "b", "c", "d", "e"], "key": "e")",
              R"(["a", "b", "c\u007f", "d", "e"], "key": "e")"),
            "t.json: question 2: option C holds the control character U+007F" },
        { replaced(valid, "Jelaskan!", "Jelaskan\u0085!"),
            "t.json: essay 3: \"question\" holds the control character U+0085" },
        { replaced(
              valid, R"("picture": "pictures/t-01.svg")", R"("picture": "pictures/q\"uote.svg")"),
            "t.json: question 1: the picture \"pictures/q\"uote.svg\" is not named "
            "pictures/NAME.svg or art/NAME.svg, NAME being at most 60 small letters, digits and "
            "hyphens" },
        { replaced(valid, "pictures/t-01.svg", "pictures/../t.json"),
            "t.json: question 1: the picture \"pictures/../t.json\" is not named "
            "pictures/NAME.svg or art/NAME.svg, NAME being at most 60 small letters, digits and "
            "hyphens" },
        { replaced(valid, "pictures/t-01.svg", "pictures/T 01.svg"),
            "t.json: question 1: the picture \"pictures/T 01.svg\" is not named "
            "pictures/NAME.svg or art/NAME.svg, NAME being at most 60 small letters, digits and "
            "hyphens" },
        { replaced(valid, "pictures/t-01.svg", "art/" + repeated("a", 61) + ".svg"),
            "t.json: question 1: the picture \"art/" + repeated("a", 61)
                + ".svg\" is not named pictures/NAME.svg or art/NAME.svg, NAME being at most 60 "
                  "small letters, digits and hyphens" },
        { replaced(valid, R"("solution": "Karena c.")",
              R"("solution": "Karena c.", "x": )" + repeated("[", 17) + repeated("]", 17)),
            "t.json: question 1: lists and objects nest more than 16 deep" },
    };
    // The badly named pictures are not among the files loadError() supplies either, yet the
    // messages are about the name. The form of a path is therefore checked before the picture is
    // looked up.
    for (const Case& c : cases)
        EXPECT_EQ(loadError(c.json), c.message);
}

TEST(LoaderTest, aTextAtEveryLimitLoads)
{
    // Four rounds of three tags are exactly 12 deep, the most allowed. The <sub> tags later in the
    // stem open after these have closed, so they add nothing to the depth.
    std::string json = replaced(validBank(), "Soal dua", nested("<table><tr><td>", 4));
    // The escapes \n and \t become one byte each, so 10 + 1 + 1 + 10 bytes stand before the 16362
    // letters and the answer is exactly 16384 long. It also shows that a line break and a tab pass
    // where U+0000 and U+001B are refused.
    json = replaced(json, "Begini.", R"(Baris satu\n\tbaris dua )" + repeated("a", 16362));
    // Eleven points and a twelfth reach the limit on points, and the last one's text is the full
    // 2048 bytes a point may have.
    json = replaced(json, kPoints,
        R"("points": [)" + repeated(R"({"text": "satu", "marks": 1}, )", 11) + R"({"text": ")"
            + repeated("b", 2048) + R"(", "marks": 1}])");
    // Twelve points of one mark add up to 12, so the total has to follow; left at 5, it would get
    // the file refused for the sum.
    json = replaced(json, R"("total": 5,)", R"("total": 12,)");
    // Sixty letters are the longest name allowed. The call below supplies the picture under the
    // same path, or it would not be found.
    json = replaced(json, "pictures/t-01.svg", "pictures/" + repeated("a", 60) + ".svg");
    EXPECT_EQ(
        loadError(json, kRules, kPicture, "pictures/" + repeated("a", 60) + ".svg"), "no error");
}

TEST(LoaderTest, aTextIsReadIntoThePiecesAViewBuildsItFrom)
{
    using Kind = content::RichPiece::Kind;
    // Mixes the forms a text may use: a tag in capitals closed in small letters, <br> beside
    // <br/>, and entities next to plain characters.
    const content::RichText text
        = content::readRichText("<P>H<sub>2</sub>O &amp; &lt;b&gt;<br>a&nbsp;b<br/></p>");
    ASSERT_FALSE(text.fault);
    // Tag names come out in small letters. Entities are decoded into the run of characters around
    // them, so "&lt;b&gt;" ends as the plain characters "<b>" in one piece with "O & " and opens
    // no tag. Both <br> and <br/> give an Open directly followed by a Close, so the pieces pair up
    // even for a tag that holds nothing.
    const std::vector<content::RichPiece> expected {
        { Kind::Open, "p", {} },
        { Kind::Characters, {}, "H" },
        { Kind::Open, "sub", {} },
        { Kind::Characters, {}, "2" },
        { Kind::Close, "sub", {} },
        { Kind::Characters, {}, "O & <b>" },
        { Kind::Open, "br", {} },
        { Kind::Close, "br", {} },
        { Kind::Characters, {}, "a\u00A0b" },
        { Kind::Open, "br", {} },
        { Kind::Close, "br", {} },
        { Kind::Close, "p", {} },
    };
    // The sizes must agree before the loop, which runs to the expected count and would read past
    // the end of a shorter list.
    ASSERT_EQ(text.pieces.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(text.pieces[i].kind, expected[i].kind) << i;
        EXPECT_EQ(text.pieces[i].tag, expected[i].tag) << i;
        EXPECT_EQ(text.pieces[i].characters, expected[i].characters) << i;
    }
    EXPECT_EQ(text.depth(), 2u); // <p><sub>; a <br> holds nothing
    const content::RichText bad = content::readRichText("a <img src=x onerror=alert(1)>");
    // The fault is just the tail of a message. The loader's own messages put file, item and field
    // in front of the same words, as the <script> case shows.
    EXPECT_EQ(bad.fault, "uses <img>, which is not among the tags the app shows");
    // The "a " before the bad tag is not handed out either, so a faulty text gives a caller
    // nothing to show in part.
    EXPECT_TRUE(bad.pieces.empty());
}

TEST(LoaderTest, anEssayIsRefusedWhenAPointLacksMarksOrTheMarksMissTheTotal)
{
    const std::string valid = validBank();
    // The bare list, without the "points": that kPoints has in front, so a case holds just the
    // list that takes its place.
    const std::string points = R"([{"text": "satu", "marks": 2}, {"text": "dua", "marks": 3}])";
    struct Case {
        std::string points; // the essay's "points" and what follows up to its "topic"
        std::string message;
    };
    // Points are checked before their sum: a single point of 2.5 or 101 marks is refused for its
    // own value, though it would miss the total of 5 as well. Marks run from 1 to 100, so 0 and
    // 101 are the first whole numbers outside. A misspelt "mark" is told as an unknown field, not
    // as missing "marks". In the last case both points are good, and 2 + 2 = 4 misses the total.
    const Case cases[] = {
        { "[]", "t.json: essay 3: \"points\" must list at least one point" },
        { R"(["satu"])", "t.json: essay 3: point 1 must be an object with \"text\" and \"marks\"" },
        { R"([{"text": "satu"}])",
            "t.json: essay 3: point 1: \"marks\" is missing or not a whole number from 1 to 100" },
        { R"([{"text": "satu", "marks": 2}, {"text": "dua", "marks": 0}])",
            "t.json: essay 3: point 2: \"marks\" is missing or not a whole number from 1 to 100" },
        { R"([{"text": "satu", "marks": 2.5}])",
            "t.json: essay 3: point 1: \"marks\" is missing or not a whole number from 1 to 100" },
        { R"([{"text": "satu", "marks": "2"}])",
            "t.json: essay 3: point 1: \"marks\" is missing or not a whole number from 1 to 100" },
        { R"([{"text": "satu", "marks": 101}])",
            "t.json: essay 3: point 1: \"marks\" is missing or not a whole number from 1 to 100" },
        { R"([{"marks": 5}])", "t.json: essay 3: point 1: \"text\" is missing or not a text" },
        { R"([{"text": " ", "marks": 5}])", "t.json: essay 3: point 1: \"text\" is empty" },
        { R"([{"text": "satu", "marks": 2}, {"text": "dua", "mark": 3}])",
            "t.json: essay 3: point 2: unknown field \"mark\"" },
        { R"([{"text": "satu", "marks": 2}, {"text": "dua", "marks": 2}])",
            "t.json: essay 3: the points' marks add up to 4, not the total 5" },
    };
    for (const Case& c : cases) {
        // Several cases expect the same message, so a failure needs the list itself to tell which
        // one it was.
        SCOPED_TRACE(c.points);
        EXPECT_EQ(loadError(replaced(valid, points, c.points)), c.message);
    }
    // A total is required even though the marks could be added up, and one written as the text "5"
    // is not converted.
    EXPECT_EQ(loadError(replaced(valid, R"("total": 5,)", "")),
        "t.json: essay 3: \"total\" is missing or not a whole number");
    EXPECT_EQ(loadError(replaced(valid, R"("total": 5,)", R"("total": "5",)")),
        "t.json: essay 3: \"total\" is missing or not a whole number");
}

TEST(LoaderTest, aPictureIsRefusedForWhatItReachesOutsideForOrCannotBeDrawn)
{
    const std::string valid = validBank();
    // The refusals below open with these words, so the table holds what follows them. An empty
    // message stands for a picture that loads.
    const std::string prefix = "t.json: question 1: the picture \"pictures/t-01.svg\" ";
    struct Case {
        std::string svg;
        std::string message; // after the prefix naming file, item and picture
    };
    const Case cases[] = {
        { R"svg(<?xml version="1.0"?><!-- a comment --><svg xmlns="http://www.w3.org/2000/svg" viewBox="0,0 4.5 4">)svg"
          R"svg(<defs><linearGradient id="g"><stop offset="0"/></linearGradient></defs>)svg"
          R"svg(<rect fill="url(#g)" width="4" height="4"/><text x="1">a &amp; b &gt; c</text></svg>)svg",
            "" },
        { R"svg(<svg><image xlink:href="/etc/passwd" width="9" height="9"/></svg>)svg",
            "uses <image>, which is not among the SVG elements the app draws" },
        { R"svg(<svg><svg:script>alert(1)</svg:script></svg>)svg",
            "uses <svg:script>, which is not among the SVG elements the app draws" },
        { "<svg><style>rect { fill: url(/x) }</style></svg>",
            "uses <style>, which is not among the SVG elements the app draws" },
        { "<svg><foreignObject/></svg>",
            "uses <foreignObject>, which is not among the SVG elements the app draws" },
        { R"svg(<svg><filter id="f"/></svg>)svg",
            "uses <filter>, which is not among the SVG elements the app draws" },
        { R"svg(<svg><linearGradient id="g" xlink:href="#h"/></svg>)svg",
            "refers to something outside it with xlink:href on <linearGradient>; a picture must "
            "hold all it draws" },
        { R"svg(<svg><g HREF='file:///etc/passwd'/></svg>)svg",
            "refers to something outside it with HREF on <g>; a picture must hold all it draws" },
        { R"svg(<svg><rect fill="url(/etc/passwd)"/></svg>)svg",
            "refers to something outside it with url(…) in fill on <rect>; only url(#id) is "
            "allowed" },
        { R"svg(<svg><rect style="fill: &#x75;rl( 'file:///x')"/></svg>)svg",
            "refers to something outside it with url(…) in style on <rect>; only url(#id) is "
            "allowed" },
        { R"svg(<!DOCTYPE svg [<!ENTITY x SYSTEM "file:///etc/passwd">]><svg>&x;</svg>)svg",
            "has a declaration (<!DOCTYPE, <!ENTITY, <![CDATA[), which the app does not read" },
        { R"svg(<?xml-stylesheet href="a.css"?><svg/>)svg",
            "has a processing instruction other than <?xml …?>" },
        { R"svg(<svg><rect fill="&bogus;"/></svg>)svg",
            "has a value the app cannot read in fill on <rect>" },
        { R"svg(<svg><rect fill=red/></svg>)svg", "is not well-formed in <rect>" },
        { "<html/>", "is not an SVG picture" },
        { "just text", "is not an SVG picture" },
        { R"svg(<svg onload="alert(document.domain)" viewBox="0 0 4 4"/>)svg",
            "would run script with onload on <svg>; a picture may hold no event attribute" },
        { R"svg(<svg viewBox="0 0 4 4"><rect onclick="alert(1)" width="4" height="4"/></svg>)svg",
            "would run script with onclick on <rect>; a picture may hold no event attribute" },
        { R"svg(<svg viewBox="0 0 4 4"><g><rect onmouseover="x()"/></g></svg>)svg",
            "would run script with onmouseover on <rect>; a picture may hold no event attribute" },
        { R"svg(<svg viewBox="0 0 4 4"><rect class="a" width="4"/></svg>)svg",
            "uses the attribute class on <rect>, which is not among the SVG attributes the app "
            "draws" },
        { R"svg(<svg viewBox="0 0 4 4"><rect style="fill:red; behavior: x" width="4"/></svg>)svg",
            "uses the property behavior in style on <rect>, which is not among the SVG "
            "attributes the app draws" },
        { R"svg(<svg viewBox="0 0 4 4"><rect style="@import 'x.css'" width="4"/></svg>)svg",
            "has a value the app cannot read in style on <rect>" },
        { R"svg(<svg viewBox="0 0 4 4"><text>&bogus;</text></svg>)svg",
            "has a text the app cannot read in <text>" },
        { R"svg(<svg width="1000000000" height="1000000000"><rect width="9" height="9"/></svg>)svg",
            "is drawn 1000000000 by 1000000000; a picture may be at most 2000 by 2000" },
        { R"svg(<svg viewBox="0 0 1e9 10"><rect width="9" height="9"/></svg>)svg",
            "is drawn 1e9 by 10; a picture may be at most 2000 by 2000" },
        { R"svg(<svg viewBox="0 0 480 320" width="100%" height="100%"/>)svg",
            "has a size the app cannot read in width on <svg>" },
        { R"svg(<svg viewBox="0 0 480"/>)svg",
            "has a size the app cannot read in viewBox on <svg>" },
        { R"svg(<svg viewBox="-1e300 0 480 320"/>)svg",
            "has a size the app cannot read in viewBox on <svg>" },
        { R"svg(<svg><rect width="9" height="9"/></svg>)svg", "has no size; give it a viewBox" },
        { R"svg(<svg viewBox="0 0 4 4"><svg width="1e9" height="1e9"/></svg>)svg",
            "uses <svg> inside itself; only the outermost element is an <svg>" },
        { R"svg(<svg viewBox="0 0 4 4">)svg" + nested("<g>", 33) + "</svg>",
            "nests its elements more than 32 deep" },
        { R"svg(<svg viewBox="0 0 4 4">)svg" + nested("<g>", 100000) + "</svg>",
            "is 700033 bytes long; a picture may be at most 262144 bytes" },
        { R"svg(<svg viewBox="0 0 4 4">)svg" + repeated("<rect/>", 5000) + "</svg>",
            "has more than 5000 elements" },
        { R"svg(<svg viewBox="0 0 4 4"><text>)svg" + repeated("a", 262144) + "</text></svg>",
            "is 262186 bytes long; a picture may be at most 262144 bytes" },
        { R"svg(<svg viewBox="0 0 4 4"><g></svg>)svg", "is not well-formed: </svg> closes <g>" },
        { R"svg(<svg viewBox="0 0 4 4"><g>)svg", "is not well-formed: <g> is not closed" },
        { R"svg(<svg viewBox="0 0 4 4"/><rect/>)svg",
            "is not well-formed: there is more after the picture's end" },
    };
    // The sizes above add up as follows: 100000 nested <g> are 700004 bytes and the <svg> tags
    // around them 23 + 6, together 700033. That picture is also far too deep, yet its length is
    // told, so length is checked first. 5000 <rect/> and the <svg> make 5001 elements in just
    // 35029 bytes. The long <text> is 262144 letters and 42 bytes of tags, 262186.
    for (const Case& c : cases) {
        // Cut to 80 characters because two of the pictures are over 260000 bytes long and would
        // bury the message.
        SCOPED_TRACE(c.svg.substr(0, 80));
        // An accepted picture has no message to put behind the prefix, so the empty text is turned
        // into what loadError() returns on success.
        EXPECT_EQ(
            loadError(valid, kRules, c.svg), c.message.empty() ? "no error" : prefix + c.message);
    }
}

TEST(LoaderTest, aPictureSizeIsReadInEveryFormSvgWritesANumberAndNoOther)
{
    const std::string valid = validBank();
    const std::string prefix = "t.json: question 1: the picture \"pictures/t-01.svg\" ";
    const std::string limit = "; a picture may be at most 2000 by 2000";
    // Names the attribute but not which of its four numbers, x, y, width or height, could not be
    // read.
    const std::string unreadable = "has a size the app cannot read in viewBox on <svg>";
    struct Case {
        std::string viewBox;
        std::string message; // after the prefix naming file, item and picture
    };
    // The first three load: digits may be missing on either side of the point, and 2e3 and
    // 20000e-1 are both 2000, exactly the limit. The next three are just over it, 20000.1e-1 being
    // 2000.01, and the message repeats the number as the file writes it. The rest cannot be read;
    // among them 0x10 and inf are forms that strtod would take. A negative x is fine, as -.5
    // shows, but a negative width is not.
    const Case cases[] = {
        { "0 0 .5 4.", "" },
        { "-.5 +1 2e3 20000e-1", "" },
        { "1E2 -1e-2 1999.999 4", "" },
        { "0 0 2000.001 4", "is drawn 2000.001 by 4" + limit },
        { "0 0 20000.1e-1 4", "is drawn 20000.1e-1 by 4" + limit },
        { "0 0 4 2.0000001E+3", "is drawn 4 by 2.0000001E+3" + limit },
        { "0 0 4 1e", unreadable },
        { "0 0 4 .", unreadable },
        { "0 0 4 -", unreadable },
        { "0 0 4 4.5.5", unreadable },
        { "0 0 4 0x10", unreadable },
        { "0 0 4 1e999", unreadable },
        { "0 0 4 inf", unreadable },
        { "0 0 -4 4", unreadable },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.viewBox);
        // An empty <svg> will do, as kPicture shows that one loads; the viewBox is then the one
        // thing that can go wrong.
        EXPECT_EQ(loadError(valid, kRules, "<svg viewBox=\"" + c.viewBox + "\"/>"),
            c.message.empty() ? "no error" : prefix + c.message);
    }
}

TEST(LoaderTest, aPictureUnderArtIsCheckedAsOneUnderPictures)
{
    // Moves the reference in the bank to art/; the call below supplies the picture under the same
    // path. The cases take one fault each of size, form, script and length and expect the same
    // words as under pictures/.
    const std::string json = replaced(validBank(), "pictures/t-01.svg", "art/t-01.svg");
    const std::string prefix = "t.json: question 1: the picture \"art/t-01.svg\" ";
    struct Case {
        std::string svg;
        std::string message; // after the prefix naming file, item and picture
    };
    const Case cases[] = {
        { std::string(kPicture), "" },
        { "<svg/>", "has no size; give it a viewBox" },
        { R"svg(<svg viewBox="0 0 4 4"><g>)svg", "is not well-formed: <g> is not closed" },
        { R"svg(<svg onload="alert(1)" viewBox="0 0 4 4"/>)svg",
            "would run script with onload on <svg>; a picture may hold no event attribute" },
        { R"svg(<svg viewBox="0 0 4 4">)svg" + nested("<g>", 100000) + "</svg>",
            "is 700033 bytes long; a picture may be at most 262144 bytes" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.svg.substr(0, 80));
        EXPECT_EQ(loadError(json, kRules, c.svg, "art/t-01.svg"),
            c.message.empty() ? "no error" : prefix + c.message);
    }
}

TEST(LoaderTest, everyTopicIsFoundByItsIdAndNoIdIsUsedTwice)
{
    for (const content::TopicInfo& info : content::topics()) {
        // Catches a shared id as well: a lookup gives one topic for an id, so of two topics with
        // the same id one would fail this comparison.
        EXPECT_EQ(content::topicById(info.id), info.topic) << info.id;
        EXPECT_EQ(content::topicInfo(info.topic).id, info.id);
        EXPECT_FALSE(info.displayName.empty()) << info.id;
    }
}

TEST(LoaderTest, wrongCountsAndAMissingFileAreNamed)
{
    const std::string valid = validBank();
    // Here the rules change and the file stays good. With three questions the essay would be
    // number 4, which is why the last list says 4.
    EXPECT_EQ(loadError(valid, { { "t", 3, 1, { 2 }, { 4 } } }),
        "t.json: has 2 questions, package t has 3");
    // The questions match this time, so the comparison gets as far as the essays.
    EXPECT_EQ(
        loadError(valid, { { "t", 2, 0, { 2 }, {} } }), "t.json: has 1 essays, package t has 0");
    // loadError() still supplies t.json, so there is nothing under the name looked for, the
    // package's suffix with ".json" behind it.
    EXPECT_EQ(
        loadError(valid, { { "u", 2, 1, {}, {} } }), "u.json: the file is missing from content/");
}

TEST(LoaderTest, theBankCompiledIntoTheAppKeepsEveryRule)
{
    // Caught so that the failure carries the loader's message, which names the file, the item and
    // the fault to mend.
    try {
        const content::Bank bank = app::loadEmbeddedBank();
        EXPECT_EQ(bank.packages.size(), 4u);
    } catch (const BankError& error) {
        FAIL() << error.what();
    }
}

} // namespace

TEST(BankSourceTest, readsEachPackageWhenFirstAskedForAndOnlyOnce)
{
    // A separate whole read to compare with. It does not touch `source`, whose packages still
    // count as unread below.
    const content::Bank bank = app::loadEmbeddedBank();
    const content::BankSource source = app::embeddedBankSource();
    EXPECT_FALSE(source.isRead("geo13"));
    // The reference is compared by address on the next line: had the second call read the package
    // anew into another object, the two would differ.
    const content::PackageItems& geo13 = source.items("geo13");
    EXPECT_EQ(&source.items("geo13"), &geo13); // read once, kept
    EXPECT_TRUE(source.isRead("geo13"));
    // Asking for one package must leave the others unread.
    EXPECT_FALSE(source.isRead("geo"));
    EXPECT_EQ(geo13.questions.size(), bank.find("geo13")->questions.size());
    int read = 0;
    // A call reads one more package and gives false when none is left. Of the four, geo13 is read
    // already, so three calls count.
    while (source.readNext())
        ++read;
    EXPECT_EQ(read, 3); // the three packages not asked for yet
    for (const content::PackageItems& items : bank.packages) {
        // Looked up by suffix, so the order in which the source read the packages does not matter.
        const content::PackageItems& lazily = source.items(items.suffix);
        ASSERT_EQ(lazily.questions.size(), items.questions.size()) << items.suffix;
        for (std::size_t i = 0; i < items.questions.size(); ++i)
            EXPECT_EQ(lazily.questions[i].text, items.questions[i].text) << items.suffix << i;
    }
}

TEST(BankSourceTest, aBrokenPackageIsToldWhenItIsRead)
{
    const std::vector<content::File> files { { "a.json", R"({"questions": [], "essays": []})" } };
    // The constructor takes both packages without complaint, though a's file has no questions
    // where its rules want two and b has no file at all. The errors come from items(), when the
    // package is used.
    const content::BankSource source(files, { { "a", 2, 0, {}, {} }, { "b", 1, 0, {}, {} } });
    EXPECT_THROW(source.items("a"), BankError);
    EXPECT_THROW(source.items("b"), BankError); // missing file
    EXPECT_THROW(source.items("c"), BankError); // no such package
}

namespace {

// Every field of a package's items as one text, to compare two reads of it whole.
std::string everyField(const content::PackageItems& items)
{
    // A pane becomes its height, with "!" behind it if the scrollbar is always on, or "-" if there
    // is none: question 2's pane in validBank() gives "60!", the essay's "70".
    const auto pane = [](const std::optional<content::PaneLayout>& layout) {
        return layout
            ? std::to_string(layout->heightPercent) + (layout->scrollbarAlwaysOn ? "!" : "")
            : std::string("-");
    };
    // Items start on a new line and fields are parted by '|', so a failed comparison shows where
    // two reads differ. A field added to the items has to be added here too, or reads that differ
    // in it would still compare equal.
    std::string text = items.suffix;
    for (const content::Question& q : items.questions) {
        text += "\nQ" + std::to_string(q.number) + '|' + q.text + '|' + q.picture + '|'
            + std::to_string(q.key) + '|' + q.solution + '|'
            + std::to_string(static_cast<int>(q.topic)) + '|' + pane(q.questionPane) + '|'
            + pane(q.reviewPane);
        for (const std::string& option : q.options)
            text += '|' + option;
    }
    for (const content::Essay& e : items.essays) {
        text += "\nE" + std::to_string(e.number) + '|' + e.question + '|' + e.answer + '|'
            + std::to_string(e.totalMarks) + '|' + std::to_string(static_cast<int>(e.topic)) + '|'
            + pane(e.reviewPane);
        // Points and marks are separate lists in step. The loop goes by the points and relies on
        // there being a mark for each.
        for (std::size_t k = 0; k < e.points.size(); ++k)
            text += '|' + e.points[k] + ':' + std::to_string(e.marks[k]);
    }
    return text;
}

} // namespace

TEST(LoaderTest, anItemReadsTheSameWhateverItsSpacingOrTheBracketsInItsTexts)
{
    const std::string valid = validBank();
    const File files[] = { { "t.json", valid }, { "pictures/t-01.svg", kPicture } };
    // No spacing between tokens, and question 1's number last, right before its closing brace.
    std::string packed;
    // Leaves out newlines, and a space that follows a comma, a colon, an opening bracket or
    // another space. The texts keep their spaces, as none of them follows such a character.
    // packed.back() needs a character to look at, and has one because the file opens with '{',
    // which is kept before the first space is met.
    for (const char c : valid) {
        if (c != '\n'
            && !(c == ' '
                && std::string_view(",:[{\n ").find(packed.back()) != std::string_view::npos))
            packed += c;
    }
    // From here the patterns are in packed form, with no space after the colon. Taking the number
    // away first and adding it after the topic moves it from the front of the item to its end.
    packed = replaced(packed, R"("number":1,)", "");
    packed = replaced(packed, R"("topic":"peta"})", R"("topic":"peta","number":1})");
    const File packedFiles[] = { { "t.json", packed }, { "pictures/t-01.svg", kPicture } };
    // loadPackage() reads the single package its rules name. The texts include the item's number,
    // so question 1 must still be known as 1 after the move.
    EXPECT_EQ(everyField(content::loadPackage(packedFiles, kRules[0])),
        everyField(content::loadPackage(files, kRules[0])));

    // The brackets would mislead a reader that looked for an item's end by counting them inside
    // quotes as well, and the escaped quote one that took it for the end of the text.
    const std::string bracketed = replaced(valid, "Karena e.", R"(}]{[\"} Karena e.)");
    const File bracketedFiles[] = { { "t.json", bracketed }, { "pictures/t-01.svg", kPicture } };
    // The file writes the quote as \" but the loaded text holds it bare, so the expected text is
    // the plain read with the unescaped form put in.
    EXPECT_EQ(everyField(content::loadPackage(bracketedFiles, kRules[0])),
        replaced(everyField(content::loadPackage(files, kRules[0])), "Karena e.",
            R"(}]{["} Karena e.)"));
}

TEST(BankSourceTest, aPackageReadInStepsIsTheOneReadAtOnce)
{
    const content::Bank bank = app::loadEmbeddedBank();
    const content::BankSource source = app::embeddedBankSource();
    for (const content::PackageItems& whole : bank.packages) {
        // Starts at 1 for the call that returns true and ends the loop, which the body does not
        // count.
        int steps = 1;
        while (!source.readStep(whole.suffix))
            ++steps;
        EXPECT_GT(steps, 2) << whole.suffix << ": a read the page can spread over several turns";
        EXPECT_TRUE(source.isRead(whole.suffix));
        EXPECT_TRUE(source.readStep(whole.suffix)); // read already
        EXPECT_EQ(everyField(source.items(whole.suffix)), everyField(whole));
    }
    // A read begun in steps is finished by the first use of the package.
    const content::BankSource other = app::embeddedBankSource();
    const content::PackageItems& whole = bank.packages.front();
    // One step leaves the package unfinished and so still unread. The single call of items() below
    // has to do the rest and give what a whole read gives.
    EXPECT_FALSE(other.readStep(whole.suffix));
    EXPECT_FALSE(other.isRead(whole.suffix));
    EXPECT_EQ(everyField(other.items(whole.suffix)), everyField(whole));
}

TEST(BankSourceTest, aFaultFoundInALaterStepIsTheOneAWholeReadFinds)
{
    // Twenty questions, the seventeenth without its solution: far past the first steps.
    std::string json = R"({"questions": [)";
    // Puts a comma before each question but the first and leaves the solution out of number 17.
    // The numbers 1 to 20 fit the count in the rules, so no question is refused for its number
    // before that.
    for (int number = 1; number <= 20; ++number) {
        json += std::string(number > 1 ? "," : "") + R"({"number": )" + std::to_string(number)
            + R"(, "text": "Soal", "options": ["a", "b", "c", "d", "e"], "key": "a", )"
            + (number == 17 ? "" : R"("solution": "Karena a.", )") + R"("topic": "peta"})";
    }
    json += "]}";
    const std::vector<content::File> files { { "p.json", json } };
    const PackageRules rules { "p", 20, 0, {}, {} };
    const std::string expected = "p.json: question 17: \"solution\" is missing or not a text";
    try {
        content::loadPackage(files, rules);
        // ADD_FAILURE notes the failure without leaving the test, so the read in steps is still
        // tried.
        ADD_FAILURE() << "a whole read took the broken question";
    } catch (const BankError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    const content::BankSource source(files, { rules });
    EXPECT_FALSE(source.readStep("p")); // the encoding
    EXPECT_FALSE(source.readStep("p")); // the parse
    EXPECT_FALSE(source.readStep("p")); // the first questions
    try {
        // Steps on until one throws. The three steps above went through, so the error has to come
        // out of a later call, with the same words as the whole read.
        while (!source.readStep("p")) { }
        ADD_FAILURE() << "a read in steps took the broken question";
    } catch (const BankError& error) {
        EXPECT_EQ(error.what(), expected);
    }
    // The broken read is not taken up where it stopped: the next use reads the file again.
    EXPECT_FALSE(source.isRead("p"));
    try {
        source.items("p");
        ADD_FAILURE() << "a second read took the broken question";
    } catch (const BankError& error) {
        EXPECT_EQ(error.what(), expected);
    }
}

TEST(BankSourceTest, aPackageLeftOutOfTheFilesIsReadFromTheBytesReceivedForIt)
{
    // The second package has the same shape under another suffix, so validBank() fits either of
    // them.
    const std::vector<PackageRules> rules { kRules[0], { "u", 2, 1, { 2 }, { 3 } } };
    const File pictures[] = { { "pictures/t-01.svg", kPicture } };
    // The files hold a picture but no bank, so the packages' own files have to come through
    // receive().
    const content::BankSource source(pictures, rules);
    EXPECT_TRUE(source.awaitsFile("t"));
    EXPECT_THROW(source.items("t"), BankError);
    // Bytes for a suffix that no rule names are refused on arrival, not when the package is read.
    EXPECT_THROW(source.receive("v", validBank()), BankError);

    const std::string valid = validBank();
    const File whole[] = { { "t.json", valid }, pictures[0] };
    // Receiving ends the wait at once, before anything is read; the check after the steps shows
    // that a finished read does not bring it back.
    source.receive("t", validBank());
    EXPECT_FALSE(source.awaitsFile("t"));
    while (!source.readStep("t")) { }
    EXPECT_FALSE(source.awaitsFile("t"));
    EXPECT_EQ(everyField(source.items("t")), everyField(content::loadPackage(whole, kRules[0])));

    // A broken file received fails as the same file among the files does, every time it is
    // asked for, and is not asked for again.
    const std::string broken = replaced(validBank(), R"("key": "e")", R"("key": "z")");
    // The broken file is taken without an error. Its fault comes out when the package is asked
    // for, as with a file given at the start.
    source.receive("u", broken);
    for (int ask = 0; ask < 2; ++ask) {
        try {
            source.items("u");
            ADD_FAILURE() << "the broken file was taken";
        } catch (const BankError& error) {
            // Made a std::string so that the words are compared; given two C strings, EXPECT_EQ
            // would compare their addresses.
            EXPECT_EQ(std::string(error.what()),
                "u.json: question 2: the key must be one of a, b, c, d, e");
        }
        EXPECT_FALSE(source.awaitsFile("u"));
    }
}

TEST(BankSourceTest, aPackageLetGoIsReadAgainWhenNextAskedForAndOnlyItsFileAwaited)
{
    const std::vector<PackageRules> rules { kRules[0], { "u", 2, 1, { 2 }, { 3 } } };
    const File pictures[] = { { "pictures/t-01.svg", kPicture } };
    const content::BankSource source(pictures, rules);
    source.receive("t", validBank());
    source.receive("u", validBank());
    // Held as text because items() gives a reference into the source, and keepOnly() below lets
    // that package go.
    const std::string before = everyField(source.items("t"));
    // The address is compared after keepOnly(): a package that is kept must stay where it is, so
    // that references to it still hold.
    const content::PackageItems* kept = &source.items("u");
    const std::string_view keep[] = { "u" };
    source.keepOnly(keep);
    EXPECT_FALSE(source.isRead("t"));
    EXPECT_TRUE(source.awaitsFile("t")); // its file was let go once read
    EXPECT_EQ(&source.items("u"), kept);
    // A package let go can be received again under the same suffix, and the second read has to
    // match the first field by field.
    source.receive("t", validBank());
    EXPECT_EQ(everyField(source.items("t")), before);
}
