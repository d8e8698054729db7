#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace bench {

// A program the benchmark started, in a process group of its own, with its standard input
// and output on pipes when asked (and, for Chromium's debugging protocol, fds 3 and 4).
class Child {
public:
    enum class Pipes { None, Standard, Debugging };

    Child(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
        Pipes pipes);
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return m_pid; }
    bool write(const std::string& bytes);
    // Reads up to `delimiter` (not kept); none on end of input or at the deadline.
    std::optional<std::string> read(char delimiter, std::chrono::steady_clock::time_point deadline);
    // Ends the whole process group and reaps the child.
    void stop();

private:
    pid_t m_pid = -1;
    int m_in = -1;
    int m_out = -1;
    std::string m_buffer;
};

// The process and every process below it.
std::vector<pid_t> processTree(pid_t root);

// Figures summed over the processes given and all their threads.
struct Usage {
    double cpuMs = 0; // time on a CPU
    long switches = 0; // voluntary and involuntary context switches
    int threads = 0;
};
Usage usageOf(const std::vector<pid_t>& pids);
// Proportional set size, in MB.
double pssOf(const std::vector<pid_t>& pids);

// Empties the page cache so the next start reads from disk; false when not allowed.
bool dropCaches();

} // namespace bench
