/*
 * Loads the embedded question bank, then passes standard input to the driver line by line until it
 * is done or input ends.
 */
#include "content/loader.h"
#include "tools/sim/driver.h"

#include <iostream>
#include <string>

int main()
{
    content::Bank bank;
    try {
        bank = app::loadEmbeddedBank();
    } catch (const content::BankError& error) {
        std::cerr << "latihan-geografi-sim: the question bank is broken: " << error.what() << '\n';
        return 1;
    }
    sim::Driver driver(bank);
    std::string line;
    while (!driver.isDone() && std::getline(std::cin, line)) {
        const std::string answer = driver.handle(line);
        // std::endl flushes each answer, so a program at the other end of a pipe can wait for it.
        if (!answer.empty())
            std::cout << answer << std::endl;
    }
    return 0;
}
