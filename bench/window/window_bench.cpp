// Measures the window app side by side with the reference practice page in Chromium, both on
// one private X server: start-up to the first frame, memory, CPU and context switches at rest
// and with the clock running, and tap to next frame. A bare Qt window beside them shows what
// the toolkit alone costs on this server. Frames are the X server's damage events;
// clicks go in through the server's test extension. Each figure is the median of the rounds.
#include "bench/window/processes.h"
#include "bench/window/x_watch.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using bench::Child;
using bench::Clock;
using bench::XWatch;

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool holds(const bench::Damage& damage) const
    {
        return damage.x >= x && damage.y >= y && damage.x + damage.width <= x + width
            && damage.y + damage.height <= y + height;
    }
};

double ms(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// One round's figures, by name; each row of the table is the median over the rounds.
using Figures = std::map<std::string, double>;

struct Settings {
    std::string display;
    std::filesystem::path app;
    std::filesystem::path benchApp;
    std::filesystem::path page;
    std::filesystem::path bare; // the floor: a bare Qt window, built beside the benchmark
    std::chrono::milliseconds window { 5000 };
    int rounds = 5;
    bool verbose = false; // each tap's timing on the error output
    bool tapsOnly = false; // the window's taps alone, for quick turns while working on them
    int startups = 0; // with more than 0: that many warm start-ups of each, and nothing else
    int resizes = 0; // with more than 0: that many rounds of the resize road, and nothing else
};

std::vector<std::string> environmentFor(const Settings& settings)
{
    return { "DISPLAY=" + settings.display, "QT_QPA_PLATFORM=xcb",
        "XDG_RUNTIME_DIR=" + std::filesystem::temp_directory_path().string() };
}

// Time from launch to the first frame; the window stays watched.
std::optional<double> launch(
    XWatch& x, const std::function<std::unique_ptr<Child>()>& start, std::unique_ptr<Child>& child)
{
    const auto begin = Clock::now();
    child = start();
    if (!x.watchWindowOf(child->pid(), begin + 20s))
        return std::nullopt;
    const auto frame = x.nextDamage(begin + 20s);
    if (!frame)
        return std::nullopt;
    return ms(frame->at - begin);
}

// CPU and context switches of a process tree over a stretch of time.
void measureUsage(const Settings& settings, pid_t pid, const std::string& label, Figures& figures)
{
    const auto tree = bench::processTree(pid);
    const bench::Usage before = bench::usageOf(tree);
    std::this_thread::sleep_for(settings.window);
    const bench::Usage after = bench::usageOf(tree);
    const double seconds = std::chrono::duration<double>(settings.window).count();
    figures["cpu " + label] = (after.cpuMs - before.cpuMs) / seconds / 10; // % of a core
    figures["cpu ms/s " + label] = (after.cpuMs - before.cpuMs) / seconds;
    figures["switches/s " + label]
        = static_cast<double>(after.switches - before.switches) / seconds;
    figures["threads " + label] = after.threads;
}

// Presses at the middle of `target`, lets the press draw, releases, and times the frames the
// tap brings. Frames inside the target (the button drawn released) or inside `ignore` (the
// clock's own ticks) are not the next screen and do not count.
struct TapTiming {
    double first = -1;
    double last = -1;
    int frames = 0;
};

std::optional<TapTiming> tap(XWatch& x, const Rect& target, const Rect& ignore)
{
    x.press(target.x + target.width / 2, target.y + target.height / 2);
    x.drainUntilQuiet(30ms, Clock::now() + 1s);
    x.release();
    const auto begin = Clock::now();
    TapTiming timing;
    auto deadline = begin + 2s;
    while (const auto damage = x.nextDamage(deadline)) {
        if (ignore.holds(*damage) || target.holds(*damage))
            continue;
        // One flush of a region comes as a damage event for each of its rectangles.
        if (timing.frames == 0 || ms(damage->at - begin) - timing.last > 2)
            ++timing.frames;
        if (timing.first < 0)
            timing.first = ms(damage->at - begin);
        timing.last = ms(damage->at - begin);
        deadline = std::min(begin + 2s, damage->at + 50ms);
    }
    if (timing.first < 0)
        return std::nullopt;
    return timing;
}

std::optional<Rect> parseRect(const std::optional<std::string>& line)
{
    Rect rect;
    if (!line)
        return std::nullopt;
    std::istringstream in(*line);
    if (!(in >> rect.x >> rect.y >> rect.width >> rect.height))
        return std::nullopt;
    return rect;
}

void addTaps(const std::vector<TapTiming>& taps, Figures& figures)
{
    std::vector<double> first;
    std::vector<double> last;
    std::vector<double> frames;
    for (const auto& timing : taps) {
        first.push_back(timing.first);
        last.push_back(timing.last);
        frames.push_back(timing.frames);
    }
    figures["tap p50"] = percentile(first, 0.5);
    figures["tap p99"] = percentile(first, 0.99);
    figures["tap last p99"] = percentile(last, 0.99);
    figures["tap frames"] = median(frames);
    figures["taps"] = static_cast<double>(taps.size());
}

// The window app: start-up cold and warm, the opening, rest at the title, then the driven
// copy: the clock running on a question, and a tap on option A of every question of the bank.
Figures measureApp(XWatch& x, const Settings& settings)
{
    Figures figures;
    const auto environment = environmentFor(settings);
    const auto startApp = [&] {
        return std::make_unique<Child>(
            std::vector<std::string> { settings.app.string() }, environment, Child::Pipes::None);
    };
    std::unique_ptr<Child> child;
    if (!settings.tapsOnly) {
        const bool cold = bench::dropCaches();
        if (const auto startup = launch(x, startApp, child); startup && cold)
            figures["startup cold"] = *startup;
        x.drainUntilQuiet(600ms, Clock::now() + 20s);
        child->stop();
        x.forgetWindow();

        // The opening counted on a warm start: a cold one adds a wait for every page read.
        if (const auto startup = launch(x, startApp, child))
            figures["startup warm"] = *startup;
        x.drainUntilQuiet(600ms, Clock::now() + 20s);
        const bench::Usage opening = bench::usageOf(bench::processTree(child->pid()));
        figures["opening switches"] = static_cast<double>(opening.switches);
        measureUsage(settings, child->pid(), "rest", figures);
        child->stop();
        x.forgetWindow();
    }

    const auto ask = [&](const std::string& command) {
        child->write(command + '\n');
        return child->read('\n', Clock::now() + 60s);
    };
    std::vector<TapTiming> taps;
    int missed = 0;
    for (int package = 0; package < 4; ++package) {
        child = std::make_unique<Child>(std::vector<std::string> { settings.benchApp.string() },
            environment, Child::Pipes::Standard);
        if (!x.watchWindowOf(child->pid(), Clock::now() + 20s)
            || ask("goto " + std::to_string(package)) != "ok")
            break;
        x.drainUntilQuiet(200ms, Clock::now() + 10s);
        const Rect clock = parseRect(ask("clock")).value_or(Rect {});
        const Rect ignore { clock.x - x.originX(), clock.y - x.originY(), clock.width,
            clock.height };
        if (package == 0 && !settings.tapsOnly)
            measureUsage(settings, child->pid(), "clock", figures);
        // A tap counts when it moved the attempt on; one that did not is tried again, a few
        // times at most. The pause keeps each press clear of the window's guard, which drops a
        // press within 300 ms of a change of screen as the end of a double-click.
        for (int question = 1, misses = 0; misses < 3;) {
            const auto option = parseRect(ask("option"));
            if (!option)
                break;
            const auto screen = ask("screen");
            const auto timing = tap(x, *option, ignore);
            if (timing && ask("screen") != screen) {
                taps.push_back(*timing);
                if (settings.verbose)
                    std::cerr << "  package " << package << " question " << question << ": "
                              << timing->first << " ms, last " << timing->last << " ms, "
                              << timing->frames << " frames\n";
                ++question;
                misses = 0;
            } else {
                ++misses;
                ++missed;
            }
            std::this_thread::sleep_for(400ms);
        }
        if (package == 0)
            figures["pss"] = bench::pssOf(bench::processTree(child->pid()));
        child->stop();
        x.forgetWindow();
    }
    addTaps(taps, figures);
    figures["taps missed"] = missed;
    return figures;
}

// Warm start-ups alone, taking turns between the window, the one before and the bare window,
// for a median tight enough to compare start-up changes by.
void measureStartups(XWatch& x, const std::vector<std::pair<std::string, Settings>>& subjects,
    const std::filesystem::path& bare, int count)
{
    std::vector<std::vector<double>> times(subjects.size() + 1);
    for (int round = 0; round < count; ++round) {
        for (std::size_t i = 0; i <= subjects.size(); ++i) {
            const Settings& settings = subjects[std::min(i, subjects.size() - 1)].second;
            const auto program = i < subjects.size() ? settings.app : bare;
            std::unique_ptr<Child> child;
            const auto start = [&] {
                return std::make_unique<Child>(std::vector<std::string> { program.string() },
                    environmentFor(settings), Child::Pipes::None);
            };
            if (const auto startup = launch(x, start, child))
                times[i].push_back(*startup);
            x.drainUntilQuiet(300ms, Clock::now() + 20s);
            child->stop();
            x.forgetWindow();
        }
    }
    std::printf("\nWarm start-up to first frame, medians of %d (ms)\n\n", count);
    for (std::size_t i = 0; i <= subjects.size(); ++i) {
        const std::string name = i < subjects.size() ? subjects[i].first : "bare Qt window";
        std::printf("| %s | %.1f |\n", name.c_str(), times[i].empty() ? -1.0 : median(times[i]));
    }
}

// A window resized through the X protocol, as a user's drag resizes it: from full HD to a
// laptop's size, a phone's and back. After each step the window's picture is grabbed every
// ~16 ms for a second and held against the one it settles on.
constexpr std::pair<int, int> kResizeRoad[]
    = { { 1920, 1080 }, { 1280, 800 }, { 360, 640 }, { 1280, 800 }, { 1920, 1080 } };
constexpr auto kResizeWatch = 1s;
constexpr auto kGrabEvery = 16ms;

// A picture shrunk to the mean of each 8x8 block: enough to tell a layout from another, small
// enough to keep a second's worth.
struct Thumbnail {
    int width = 0;
    int height = 0;
    std::vector<std::array<int, 3>> blocks;
};

Thumbnail thumbnailOf(const bench::Picture& picture)
{
    constexpr int kBlock = 8;
    Thumbnail made { picture.width / kBlock, picture.height / kBlock, {} };
    made.blocks.resize(static_cast<std::size_t>(made.width) * made.height);
    for (int y = 0; y < made.height * kBlock; ++y) {
        for (int x = 0; x < made.width * kBlock; ++x) {
            const uint32_t pixel = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
            auto& block
                = made.blocks[static_cast<std::size_t>(y / kBlock) * made.width + x / kBlock];
            for (int channel = 0; channel < 3; ++channel)
                block[channel] += static_cast<int>((pixel >> (16 - 8 * channel)) & 0xff);
        }
    }
    for (auto& block : made.blocks) {
        for (int& channel : block)
            channel /= kBlock * kBlock;
    }
    return made;
}

// The share of blocks that differ between two thumbnails; all when their sizes differ.
double differingShare(const Thumbnail& a, const Thumbnail& b)
{
    if (a.width != b.width || a.height != b.height || a.blocks.empty())
        return 1;
    std::size_t differing = 0;
    for (std::size_t i = 0; i < a.blocks.size(); ++i) {
        for (int channel = 0; channel < 3; ++channel) {
            if (std::abs(a.blocks[i][channel] - b.blocks[i][channel]) > 8) {
                ++differing;
                break;
            }
        }
    }
    return static_cast<double>(differing) / static_cast<double>(a.blocks.size());
}

// The share of pure black pixels: the screen's black root showing through a part of the window
// its client has not painted (nothing the app draws is pure black).
double unpaintedShare(const bench::Picture& picture)
{
    if (picture.pixels.empty())
        return 1;
    const auto black = std::count(picture.pixels.begin(), picture.pixels.end(), 0U);
    return static_cast<double>(black) / static_cast<double>(picture.pixels.size());
}

// One step's figures: grabs with an unpainted part (over 0.1 % black), the last of them and
// the moment from which every grab is the settled picture (within 2 % of its blocks, room for
// the clock's tick), in ms after the resize.
struct ResizeFigures {
    double grabs = 0;
    double unpainted = 0;
    double lastUnpaintedMs = 0;
    double settledMs = 0;
};

std::optional<ResizeFigures> watchResize(XWatch& x, int width, int height, bool verbose)
{
    x.drainUntilQuiet(50ms, Clock::now() + 2s);
    const auto begin = Clock::now();
    x.resize(width, height);
    std::vector<std::pair<double, Thumbnail>> grabs;
    ResizeFigures figures;
    for (auto next = begin; next < begin + kResizeWatch; next += kGrabEvery) {
        std::this_thread::sleep_until(next);
        const auto picture = x.grab();
        if (!picture)
            return std::nullopt;
        const double at = ms(Clock::now() - begin);
        if (unpaintedShare(*picture) > 0.001) {
            ++figures.unpainted;
            figures.lastUnpaintedMs = at;
        }
        grabs.emplace_back(at, thumbnailOf(*picture));
    }
    figures.grabs = static_cast<double>(grabs.size());
    const Thumbnail& settled = grabs.back().second;
    for (auto grab = grabs.rbegin(); grab != grabs.rend(); ++grab) {
        if (differingShare(grab->second, settled) > 0.02)
            break;
        figures.settledMs = grab->first;
    }
    if (verbose) {
        for (const auto& [at, thumbnail] : grabs) {
            std::cerr << "  to " << width << 'x' << height << " at " << at
                      << " ms: " << 100 * differingShare(thumbnail, settled)
                      << " % of the settled differs\n";
        }
    }
    return figures;
}

// The driven window on a question, taken along the resize road `rounds` times, beside the one
// before where given; medians of each step's figures.
void measureResizes(
    XWatch& x, const std::vector<std::pair<std::string, Settings>>& subjects, int rounds)
{
    constexpr std::size_t kSteps = std::size(kResizeRoad) - 1;
    // By subject and step, each round's figures.
    std::vector<std::array<std::vector<ResizeFigures>, kSteps>> seen(subjects.size());
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t subject = 0; subject < subjects.size(); ++subject) {
            const Settings& settings = subjects[subject].second;
            Child child(
                { settings.benchApp.string() }, environmentFor(settings), Child::Pipes::Standard);
            child.write("goto 0\n");
            if (!x.watchWindowOf(child.pid(), Clock::now() + 20s)
                || child.read('\n', Clock::now() + 60s) != "ok")
                continue;
            x.resize(kResizeRoad[0].first, kResizeRoad[0].second);
            x.drainUntilQuiet(500ms, Clock::now() + 10s);
            for (std::size_t step = 0; step < kSteps; ++step) {
                const auto [width, height] = kResizeRoad[step + 1];
                if (const auto figures = watchResize(x, width, height, settings.verbose))
                    seen[subject][step].push_back(*figures);
            }
            child.stop();
            x.forgetWindow();
        }
    }
    std::printf("\nResizes by the X protocol, grabs every %d ms for %d ms after, medians of %d\n\n",
        static_cast<int>(kGrabEvery.count()),
        static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(kResizeWatch).count()),
        rounds);
    std::printf("| step | program | grabs | grabs with an unpainted part | last unpainted (ms) | "
                "settled (ms) |\n|---|---|---:|---:|---:|---:|\n");
    for (std::size_t step = 0; step < kSteps; ++step) {
        for (std::size_t subject = 0; subject < subjects.size(); ++subject) {
            const auto& rows = seen[subject][step];
            const auto column = [&](double ResizeFigures::*figure) {
                std::vector<double> values;
                for (const auto& row : rows)
                    values.push_back(row.*figure);
                return median(values);
            };
            std::printf("| %dx%d to %dx%d | %s | %.0f | %.0f | %.0f | %.0f |\n",
                kResizeRoad[step].first, kResizeRoad[step].second, kResizeRoad[step + 1].first,
                kResizeRoad[step + 1].second, subjects[subject].first.c_str(),
                column(&ResizeFigures::grabs), column(&ResizeFigures::unpainted),
                column(&ResizeFigures::lastUnpaintedMs), column(&ResizeFigures::settledMs));
        }
    }
}

// The bare Qt window, as the app's floor: start-up, the launch and rest at its first frame,
// then a copy that repaints a count-down once a second, as the clock does.
Figures measureBare(XWatch& x, const Settings& settings)
{
    Figures figures;
    const auto environment = environmentFor(settings);
    std::unique_ptr<Child> child;
    const auto start = [&](std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), settings.bare.string());
        return [&, arguments] {
            return std::make_unique<Child>(arguments, environment, Child::Pipes::None);
        };
    };
    if (const auto startup = launch(x, start({}), child))
        figures["startup warm"] = *startup;
    x.drainUntilQuiet(600ms, Clock::now() + 20s);
    figures["opening switches"]
        = static_cast<double>(bench::usageOf(bench::processTree(child->pid())).switches);
    measureUsage(settings, child->pid(), "rest", figures);
    figures["pss"] = bench::pssOf(bench::processTree(child->pid()));
    child->stop();
    x.forgetWindow();

    if (launch(x, start({ "tick" }), child)) {
        x.drainUntilQuiet(600ms, Clock::now() + 20s);
        measureUsage(settings, child->pid(), "clock", figures);
    }
    child->stop();
    x.forgetWindow();
    return figures;
}

// The Chromium debugging protocol over its pipe: one command, its answer.
class Debugger {
public:
    explicit Debugger(Child& chromium)
        : m_chromium(chromium)
    {
    }

    std::optional<nlohmann::json> send(const std::string& method, nlohmann::json params = {})
    {
        nlohmann::json message { { "id", ++m_id }, { "method", method } };
        message["params"] = params.is_null() ? nlohmann::json::object() : params;
        if (!m_session.empty())
            message["sessionId"] = m_session;
        m_chromium.write(message.dump() + '\0');
        const auto deadline = Clock::now() + 20s;
        while (const auto text = m_chromium.read('\0', deadline)) {
            const auto answer = nlohmann::json::parse(*text, nullptr, false);
            if (answer.is_object() && answer.value("id", 0) == m_id)
                return answer.contains("result") ? std::optional(answer["result"]) : std::nullopt;
        }
        return std::nullopt;
    }

    bool attachToPage()
    {
        const auto targets = send("Target.getTargets");
        if (!targets)
            return false;
        for (const auto& target : (*targets)["targetInfos"]) {
            if (target.value("type", "") != "page")
                continue;
            const auto attached = send("Target.attachToTarget",
                { { "targetId", target["targetId"] }, { "flatten", true } });
            if (!attached)
                return false;
            m_session = (*attached)["sessionId"];
            return true;
        }
        return false;
    }

    // The rectangle on the screen of the first element matching `selector`.
    std::optional<Rect> rectOf(const std::string& selector)
    {
        const std::string expression = "(() => { const e = document.querySelector('" + selector
            + "'); if (!e) return null; const r = e.getBoundingClientRect(); return [r.x + "
              "screenX + outerWidth - innerWidth, r.y + screenY + outerHeight - innerHeight, "
              "r.width, r.height].map(Math.round); })()";
        const auto result
            = send("Runtime.evaluate", { { "expression", expression }, { "returnByValue", true } });
        if (!result || !(*result)["result"]["value"].is_array())
            return std::nullopt;
        const auto& value = (*result)["result"]["value"];
        return Rect { value[0], value[1], value[2], value[3] };
    }

private:
    Child& m_chromium;
    std::string m_session;
    int m_id = 0;
};

// The reference page: start-up cold (fresh profile, empty page cache) and warm, the clock
// running, a tap on the first option of each question, then rest on its score screen.
Figures measurePage(XWatch& x, const Settings& settings)
{
    Figures figures;
    const auto profile = std::filesystem::temp_directory_path()
        / ("latihan-bench-chromium-" + std::to_string(getpid()));
    std::filesystem::remove_all(profile);
    const auto startChromium = [&] {
        return std::make_unique<Child>(
            std::vector<std::string> { "chromium", "--no-sandbox", "--no-first-run",
                "--no-default-browser-check", "--disable-extensions", "--disable-sync",
                "--disable-background-networking", "--disable-component-update",
                "--ozone-platform=x11", "--window-position=0,0", "--window-size=420,760",
                "--remote-debugging-pipe", "--user-data-dir=" + profile.string(),
                "--app=file://" + std::filesystem::absolute(settings.page).string() },
            environmentFor(settings), Child::Pipes::Debugging);
    };
    std::unique_ptr<Child> child;
    const bool cold = bench::dropCaches();
    if (const auto startup = launch(x, startChromium, child); startup && cold)
        figures["startup cold"] = *startup;
    x.drainUntilQuiet(600ms, Clock::now() + 20s);
    child->stop();
    x.forgetWindow();

    if (const auto startup = launch(x, startChromium, child))
        figures["startup warm"] = *startup;
    x.drainUntilQuiet(600ms, Clock::now() + 20s);
    figures["opening switches"]
        = static_cast<double>(bench::usageOf(bench::processTree(child->pid())).switches);
    Debugger debugger(*child);
    if (debugger.attachToPage()) {
        measureUsage(settings, child->pid(), "clock", figures);
        const Rect clock = debugger.rectOf("#clock").value_or(Rect {});
        const Rect ignore { clock.x - x.originX(), clock.y - x.originY(), clock.width,
            clock.height };
        std::vector<TapTiming> taps;
        for (int question = 0; question < 50; ++question) {
            const auto option = debugger.rectOf(".opt");
            if (!option)
                break;
            if (question == 20)
                figures["pss"] = bench::pssOf(bench::processTree(child->pid()));
            if (const auto timing = tap(x, *option, ignore))
                taps.push_back(*timing);
            std::this_thread::sleep_for(150ms);
        }
        addTaps(taps, figures);
        x.drainUntilQuiet(300ms, Clock::now() + 5s);
        measureUsage(settings, child->pid(), "rest", figures);
    }
    child->stop();
    x.forgetWindow();
    std::filesystem::remove_all(profile);
    return figures;
}

struct Row {
    const char* label;
    const char* key;
    int decimals;
};

constexpr Row kRows[] = {
    { "start-up to first frame, warm (ms)", "startup warm", 1 },
    { "start-up to first frame, cold (ms)", "startup cold", 1 },
    { "PSS after 20 answers (MB)", "pss", 1 },
    { "CPU at rest (% of a core)", "cpu rest", 3 },
    { "CPU, clock running (% of a core)", "cpu clock", 3 },
    { "CPU a second, clock running (ms)", "cpu ms/s clock", 3 },
    { "context switches a second, rest", "switches/s rest", 1 },
    { "context switches a second, clock", "switches/s clock", 1 },
    { "context switches, launch to rest", "opening switches", 0 },
    { "threads at rest", "threads rest", 0 },
    { "tap to next frame p50 (ms)", "tap p50", 2 },
    { "tap to next frame p99 (ms)", "tap p99", 2 },
    { "tap to last repaint p99 (ms)", "tap last p99", 2 },
    { "frames drawn a tap (median)", "tap frames", 0 },
    { "taps timed a round", "taps", 0 },
    { "taps that did not move on a round", "taps missed", 0 },
};

std::string cell(double value, int decimals)
{
    if (value < 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

std::optional<double> medianOf(const std::vector<Figures>& rounds, const std::string& key)
{
    std::vector<double> values;
    for (const auto& figures : rounds) {
        if (const auto found = figures.find(key); found != figures.end())
            values.push_back(found->second);
    }
    if (values.empty())
        return std::nullopt;
    return median(values);
}

// A private X server on a free display number, ended with the benchmark.
std::unique_ptr<Child> startXServer(std::string& display, const std::string& screen)
{
    for (int number = 71; number < 99; ++number) {
        if (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))
            || std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            continue;
        display = ":" + std::to_string(number);
        auto server
            = std::make_unique<Child>(std::vector<std::string> { "Xvfb", display, "-screen", "0",
                                          screen + "x24", "-br", "-nolisten", "tcp", "-noreset" },
                std::vector<std::string> {}, Child::Pipes::None);
        for (int i = 0; i < 100; ++i) {
            std::this_thread::sleep_for(50ms);
            if (XWatch(display.c_str()).isConnected())
                return server;
        }
    }
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::cerr << "usage: " << argv[0] << " APP BENCH_APP PAGE [BEFORE_APP BEFORE_BENCH_APP]\n";
        return 2;
    }
    Settings settings;
    settings.app = argv[1];
    settings.benchApp = argv[2];
    settings.page = argv[3];
    if (const char* rounds = std::getenv("LATIHAN_BENCH_ROUNDS"))
        settings.rounds = std::max(1, std::atoi(rounds));
    if (const char* seconds = std::getenv("LATIHAN_BENCH_SECONDS"))
        settings.window = std::chrono::milliseconds(std::max(1, std::atoi(seconds)) * 1000);
    settings.verbose = std::getenv("LATIHAN_BENCH_VERBOSE") != nullptr;
    settings.tapsOnly = std::getenv("LATIHAN_BENCH_TAPS_ONLY") != nullptr;
    if (const char* startups = std::getenv("LATIHAN_BENCH_STARTUPS"))
        settings.startups = std::max(0, std::atoi(startups));
    if (const char* resizes = std::getenv("LATIHAN_BENCH_RESIZES"))
        settings.resizes = std::max(0, std::atoi(resizes));
    settings.bare = std::filesystem::path(argv[0]).parent_path() / "latihan-bare-qt-window";
    const bool withBare = std::filesystem::exists(settings.bare);
    const bool withBefore = argc >= 6;
    Settings before = settings;
    if (withBefore) {
        before.app = argv[4];
        before.benchApp = argv[5];
    }

    // The resize road's widest step fills a full-HD screen.
    const auto server
        = startXServer(settings.display, settings.resizes > 0 ? "1920x1080" : "1280x1024");
    if (!server) {
        std::cerr << "window bench: could not start Xvfb\n";
        return 1;
    }
    before.display = settings.display;
    XWatch x(settings.display.c_str());
    if (!x.isConnected()) {
        std::cerr << "window bench: could not connect to Xvfb on " << settings.display << '\n';
        return 1;
    }
    if (settings.startups > 0 || settings.resizes > 0) {
        std::vector<std::pair<std::string, Settings>> subjects { { "window", settings } };
        if (withBefore)
            subjects.emplace_back("before", before);
        if (settings.startups > 0)
            measureStartups(x, subjects, settings.bare, settings.startups);
        else
            measureResizes(x, subjects, settings.resizes);
        return 0;
    }
    std::vector<Figures> app;
    std::vector<Figures> old;
    std::vector<Figures> bare;
    std::vector<Figures> page;
    for (int round = 1; round <= settings.rounds; ++round) {
        std::cerr << "window bench: round " << round << " of " << settings.rounds << '\n';
        app.push_back(measureApp(x, settings));
        if (withBefore)
            old.push_back(measureApp(x, before));
        if (settings.tapsOnly)
            continue;
        if (withBare)
            bare.push_back(measureBare(x, settings));
        page.push_back(measurePage(x, settings));
    }

    std::printf("\nWindow app, bare Qt window and reference page, medians of %d rounds\n\n",
        settings.rounds);
    std::printf("| figure | window |%s bare Qt window | page | window / page |\n",
        withBefore ? " before |" : "");
    std::printf("|---|---:|%s---:|---:|---:|\n", withBefore ? "---:|" : "");
    for (const Row& row : kRows) {
        const auto ours = medianOf(app, row.key);
        const auto theirs = medianOf(page, row.key);
        std::string line
            = std::string("| ") + row.label + " | " + cell(ours.value_or(-1), row.decimals) + " |";
        if (withBefore)
            line += " " + cell(medianOf(old, row.key).value_or(-1), row.decimals) + " |";
        line += " " + cell(medianOf(bare, row.key).value_or(-1), row.decimals) + " |";
        line += " " + cell(theirs.value_or(-1), row.decimals) + " | ";
        line += ours && theirs && *theirs > 0 ? cell(*ours / *theirs, 2) : std::string("-");
        std::printf("%s |\n", line.c_str());
    }
    return 0;
}
