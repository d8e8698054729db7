// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/pdf_catalog.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace exporter {

namespace {

    // Adds a language and an outline to a finished PDF by appending to it, so the old bytes and
    // the offsets that point to them stay valid. withLanguageAndOutline first reads the last
    // cross-reference table, the catalog and the page list, then appends a new catalog, the
    // outline objects, and a table and trailer that lead back to the old ones. A PDF of another
    // form ends in unexpected(), which throws.
    [[noreturn]] void unexpected(const std::string& what)
    {
        throw std::runtime_error("the PDF writer's output " + what);
    }

    // Returns the object number and generation without the R: "/Root 5 0 R" gives "5 0". The key
    // becomes part of a regular expression, so it must not contain special characters.
    std::optional<std::string> referenceAfter(const std::string& dictionary, const std::string& key)
    {
        std::smatch match;
        if (!std::regex_search(dictionary, match, std::regex(key + R"(\s+(\d+\s+\d+)\s+R)")))
            return std::nullopt;
        return match[1].str();
    }

    // The conversion stops at the space, so "5 0" gives 5.
    long numberOf(const std::string& reference)
    {
        return std::stol(reference);
    }

    // The objects of the last cross-reference section and its trailer.
    struct CrossReference {
        // Also written as /Prev in the new trailer.
        long offset = 0;
        // Object number to byte offset, for the objects in use.
        std::map<long, long> objects;
        std::string trailer;
    };

    CrossReference crossReference(const std::string& pdf)
    {
        // Searches from the end, because a PDF that has been updated before has several and the
        // last one counts.
        const auto start = pdf.rfind("startxref");
        if (start == std::string::npos)
            unexpected("has no startxref");
        CrossReference table;
        // Skips the nine letters of "startxref"; the 24 characters after it cover the line break
        // and the number.
        table.offset = std::stol(pdf.substr(start + 9, 24));
        std::istringstream in(pdf.substr(static_cast<std::size_t>(table.offset)));
        std::string token;
        // A PDF that keeps its cross-references in a stream has an object at this offset instead,
        // and is refused here.
        if (!(in >> token) || token != "xref")
            unexpected("has no plain cross-reference table");
        // Each section starts with its first object number and a count: "0 3" is followed by the
        // entries of objects 0, 1 and 2. Free entries, marked "f", are left out.
        while (in >> token && token != "trailer") {
            const long first = std::stol(token);
            long count = 0;
            in >> count;
            for (long i = 0; i < count; ++i) {
                long offset = 0;
                long generation = 0;
                std::string type;
                in >> offset >> generation >> type;
                if (type == "n")
                    table.objects[first + i] = offset;
            }
        }
        const auto trailer = pdf.find("trailer", static_cast<std::size_t>(table.offset));
        table.trailer = pdf.substr(trailer, start - trailer);
        return table;
    }

    // The slice starts at the "5 0 obj" line and stops before the first "endobj".
    std::string objectBody(const std::string& pdf, const CrossReference& table, long number)
    {
        const auto found = table.objects.find(number);
        if (found == table.objects.end())
            unexpected("lacks object " + std::to_string(number));
        const auto begin = static_cast<std::size_t>(found->second);
        const auto end = pdf.find("endobj", begin);
        if (end == std::string::npos)
            unexpected("has an unfinished object");
        return pdf.substr(begin, end - begin);
    }

    // FEFF is the byte order mark by which a PDF reader recognises UTF-16. Each unit follows as
    // four hex digits, so "AB" gives <FEFF00410042>. In this form parentheses and backslashes in a
    // title need no escaping.
    std::string hexTitle(const std::u16string& title)
    {
        std::string hex = "<FEFF";
        char digits[5];
        for (const char16_t unit : title) {
            std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(unit));
            hex += digits;
        }
        return hex + ">";
    }

    // An entry must be exactly 20 bytes, line end included, because readers find entries by
    // multiplying. Offset 1234 gives "0000001234 00000 n".
    std::string offsetEntry(std::size_t offset)
    {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n\r\n", offset);
        return entry;
    }

} // namespace

std::string withLanguageAndOutline(
    std::string pdf, std::string_view language, const std::vector<Bookmark>& bookmarks)
{
    const CrossReference table = crossReference(pdf);
    const auto root = referenceAfter(table.trailer, "/Root");
    const auto info = referenceAfter(table.trailer, "/Info");
    std::smatch sizeMatch;
    if (!root || !std::regex_search(table.trailer, sizeMatch, std::regex(R"(/Size\s+(\d+))")))
        unexpected("has a trailer without /Root or /Size");
    // /Size is one more than the highest object number, so numbering can go on from here without a
    // clash.
    const long size = std::stol(sizeMatch[1].str());

    const std::string catalogBody = objectBody(pdf, table, numberOf(*root));
    // The first "<<" and the last ">>" enclose the whole dictionary, including any nested ones. A
    // catalog that already has /Lang or /Outlines is refused, as the key would then appear twice.
    const auto begin = catalogBody.find("<<");
    const auto end = catalogBody.rfind(">>");
    if (begin == std::string::npos || end == std::string::npos || end < begin
        || catalogBody.find("/Catalog") == std::string::npos
        || catalogBody.find("/Outlines") != std::string::npos
        || catalogBody.find("/Lang") != std::string::npos)
        unexpected("has a catalog of another form");
    const std::string catalog = catalogBody.substr(begin + 2, end - begin - 2);
    const auto pagesRef = referenceAfter(catalog, "/Pages");
    if (!pagesRef)
        unexpected("has a catalog without pages");
    const std::string pagesBody = objectBody(pdf, table, numberOf(*pagesRef));
    std::smatch kidsMatch;
    if (!std::regex_search(pagesBody, kidsMatch, std::regex(R"(/Kids\s*\[([^\]]*)\])")))
        unexpected("has a page tree without kids");
    // Counts each kid as one page, in order, so a bookmark's page is an index into this list. This
    // rests on a flat page tree, whose root lists the pages directly.
    std::vector<std::string> pages;
    const std::string kids = kidsMatch[1].str();
    const std::regex kReference(R"((\d+\s+\d+)\s+R)");
    for (auto it = std::sregex_iterator(kids.begin(), kids.end(), kReference);
         it != std::sregex_iterator(); ++it)
        pages.push_back((*it)[1].str());

    // Each entry's parent is the nearest entry before it of a lower level, or the outline.
    const long outline = size;
    // With a size of 20 the outline is object 20 and the bookmarks are 21, 22 and so on. Numbers
    // fixed in advance let an entry link to later ones that are not written yet.
    const auto number = [&](std::size_t i) { return outline + 1 + static_cast<long>(i); };
    std::vector<std::optional<std::size_t>> parent(bookmarks.size());
    std::vector<std::vector<std::size_t>> children(bookmarks.size());
    std::vector<std::size_t> topLevel;
    std::vector<std::size_t> ancestors;
    // The stack holds the path from the top level down to the previous entry. With levels 0, 1, 1,
    // 0 the third entry removes the second and gets the first as its parent, and the fourth
    // empties the stack and joins the top level.
    for (std::size_t i = 0; i < bookmarks.size(); ++i) {
        while (!ancestors.empty() && bookmarks[ancestors.back()].level >= bookmarks[i].level)
            ancestors.pop_back();
        if (ancestors.empty()) {
            topLevel.push_back(i);
        } else {
            parent[i] = ancestors.back();
            children[ancestors.back()].push_back(i);
        }
        ancestors.push_back(i);
    }
    std::vector<std::size_t> descendants(bookmarks.size());
    // Children come after their parent, so going backwards completes each total before it is added
    // to the one above. Levels 0, 1, 2 give 2, 1, 0.
    for (std::size_t i = bookmarks.size(); i-- > 0;) {
        if (parent[i])
            descendants[*parent[i]] += 1 + descendants[i];
    }
    // Leaves out /Prev for the first sibling and /Next for the last, which is how a reader finds
    // the ends of the chain.
    const auto siblingLinks = [&](const std::vector<std::size_t>& siblings, std::size_t k) {
        std::string links;
        if (k > 0)
            links += "/Prev " + std::to_string(number(siblings[k - 1])) + " 0 R\n";
        if (k + 1 < siblings.size())
            links += "/Next " + std::to_string(number(siblings[k + 1])) + " 0 R\n";
        return links;
    };
    const auto firstLast = [&](const std::vector<std::size_t>& list) {
        if (list.empty())
            return std::string();
        return "/First " + std::to_string(number(list.front())) + " 0 R\n/Last "
            + std::to_string(number(list.back())) + " 0 R\n";
    };

    if (pdf.empty() || pdf.back() != '\n')
        pdf += '\n';
    std::vector<std::pair<long, std::size_t>> written;
    // The offset is noted before anything is appended, so it points to the start of the object.
    // The body must end with a line break.
    const auto object
        = [&](long objectNumber, const std::string& generation, const std::string& body) {
              written.emplace_back(objectNumber, pdf.size());
              pdf += std::to_string(objectNumber) + " " + generation + " obj\n<<\n" + body
                  + ">>\nendobj\n";
          };
    // The generation is what follows the last space: "0" in "5 0".
    const std::string rootGeneration = root->substr(root->find_last_of(" \t\r\n") + 1);
    // Reusing the old number and generation makes this catalog replace the earlier one, so its
    // former entries are carried over in full. The language goes in unescaped and must not contain
    // a backslash or an unmatched parenthesis.
    object(numberOf(*root), rootGeneration,
        catalog + "\n/Lang (" + std::string(language) + ")\n/Outlines " + std::to_string(outline)
            + " 0 R\n/PageMode /UseOutlines\n");
    // A positive /Count means open, so this total of all the bookmarks has every level showing.
    object(outline, "0",
        "/Type /Outlines\n" + firstLast(topLevel) + "/Count " + std::to_string(bookmarks.size())
            + "\n");
    for (std::size_t i = 0; i < bookmarks.size(); ++i) {
        const Bookmark& mark = bookmarks[i];
        // Pages count from 0, so a PDF of ten pages accepts 0 to 9.
        if (mark.page < 0 || static_cast<std::size_t>(mark.page) >= pages.size())
            throw std::runtime_error("a bookmark points past the last page");
        const std::vector<std::size_t>& siblings = parent[i] ? children[*parent[i]] : topLevel;
        const std::size_t k = static_cast<std::size_t>(
            std::find(siblings.begin(), siblings.end(), i) - siblings.begin());
        char top[32];
        std::snprintf(top, sizeof top, "%.2f", mark.top);
        std::string body = "/Title " + hexTitle(mark.title) + "\n/Parent "
            + std::to_string(parent[i] ? number(*parent[i]) : outline) + " 0 R\n"
            + siblingLinks(siblings, k) + firstLast(children[i]);
        // Positive here too, so the entry starts open; an entry without children gets no count.
        if (descendants[i] > 0)
            body += "/Count " + std::to_string(descendants[i]) + "\n";
        // Goes to the given height at the left edge; null keeps the reader's current zoom.
        body += "/Dest [" + pages[static_cast<std::size_t>(mark.page)] + " R /XYZ 0 " + top
            + " null]\n";
        object(number(i), "0", body);
    }

    const std::size_t xref = pdf.size();
    pdf += "xref\n";
    // A section may only cover consecutive numbers, so the entries are split into runs. A catalog
    // numbered 1 and new objects 20 to 22 give the sections "1 1" and "20 3".
    for (std::size_t i = 0; i < written.size();) {
        std::size_t run = i + 1;
        while (run < written.size() && written[run].first == written[run - 1].first + 1)
            ++run;
        pdf += std::to_string(written[i].first) + " " + std::to_string(run - i) + "\n";
        for (; i < run; ++i)
            pdf += offsetEntry(written[i].second);
    }
    // The number after the last bookmark is the new /Size: with the outline at 20 and three
    // bookmarks, 24. /Prev leads to the old table for all unchanged objects, while /Info is
    // repeated because readers go by the newest trailer.
    pdf += "trailer\n<<\n/Size " + std::to_string(number(bookmarks.size())) + "\n/Root " + *root
        + " R\n" + (info ? "/Info " + *info + " R\n" : std::string()) + "/Prev "
        + std::to_string(table.offset) + "\n>>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace exporter
