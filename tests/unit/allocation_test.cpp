#include "harness.h"

#include <atomic>
#include <cstdlib>
#include <new>

// Counts every allocation of this test binary, so that a test can see what the clock costs.
namespace {
std::atomic<long long> allocations { 0 };
}

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* memory = std::malloc(size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
// The standard library asks for this one too (a stable sort's buffer); it is freed by the same
// delete as the others.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size ? size : 1);
}
void operator delete(void* memory) noexcept
{
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept
{
    std::free(memory);
}

namespace {

using testing_support::AppHarness;

TEST(AllocationTest, clockTicksAllocateNothingOverAWholeExam)
{
    AppHarness h;
    h.toFirstQuestion(0);
    h.wait(1000);
    const long long before = allocations;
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
        const std::string button = packages::optionButtonName(number, model::Option::B);
        const long long before = allocations;
        h.tap(button);
        costs.push_back(allocations - before);
    }
    EXPECT_EQ(costs[1], costs[47]);
}

} // namespace
