/*
 * Looks up packages by suffix and builds the names that follow from a suffix and an item number.
 * Screens place their controls and register their handlers under these names and look the controls
 * up by them again, so both sides must build them here.
 */
#include "packages/catalogue.h"

#include <algorithm>

namespace packages {

// The result points into kCatalogue; an unknown suffix gives null. The match is exact, so "geo"
// does not find "geo2".
const PackageInfo* findPackage(std::string_view suffix)
{
    for (const PackageInfo& package : kCatalogue) {
        if (package.suffix == suffix)
            return &package;
    }
    return nullptr;
}

std::string_view questionPaneName(const PackageInfo& package)
{
    return package.suffix == "geo" ? "asp" : "pane";
}

std::string numbered(std::string_view stem, int number)
{
    std::string name(stem);
    name += std::to_string(number);
    return name;
}

std::string answerHandlerName(const PackageInfo& package, int number, model::Option option)
{
    std::string name = numbered("j", number);
    // Relies on the options counting up from 0: value 2 gives 'c'.
    name += static_cast<char>('a' + static_cast<int>(option));
    name += '_';
    name += package.suffix;
    return name;
}

std::string answerMarkName(const PackageInfo& package, int number)
{
    std::string name = numbered("jawaban", number);
    name += '_';
    name += package.suffix;
    return name;
}

std::string optionButtonName(int number, model::Option option)
{
    std::string name = numbered("tombol", number);
    name += static_cast<char>('a' + static_cast<int>(option));
    return name;
}

std::string paneSource(const PackageInfo& package, PanePage page, int number)
{
    std::string source(package.suffix);
    source += page == PanePage::Question ? "/question/" : "/review/";
    source += std::to_string(number);
    return source;
}

bool hasPane(const PackageInfo& package, PanePage page, int number)
{
    const auto has = [number](const auto& numbers) {
        return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
    };
    // Unused pane slots hold 0, so without the first test number 0 would match them.
    return number > 0
        && (page == PanePage::Question ? has(package.questionPanes) : has(package.reviewPanes));
}

} // namespace packages
