#pragma once

#include "app/app.h"
#include "stage/virtual_platform.h"

#include <string>
#include <string_view>
#include <vector>

namespace sim {

// The headless driver: reads one command, answers one line. It runs the app on virtual time
// with virtual taps and keys, and prints what the app shows as JSON.
class Driver {
public:
    explicit Driver(const content::Bank& bank);

    // The answer to one command line; empty for a blank line or a comment.
    std::string handle(std::string_view line);
    bool isDone() const { return m_done; }

    const app::App& app() const { return m_app; }
    stage::VirtualPlatform& platform() { return m_platform; }

private:
    std::string stateAnswer();
    std::string history();
    std::string bankAnswer();

    stage::VirtualPlatform m_platform;
    app::App m_app;
    std::vector<int> m_history;
    bool m_done = false;
};

} // namespace sim
