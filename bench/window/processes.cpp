/*
 * Starts programs in process groups of their own, talks to them over pipes, and reads from /proc
 * what a process tree costs. The constructor forks and wires the pipes, write and read carry
 * delimited messages, and stop ends the group and closes the pipes. The measuring functions keep
 * no state between calls: a caller gathers pids with processTree and hands that list to usageOf or
 * pssOf.
 */
#include "bench/window/processes.h"

#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

namespace {

    // A directory that cannot be opened, such as that of a process just ended, gives an empty
    // list.
    std::vector<std::string> entries(const std::string& directory)
    {
        std::vector<std::string> names;
        if (DIR* dir = opendir(directory.c_str())) {
            while (const dirent* entry = readdir(dir)) {
                if (entry->d_name[0] != '.')
                    names.emplace_back(entry->d_name);
            }
            closedir(dir);
        }
        return names;
    }

    std::optional<pid_t> parentOf(const std::string& pid)
    {
        std::ifstream stat("/proc/" + pid + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), {});
        // The name in parentheses may itself hold spaces and parentheses, so the last one marks
        // its end: "42 (a) b) S 7" leaves "S 7", parent 7.
        const auto close = text.rfind(')');
        if (close == std::string::npos)
            return std::nullopt;
        std::istringstream rest(text.substr(close + 2));
        char state = 0;
        pid_t parent = 0;
        rest >> state >> parent;
        return parent;
    }

} // namespace

Child::Child(
    const std::vector<std::string>& argv, const std::vector<std::string>& environment, Pipes pipes)
{
    int toChild[2] = { -1, -1 };
    int fromChild[2] = { -1, -1 };
    if (pipes != Pipes::None
        && (pipe2(toChild, O_CLOEXEC) != 0 || pipe2(fromChild, O_CLOEXEC) != 0))
        return;
    m_pid = fork();
    if (m_pid == 0) {
        // Set on both sides of the fork, so the group exists whichever process runs first; stop()
        // signals the group by this id.
        setpgid(0, 0);
        // Ends with the benchmark even when the benchmark itself dies.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (pipes == Pipes::Standard) {
            dup2(toChild[0], STDIN_FILENO);
            dup2(fromChild[1], STDOUT_FILENO);
        } else if (pipes == Pipes::Debugging) {
            dup2(toChild[0], 3);
            dup2(fromChild[1], 4);
        }
        const int null = open("/dev/null", O_RDWR);
        if (pipes != Pipes::Standard) {
            dup2(null, STDIN_FILENO);
            dup2(null, STDOUT_FILENO);
        }
        dup2(null, STDERR_FILENO);
        for (const auto& variable : environment)
            putenv(strdup(variable.c_str()));
        std::vector<char*> args;
        for (const auto& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        // Reached only when the exec failed; _exit skips the exit handlers and stream buffers
        // copied from the parent.
        _exit(127);
    }
    setpgid(m_pid, m_pid);
    if (pipes != Pipes::None) {
        // While the parent held the child's writing end, read() would never see end of input.
        close(toChild[0]);
        close(fromChild[1]);
        m_in = toChild[1];
        m_out = fromChild[0];
    }
}

Child::~Child()
{
    stop();
}

bool Child::write(const std::string& bytes)
{
    // A pipe may take only part of the bytes, so the rest is offered again.
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(m_in, bytes.data() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += static_cast<size_t>(written);
    }
    return true;
}

std::optional<std::string> Child::read(
    char delimiter, std::chrono::steady_clock::time_point deadline)
{
    for (;;) {
        // One chunk may hold several messages; what follows the delimiter stays buffered for the
        // next call, which can return it even past the deadline.
        if (const auto end = m_buffer.find(delimiter); end != std::string::npos) {
            std::string line = m_buffer.substr(0, end);
            m_buffer.erase(0, end + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd fd { m_out, POLLIN, 0 };
        // The cast drops fractions, so 0.4 ms left counts as 0; the added one makes poll wait
        // rather than spin.
        if (left.count() < 0 || poll(&fd, 1, static_cast<int>(left.count()) + 1) <= 0)
            return std::nullopt;
        char chunk[65536];
        const ssize_t got = ::read(m_out, chunk, sizeof chunk);
        if (got <= 0)
            return std::nullopt;
        m_buffer.append(chunk, static_cast<size_t>(got));
    }
}

void Child::stop()
{
    // A second call, as from the destructor after an explicit stop, ends here.
    if (m_pid <= 0)
        return;
    kill(-m_pid, SIGTERM);
    // Allows about two seconds (100 waits of 20 ms) before SIGKILL.
    for (int i = 0; i < 100; ++i) {
        if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = -1;
            break;
        }
        usleep(20000);
    }
    if (m_pid > 0) {
        kill(-m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }
    for (const int fd : { m_in, m_out }) {
        if (fd >= 0)
            close(fd);
    }
    m_in = m_out = -1;
}

std::vector<pid_t> processTree(pid_t root)
{
    std::vector<std::pair<pid_t, pid_t>> parents;
    for (const auto& name : entries("/proc")) {
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        if (const auto parent = parentOf(name))
            parents.emplace_back(std::stoi(name), *parent);
    }
    std::vector<pid_t> tree { root };
    // The list grows while it is walked, hence the index: with 11 under 10 and 12 under 11, root
    // 10 yields 10, 11, 12.
    for (size_t i = 0; i < tree.size(); ++i) {
        for (const auto& [pid, parent] : parents) {
            if (parent == tree[i])
                tree.push_back(pid);
        }
    }
    return tree;
}

Usage usageOf(const std::vector<pid_t>& pids)
{
    // The counters run from each thread's start, so the cost of a stretch is the difference of two
    // calls.
    Usage usage;
    for (const pid_t pid : pids) {
        const std::string base = "/proc/" + std::to_string(pid) + "/task/";
        for (const auto& task : entries(base)) {
            std::ifstream schedstat(base + task + "/schedstat");
            double ns = 0;
            if (schedstat >> ns) {
                usage.cpuMs += ns / 1e6;
                ++usage.threads;
            }
            std::ifstream status(base + task + "/status");
            for (std::string line; std::getline(status, line);) {
                // Matches both the voluntary and the nonvoluntary line.
                if (line.find("ctxt_switches:") != std::string::npos)
                    usage.switches += std::stol(line.substr(line.find(':') + 1));
            }
        }
    }
    return usage;
}

double pssOf(const std::vector<pid_t>& pids)
{
    double kb = 0;
    for (const pid_t pid : pids) {
        std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
        for (std::string line; std::getline(rollup, line);) {
            // The colon keeps out longer keys such as Pss_Anon.
            if (line.rfind("Pss:", 0) == 0)
                kb += std::stod(line.substr(4));
        }
    }
    return kb / 1024;
}

bool dropCaches()
{
    // Dirty pages cannot be dropped, so they are written out first.
    sync();
    std::ofstream drop("/proc/sys/vm/drop_caches");
    drop << "3\n";
    // Forces the write now, so a refusal shows in the stream's state.
    drop.flush();
    return static_cast<bool>(drop);
}

} // namespace bench
