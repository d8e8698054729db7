/*
 * Holds the texts of the question bank to the house style. Each rule is a function that takes a
 * text and gives the first fault it finds, or nothing. A table of small samples shows that the
 * rules tell good from bad; then the bank's own texts go through them, and expectClean turns a
 * fault into a test failure that names the place. Most rules read the output of plainText, so that
 * tags do not stand between words, while threeDots and the check for ordered lists read the HTML
 * itself. The rules share no changing state: their static patterns are built once, as they run on
 * text after text.
 */
#include "bank_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <regex>
#include <sstream>
#include <vector>

namespace {

using testing_support::BankText;
using testing_support::forEachText;
using testing_support::plainText;
using testing_support::trimmed;

// Each rule returns the fault it finds in a text, or nothing.
using Fault = std::optional<std::string>;

// The parts are copies, so callers may pass a temporary text or pattern and keep the result. A
// separator at the start gives an empty first part, and a text without a separator comes back
// whole as the one part.
std::vector<std::string> split(const std::string& text, const std::regex& separator)
{
    std::vector<std::string> parts;
    // Index -1 asks the iterator for the stretches between matches instead of the matches: "peta,
    // tabel, grafik dan uraian" cut at ", " gives "peta", "tabel" and "grafik dan uraian".
    std::copy(std::sregex_token_iterator(text.begin(), text.end(), separator, -1),
        std::sregex_token_iterator(), std::back_inserter(parts));
    return parts;
}

std::vector<std::string> words(const std::string& text)
{
    std::istringstream stream(text);
    std::vector<std::string> found;
    for (std::string word; stream >> word;)
        found.push_back(word);
    return found;
}

// Works byte by byte, which serves the ASCII letters that the rules compare. The parameter is
// unsigned char because std::tolower is undefined for a negative char, which a byte of "…" can be.
std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Fault threeDots(std::string_view html)
{
    if (html.find("...") != std::string_view::npos)
        return "has \"...\": write \"…\" (U+2026)";
    return std::nullopt;
}

// An incomplete stem ends with "…." and a question with "?"; an essay question may end with "!".
Fault stemEnding(std::string_view html, bool essay)
{
    // A closing paragraph tag becomes a line break in the plain text, so without the trim no stem
    // inside a paragraph would end with its own punctuation.
    const std::string plain = trimmed(plainText(html));
    if (plain.ends_with("….") || plain.ends_with("?") || (essay && plain.ends_with("!")))
        return std::nullopt;
    // Quotes at most the last 8 bytes, and the minimum keeps the subtraction below from wrapping
    // on a shorter stem. "Nilai Q adalah …" is quoted as "alah …", since the ellipsis takes three
    // bytes. An empty stem is a fault too, with an empty quote.
    const std::size_t tail = std::min<std::size_t>(plain.size(), 8);
    return "ends with \"" + plain.substr(plain.size() - tail) + "\", not with \"….\" or \"?\""
        + (essay ? " or \"!\"" : "");
}

// Statements are written "(1) …", one to a line, and options cite them as "(1) dan (3)".
Fault statementNumbering(std::string_view html, std::span<const std::string> options, bool essay)
{
    // An essay may list its parts in <ol>; a question's statements are cited by number.
    if (!essay && html.find("<ol>") != std::string_view::npos)
        return "numbers statements with <ol> (shown \"1.\"): write \"(1) …\" on their own lines";
    // Finds "1. " or "1) " at a line's start. The blank after the mark is required, so a line that
    // opens with a number such as "1.5" is not taken for a statement.
    static const std::regex numberedDot(R"(^\s*\d+[.)]\s)");
    static const std::regex marked(R"(^\s*\(\d+\))");
    // A second statement mark followed by a statement, not a citation "(1) dan (3)".
    static const std::regex secondMark(R"(\(\d+\)\s+(?!dan |atau )[^\s,)])");
    bool statements = false;
    // Block tags have become line breaks, so two statements in paragraphs of their own arrive here
    // as separate lines.
    for (const std::string& line : split(plainText(html), std::regex("\n"))) {
        if (std::regex_search(line, numberedDot))
            return "numbers a statement \"" + line.substr(0, line.find(' ')) + "\": write \"(1)\"";
        if (std::regex_search(line, marked)) {
            statements = true;
            // The search starts behind the line's first ")", so that its own mark is not counted
            // as the second one. In "(1) hujan deras (2) lereng curam" it reads " hujan deras (2)
            // lereng curam" and stops at "(2) l".
            if (std::regex_search(line.substr(line.find(')') + 1), secondMark))
                return "puts two numbered statements on one line: \"" + line.substr(0, 40) + "\"";
        }
    }
    // Matches a whole option made of bare numbers: "1 dan 4", "1, 3, dan 5" or "1, 3". A single
    // number is not matched, as it may be a plain answer, nor is "1,5", because the list needs a
    // blank after its comma.
    static const std::regex bareCitation(R"(^\d+(, \d+)*,? (dan|atau) \d+$|^\d+(, \d+)+$)");
    // Options are judged only when the text has marked statements: "1 dan 4" is right where the
    // numbers belong to a picture. An essay passes no options, so the loop does not run.
    for (std::size_t k = 0; statements && k < options.size(); ++k) {
        const std::string option = trimmed(plainText(options[k]));
        if (std::regex_match(option, bareCitation))
            return std::string("option ") + char('A' + k) + " cites statements as \"" + option
                + "\": write \"(1), (3)\"";
    }
    return std::nullopt;
}

// A heuristic for the missing serial comma: in one clause, ", B dan C" where B is one or
// two words (or up to three after another short list item) and C at most three words to
// the clause's end, and B does not open a subordinate clause ("karena", "misalnya"…).
// "A, B, dan C" passes; so does "Akibatnya, debit puncak naik dan hilir sering banjir".
Fault serialComma(std::string_view html)
{
    // These are compared with the first word of B in lower case, so entries must be lower case as
    // well. The array's size is written out and has to grow with the list.
    static const std::array<std::string_view, 36> connectors { "karena", "sehingga", "misalnya",
        "seperti", "yaitu", "yakni", "bukan", "tetapi", "sedangkan", "serta", "tanpa", "bahkan",
        "lalu", "kemudian", "termasuk", "terutama", "antara", "baik", "hanya", "jika", "bila",
        "agar", "supaya", "yang", "dengan", "untuk", "maka", "atau", "dan", "namun", "padahal",
        "meskipun", "walaupun", "contohnya", "khususnya", "apalagi" };
    // A period ends a clause only before a blank or the end, which keeps "5.000" in one piece. The
    // last two alternatives are the UTF-8 bytes of the en dash and the em dash.
    static const std::regex clauseEnd(R"(\n|[.;:?!](\s|$)|[;:?!]|\xE2\x80\x93|\xE2\x80\x94)");
    static const std::regex parenthesis(R"(\(([^()]*)\))");
    // The first group is lazy, so the part is cut at its first "dan" or "atau": group 1 is B,
    // group 2 the conjunction and group 3 is C.
    static const std::regex conjunction(R"(^(.+?) (dan|atau) (.+)$)");
    // A parenthesis is a clause of its own, and the sentence is read without it.
    const std::string plain = plainText(html);
    // With its parenthesis taken out, "laut dalam (palung, lubuk, dan basin) dan laut dangkal" has
    // no comma left and passes.
    std::vector<std::string> clauses = split(std::regex_replace(plain, parenthesis, ""), clauseEnd);
    // The iterator's matches point into the plain text, so that has to be a named string that
    // outlives the loop. From "(drainase, kolam retensi atau biopori)" the inner text is added as
    // a clause, and its missing comma is found there.
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), parenthesis);
         it != std::sregex_iterator(); ++it)
        clauses.push_back((*it)[1]);
    for (const std::string& clause : clauses) {
        // The blank in the separator keeps decimal commas whole, as in "33,3%".
        const std::vector<std::string> parts = split(clause, std::regex(", "));
        // "A" holding a conjunction itself is a clause, not the first item of a list.
        if (parts.size() < 2 || std::regex_search(parts.front(), std::regex(" (dan|atau) ")))
            continue;
        std::smatch match;
        // Only the last part can lack the comma. In "peta, tabel, grafik, dan uraian" that part is
        // "dan uraian", which has nothing before its conjunction, so it does not match and the
        // clause passes.
        if (!std::regex_match(parts.back(), match, conjunction))
            continue;
        const std::vector<std::string> before = words(match[1]);
        const std::vector<std::string> after = words(match[3]);
        // A long C is a clause and not a list item: "hilir lebih sering banjir" has four words and
        // is skipped, while "Nusa Tenggara Timur" has three and is still judged. The empty checks
        // come first because front() needs a word.
        if (before.empty() || after.empty() || after.size() > 3
            || std::find(connectors.begin(), connectors.end(), lower(before.front()))
                != connectors.end())
            continue;
        // The parts between the first and the last. There are at least two parts here, so the
        // length cannot wrap; with exactly two the span is empty.
        const auto middles = std::span(parts).subspan(1, parts.size() - 2);
        // A middle part that opens with a conjunction has already closed the list with its comma,
        // so what follows it is no item of that list.
        if (std::any_of(middles.begin(), middles.end(), [](const std::string& part) {
                return part.starts_with("dan ") || part.starts_with("atau ");
            }))
            continue;
        // The check for an empty span is needed because std::all_of is true of no items, which
        // would let a clause with a single comma count as a list.
        const bool shortList = !middles.empty()
            && std::all_of(middles.begin(), middles.end(),
                [](const std::string& part) { return words(part).size() <= 4; });
        // Three words in B count only after another short item: "peta, tabel, grafik batang ganda
        // dan uraian" is a fault, but "Karena itu, jawabannya bukan A dan B" has no middle part
        // and passes.
        if (before.size() <= 2 || (shortList && before.size() <= 3))
            return "lacks the comma before \"" + match[2].str() + "\" in \"…"
                + parts[parts.size() - 2] + ", " + parts.back() + "\"";
    }
    return std::nullopt;
}

Fault currencySpacing(std::string_view html)
{
    // At least one space or U+00A0 must stand between symbol and digit for a match, with an
    // optional point before it: "US$ 42.000" and "Rp. 5.000,00" match, "Rp5.000,00" does not.
    static const std::regex spaced(R"((US ?\$|Rp)\.?( |\xC2\xA0)+[0-9])");
    std::smatch match;
    // Kept in a variable because the match points into it and is read for the message. The
    // decoding also turns a non-breaking space entity into the two bytes that the pattern looks
    // for.
    const std::string plain = plainText(html);
    if (std::regex_search(plain, match, spaced))
        return "writes \"" + match.str()
            + "\": no space or point between the symbol and the number";
    return std::nullopt;
}

// Spellings outside KBBI or the bank's one term per concept, with the house form.
Fault houseSpelling(std::string_view html)
{
    // Searched as parts of words in lower-case text, so the left forms must be lower case.
    // "hembus" thus catches "Hembusan" and leaves "embusan" alone. A form wrong only in one phrase
    // is listed with that phrase: "konstruktif" is right for a plate boundary.
    constexpr std::pair<std::string_view, std::string_view> wrongToRight[] {
        { "hembus", "embus" },
        { "aritmatik", "aritmetik" },
        { "piramida konstruktif", "piramida konstriktif" },
        { "sex ratio", "rasio jenis kelamin" },
        { "analisa", "analisis" },
        { "resiko", "risiko" },
        { "frekwensi", "frekuensi" },
        { "kwantitatif", "kuantitatif" },
        { "sistim", "sistem" },
        { "extensifikasi", "ekstensifikasi" },
    };
    const std::string plain = lower(plainText(html));
    for (const auto& [wrong, right] : wrongToRight) {
        if (plain.find(wrong) != std::string::npos)
            return "writes \"" + std::string(wrong) + "\": the house form is \""
                + std::string(right) + "\"";
    }
    // Forms that drifted where only the word's edge or its capital tells them apart.
    struct Drift {
        std::regex wrong;
        std::string_view right;
    };
    // Patterns without icase depend on the capital: "rumah Honai" is a fault and "rumah honai" is
    // not. The word edges around "buffer" let "buffering" pass.
    static const Drift drifts[] {
        { std::regex(R"(likuifaksi)", std::regex::icase), "likuefaksi" },
        { std::regex(R"(\bbuffer\b)", std::regex::icase), "buffering" },
        { std::regex(R"(rumah Honai)"), "rumah honai" },
        { std::regex(R"(Ekonomi Eksklusif)"), "zona ekonomi eksklusif" },
        { std::regex(R"(\b[Ss]inar Matahari|\b[Pp]anas Matahari)"),
            "sinar matahari, panas matahari" },
    };
    // Read again with its capitals, which the lower-case copy above has lost.
    const std::string text = plainText(html);
    std::smatch match;
    for (const Drift& drift : drifts) {
        if (std::regex_search(text, match, drift.wrong))
            return "writes \"" + match.str() + "\": the house form is \"" + std::string(drift.right)
                + "\"";
    }
    return std::nullopt;
}

// The failure is not fatal, so one run lists the faulty texts of the whole bank. As a rule stops
// at its first fault, a corrected text can show another one on the next run.
void expectClean(const std::string& where, const Fault& fault)
{
    if (fault)
        ADD_FAILURE() << where << ": " << *fault;
}

// Guards the rules themselves: a pattern that matched nothing would let the whole bank pass
// unnoticed. A changed rule needs a faulty and a correct sample here.
TEST(BankStyleTest, eachRuleTellsAFaultFromItsHouseForm)
{
    struct Case {
        const char* rule;
        Fault (*check)(std::string_view);
        std::string_view html;
        bool faulty;
    };
    // Fixes the essay flag so that the rule fits the table's one-argument function pointer; a
    // lambda converts to such a pointer only while it captures nothing.
    constexpr auto stem = [](std::string_view html) { return stemEnding(html, false); };
    constexpr auto essay = [](std::string_view html) { return stemEnding(html, true); };
    const Case cases[] {
        { "dots", threeDots, "<p>Nilai Q adalah ...</p>", true },
        { "dots", threeDots, "<p>Nilai Q adalah ….</p>", false },
        { "stem", stem, "<p>Perhatikan tabel berikut.</p><p>Nilai Q adalah ….</p>", false },
        { "stem", stem, "<p>Berapakah nilai Q?</p>", false },
        { "stem", stem, "<p>Nilai Q adalah …</p>", true },
        { "stem", stem, "<p>Nilai Q adalah</p>", true },
        { "stem", essay, "<p>Jelaskan tiga upaya mitigasi banjir!</p>", false },
        { "stem", stem, "<p>Jelaskan tiga upaya mitigasi banjir!</p>", true },
        { "comma", serialComma, "<p>peta, tabel, grafik dan uraian</p>", true },
        { "comma", serialComma, "<p>peta, tabel, grafik, dan uraian</p>", false },
        { "comma", serialComma, "<p>di Grobogan, Ngawi dan Nusa Tenggara Timur.</p>", true },
        { "comma", serialComma, "seleksi, penggabungan dan pembesaran simbol", true },
        { "comma", serialComma, "<p>Karena itu, jawabannya bukan A dan B.</p>", false },
        { "comma", serialComma,
            "<p>Akibatnya, debit puncak naik dan hilir lebih sering banjir.</p>", false },
        { "comma", serialComma, "<p>Isoline dipakai, misalnya suhu atau ketinggian.</p>", false },
        { "comma", serialComma, "<p>Q di antara 33,3% dan 60%.</p>", false },
        { "comma", serialComma,
            "<p>Ia tinggal di Depok dan bekerja di Jakarta, pagi dan malam.</p>", false },
        { "comma", serialComma,
            "<p>Kelahiran rendah (1), pendidikan tinggi dan merata (4), serta industri maju "
            "(6).</p>",
            false },
        { "comma", serialComma, "<p>Unsur (drainase, kolam retensi atau biopori) dipakai.</p>",
            true },
        { "comma", serialComma, "<p>laut dalam (palung, lubuk, dan basin) dan laut dangkal</p>",
            false },
        { "currency", currencySpacing, "<p>pendapatan US$ 42.000 per tahun</p>", true },
        { "currency", currencySpacing, "<p>harga Rp&nbsp;5.000,00</p>", true },
        { "currency", currencySpacing, "<p>harga Rp. 5.000,00</p>", true },
        { "currency", currencySpacing, "<p>US$42.000 dan Rp5.000,00</p>", false },
        { "spelling", houseSpelling, "<p>embusan angin muson</p>", false },
        { "spelling", houseSpelling, "<p>Hembusan angin muson</p>", true },
        { "spelling", houseSpelling, "<p>Sex Ratio penduduk</p>", true },
        { "spelling", houseSpelling, "<p>piramida konstriktif</p>", false },
        { "spelling", houseSpelling, "<p>Piramida konstruktif</p>", true },
        { "spelling", houseSpelling, "<p>batas lempeng konstruktif</p>", false },
        { "spelling", houseSpelling, "<p>gejala likuifaksi di Palu</p>", true },
        { "spelling", houseSpelling, "<p>Likuefaksi di Palu</p>", false },
        { "spelling", houseSpelling, "<p>analisis <i>buffer</i> di sekitar sungai</p>", true },
        { "spelling", houseSpelling, "<p>analisis <i>buffering</i> di sekitar sungai</p>", false },
        { "spelling", houseSpelling, "<p>rumah Honai dari Papua</p>", true },
        { "spelling", houseSpelling, "<p>rumah honai dari Papua</p>", false },
        { "spelling", houseSpelling, "<p>di dalam Zona Ekonomi Eksklusif</p>", true },
        { "spelling", houseSpelling, "<p>Zona ekonomi eksklusif selebar 200 mil</p>", false },
        { "spelling", houseSpelling, "<p>Sinar Matahari masih menembus air</p>", true },
        { "spelling", houseSpelling, "<p>sinar matahari masih menembus air</p>", false },
        { "spelling", houseSpelling, "<p>cahaya Matahari dibiaskan atmosfer Bumi</p>", false },
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.check(c.html).has_value(), c.faulty) << c.rule << ": " << c.html;

    // A table of its own, since this rule also needs the options that go with the text.
    struct Statements {
        std::string_view html;
        std::vector<std::string> options;
        bool faulty;
    };
    const Statements statementCases[] {
        { "<p>(1) hujan deras</p><p>(2) lereng curam</p><p>Ditunjukkan oleh nomor ….</p>",
            { "(1) dan (2)", "(1) dan (3)", "(2) dan (3)", "(2) dan (4)", "(3) dan (4)" }, false },
        { "<p>1. hujan deras</p><p>2. lereng curam</p>", { "1 dan 2", "", "", "", "" }, true },
        { "<ol><li>hujan deras</li><li>lereng curam</li></ol>", {}, true },
        { "<p>(1) hujan deras (2) lereng curam</p>", {}, true },
        { "<p>(1) hujan deras</p><p>(2) lereng curam</p>", { "(1) dan (2)", "1, 3, dan 5" }, true },
        { "<p>Gambar nomor 1 dan 4 menunjukkan fauna.</p>", { "1 dan 4", "2 dan 3" }, false },
    };
    for (const Statements& c : statementCases)
        EXPECT_EQ(statementNumbering(c.html, c.options, false).has_value(), c.faulty) << c.html;
}

TEST(BankStyleTest, noTextHasThreeDots)
{
    forEachText([](const BankText& text) { expectClean(text.where, threeDots(text.html)); });
}

// Only stems and essay questions are read, not every text of the bank, because options and
// solutions need no such ending.
TEST(BankStyleTest, everyStemEndsWithAnEllipsisAndPeriodOrAQuestionMark)
{
    for (const content::PackageItems& items : testing_support::bank().packages) {
        for (const content::Question& question : items.questions) {
            expectClean(items.suffix + ".json: question " + std::to_string(question.number),
                stemEnding(question.text, false));
        }
        for (const content::Essay& essay : items.essays) {
            expectClean(items.suffix + ".json: essay " + std::to_string(essay.number),
                stemEnding(essay.question, true));
        }
    }
}

TEST(BankStyleTest, statementsAreNumberedAsTheOptionsCiteThem)
{
    for (const content::PackageItems& items : testing_support::bank().packages) {
        for (const content::Question& question : items.questions) {
            expectClean(items.suffix + ".json: question " + std::to_string(question.number),
                statementNumbering(question.text, question.options, false));
        }
        for (const content::Essay& essay : items.essays) {
            expectClean(items.suffix + ".json: essay " + std::to_string(essay.number),
                statementNumbering(essay.question, {}, true));
        }
    }
}

TEST(BankStyleTest, listsOfThreeOrMoreHaveTheCommaBeforeDanOrAtau)
{
    forEachText([](const BankText& text) { expectClean(text.where, serialComma(text.html)); });
}

TEST(BankStyleTest, currencySymbolsStandRightBeforeTheirNumber)
{
    forEachText([](const BankText& text) { expectClean(text.where, currencySpacing(text.html)); });
}

TEST(BankStyleTest, spellingsFollowKbbiAndOneTermPerConcept)
{
    forEachText([](const BankText& text) { expectClean(text.where, houseSpelling(text.html)); });
}

} // namespace
