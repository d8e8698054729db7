#include "content/loader.h"
#include "harness.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>
#include <vector>

// Counts every allocation of this test binary and the bytes held, so that a test can see what
// the clock costs, how much a package's read holds at once and what building the app holds.
namespace {
std::atomic<long long> allocations { 0 };
std::atomic<long long> heldBytes { 0 };
std::atomic<long long> mostHeldBytes { 0 };

void* held(void* memory)
{
    if (memory) {
        const long long now = heldBytes += static_cast<long long>(malloc_usable_size(memory));
        long long most = mostHeldBytes;
        while (now > most && !mostHeldBytes.compare_exchange_weak(most, now)) { }
    }
    return memory;
}

void release(void* memory)
{
    heldBytes -= static_cast<long long>(malloc_usable_size(memory));
    std::free(memory);
}
} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = held(std::malloc(size ? size : 1)))
        return memory;
    throw std::bad_alloc();
}
// The standard library asks for this one too (a stable sort's buffer); it is freed by the same
// delete as the others.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return held(std::malloc(size ? size : 1));
}
void operator delete(void* memory) noexcept
{
    release(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    release(memory);
}

namespace {

using testing_support::AppHarness;

TEST(AllocationTest, clockTicksAllocateNothingOverAWholeExam)
{
    AppHarness h;
    h.toFirstQuestion(0);
    h.wait(1000);
    const long long before = allocations;
    // With the 1000 above, 7199 * 1000 have passed, which leaves one second on the timer.
    h.wait(7198 * 1000LL);
    EXPECT_EQ(allocations - before, 0);
    EXPECT_EQ(h.text("timer_txt"), "00:00:01");
}

TEST(AllocationTest, anAnswerCostsTheSameEarlyAndLateInTheExam)
{
    AppHarness h;
    h.toFirstQuestion(1);
    std::vector<long long> costs;
    for (int number = 1; number <= 49; ++number) {
        // Built before the counter is read, so the string is not charged to the tap.
        const std::string button = packages::optionButtonName(number, model::Option::B);
        const long long before = allocations;
        h.tap(button);
        costs.push_back(allocations - before);
    }
    // Indexes start at 0, so these are questions 2 and 48; the first and last are left out.
    EXPECT_EQ(costs[1], costs[47]);
}

// A package's read holds its items and the step at hand (a few questions, a picture's check),
// never a tree of its whole file, which takes twice the file's size again: in the web app the
// memory a read reaches is never given back.
TEST(AllocationTest, aPackageReadHoldsLittleMoreThanItsItems)
{
    const auto files = content::embeddedFiles();
    for (const content::PackageRules& rules : app::bankRules()) {
        const auto file = std::find_if(files.begin(), files.end(),
            [&](const content::File& f) { return f.path == rules.suffix + ".json"; });
        ASSERT_NE(file, files.end()) << rules.suffix;
        const long long before = heldBytes;
        mostHeldBytes = before;
        const content::PackageItems items = content::loadPackage(files, rules);
        const long long itemsBytes = heldBytes - before;
        const long long peak = mostHeldBytes - before;
        EXPECT_LT(peak, itemsBytes + static_cast<long long>(file->bytes.size()))
            << rules.suffix << ": " << file->bytes.size() << " bytes of file, items " << itemsBytes
            << ", peak " << peak;
    }
}

// The app's screens are built once and kept for the whole run; in the web app the memory the
// build reaches is never given back, so nothing along the way may hold more than stays: no
// list that grows by copying itself into a larger one, no slack left at its end.
TEST(AllocationTest, buildingTheAppNeverHoldsMoreThanItKeeps)
{
    stage::VirtualPlatform platform { std::chrono::milliseconds(40) };
    content::BankSource source = testing_support::bank();
    const long long before = heldBytes;
    mostHeldBytes = before;
    const app::App app(platform, std::move(source));
    const long long kept = heldBytes - before;
    const long long peak = mostHeldBytes - before;
    const auto& controls = app.stage().main().def().controls;
    const auto listBytes = static_cast<long long>(controls.size() * sizeof(stage::ControlDef));
    EXPECT_LT(peak - kept, listBytes / 10) << "kept " << kept << ", peak " << peak;
    EXPECT_EQ(controls.capacity(), controls.size()) << "the main sequence's reserve is off";
}

// A question's handlers and its screen's entry action carry the package and a number: small
// enough for std::function's own storage, where the app's other handlers already are, so that
// the 900 answers and 180 question screens take no block of memory each.
TEST(AllocationTest, aQuestionsAnswersAndEntryActionHoldTheirStateInline)
{
    AppHarness h;
    for (const packages::PackageInfo& info : packages::kCatalogue) {
        for (const int number : { 1, info.questionCount }) {
            std::vector<const stage::EntryAction*> actions {
                &h.main().def().entryActions[static_cast<std::size_t>(info.questionScreen(number))]
            };
            for (const model::Option option : model::kOptions) {
                const stage::Handler* handler
                    = h.app.handlers().find(packages::answerHandlerName(info, number, option));
                ASSERT_NE(handler, nullptr);
                actions.push_back(&handler->run);
            }
            std::vector<stage::EntryAction> copies;
            copies.reserve(actions.size());
            const long long before = allocations;
            for (const stage::EntryAction* action : actions) {
                ASSERT_TRUE(*action);
                copies.push_back(*action);
            }
            EXPECT_EQ(allocations - before, 0) << info.suffix << " question " << number;
        }
    }
}

} // namespace
