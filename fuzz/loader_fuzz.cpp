#include "content/loader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Two questions and one essay, a pane on question 2 and on the essay's page: the shape of the
// files in the corpus.
const content::PackageRules kRules[] { { "t", 2, 1, { 2 }, { 3 } } };
constexpr std::string_view kPicturePath = "pictures/t-01.svg";
// Splits one input into the package file and the picture its first question may name.
constexpr std::string_view kPictureMark = "\n--picture--\n";

// A bank the loader accepted must hold what its rules promise.
void checkAccepted(const content::Bank& bank)
{
    const content::PackageItems* items = bank.find("t");
    if (!items || items->questions.size() != 2 || items->essays.size() != 1)
        std::abort();
    for (std::size_t index = 0; index < items->questions.size(); ++index) {
        const content::Question& question = items->questions[index];
        if (question.number != static_cast<int>(index) + 1 || question.key < 0 || question.key > 4
            || question.text.empty() || question.solution.empty()
            || (!question.picture.empty() && question.picture != kPicturePath))
            std::abort();
        if (question.questionPane.has_value() != (question.number == 2) || question.reviewPane)
            std::abort();
    }
    const content::Essay& essay = items->essays.front();
    if (essay.number != 3 || essay.points.empty() || !essay.reviewPane
        || essay.marks.size() != essay.points.size())
        std::abort();
    int sum = 0;
    for (const int marks : essay.marks)
        sum += marks;
    if (sum != essay.totalMarks)
        std::abort();
    for (const auto* pane : { &items->questions[1].questionPane, &essay.reviewPane }) {
        if ((*pane)->heightPercent < 20 || (*pane)->heightPercent > 90)
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto mark = input.find(kPictureMark);
    const std::string_view file = input.substr(0, mark);
    const std::string_view picture = mark == std::string_view::npos
        ? std::string_view("<svg viewBox=\"0 0 1 1\"><rect width=\"1\" height=\"1\"/></svg>")
        : input.substr(mark + kPictureMark.size());
    const content::File files[] { { "t.json", file }, { kPicturePath, picture } };
    try {
        checkAccepted(content::loadBank(files, kRules));
    } catch (const content::BankError&) {
        // Refusing a damaged file is the answer; any other exception escapes and is a fault.
    }
    return 0;
}
