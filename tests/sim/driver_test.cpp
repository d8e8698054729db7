#include "support/bank.h"
#include "tools/sim/driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A bad line of any length and any bytes is answered with a short, printable excerpt.
TEST(DriverTest, anErrorQuotesAShortPrintableExcerptOfAHugeBadLine)
{
    sim::Driver driver(testing_support::bank());
    std::string line = "wait ";
    line += std::string(16 * 1024 * 1024, 'x');
    line[100] = '\0';
    line[101] = '\x1b';
    for (const std::string& bad : { line, "tap " + line.substr(5), line.substr(5) }) {
        const std::string answer = driver.handle(bad);
        EXPECT_TRUE(answer.starts_with("error: ") || answer.starts_with("ignored: ")) << answer;
        EXPECT_LT(answer.size(), 200u);
        for (const char c : answer)
            EXPECT_TRUE(c >= ' ' && c <= '~') << static_cast<int>(c);
    }
    EXPECT_EQ(driver.handle("state").front(), '{');
}

} // namespace
