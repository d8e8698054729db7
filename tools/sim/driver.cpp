/*
 * Turns lines of text commands into actions on the app and answers each with a line of text or
 * JSON. The constructor ties the simulated platform's display ticks to the stage and records each
 * position the main sequence reports, then starts the app. After that, handle splits a line into
 * command and argument, acts on the stage or the platform, and builds the answer. The recorded
 * positions pile up until the history command reads and clears them. Both quit and a tap that
 * makes the app leave set the done flag.
 */
#include "tools/sim/driver.h"

#include "packages/packages.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace sim {

namespace {

    using nlohmann::ordered_json;

    // 40 ms gives 25 ticks for each second of simulated time.
    constexpr std::chrono::milliseconds kDisplayTickPeriod { 40 };

    // Also removes a carriage return, so input with CR LF line ends works.
    std::string_view trim(std::string_view text)
    {
        const auto first = text.find_first_not_of(" \t\r");
        if (first == std::string_view::npos)
            return {};
        const auto last = text.find_last_not_of(" \t\r");
        return text.substr(first, last - first + 1);
    }

    constexpr long long kMaxCount = 1'000'000'000'000;
    constexpr std::size_t kExcerptLength = 40;

    // A whole decimal number from 0 to 10^12, or nothing.
    std::optional<long long> count(std::string_view text)
    {
        // The number must fill the whole text: "10x" stops early, while an empty text or a number
        // too big for the type gives an error. "-5" parses and is then refused by the range test.
        long long value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size() || value < 0
            || value > kMaxCount)
            return std::nullopt;
        return value;
    }

    // A short, printable copy of untrusted input for an answer line: it may be megabytes long
    // and hold any byte.
    std::string excerpt(std::string_view text)
    {
        std::string out;
        for (const char c : text.substr(0, kExcerptLength))
            out += c >= ' ' && c <= '~' ? c : '?';
        if (text.size() > kExcerptLength)
            out += "...";
        return out;
    }

    const char* kindName(stage::ControlKind kind)
    {
        switch (kind) {
        case stage::ControlKind::Button:
            return "button";
        case stage::ControlKind::Label:
            return "label";
        case stage::ControlKind::Sequence:
            return "sequence";
        case stage::ControlKind::Pane:
            return "pane";
        }
        return "";
    }

    // Writes nested sequences into the same flat object, each key being the path from the main
    // sequence, such as "outer/inner". A parent's entry comes before those of its children.
    void describe(const stage::Sequence& sequence, const std::string& prefix, ordered_json& out)
    {
        for (const auto& control : sequence.controls()) {
            const std::string path = prefix + control->name();
            ordered_json entry;
            entry["kind"] = kindName(control->kind());
            entry["visible"] = control->isVisible();
            switch (control->kind()) {
            case stage::ControlKind::Button: {
                entry["handlers"] = ordered_json::array();
                for (const auto* handler : control->handlers())
                    entry["handlers"].push_back(handler->name);
                break;
            }
            case stage::ControlKind::Label:
                entry["text"] = control->text();
                break;
            case stage::ControlKind::Sequence:
                entry["position"] = control->sequence()->position();
                entry["mode"] = control->sequence()->isPlaying() ? "playing" : "resting";
                if (!control->def().tag.empty())
                    entry["variant"] = control->def().tag;
                break;
            case stage::ControlKind::Pane:
                entry["applied"] = control->timesApplied();
                break;
            }
            // A second control with the same path would replace the first one's entry.
            out[path] = std::move(entry);
            if (const stage::Sequence* nested = control->sequence())
                describe(*nested, path + "/", out);
        }
    }

    // A whole value is written without a decimal part: 50.0 becomes 50, while 33.5 stays as it is.
    ordered_json number(double value)
    {
        if (value == std::floor(value))
            return static_cast<long long>(value);
        return value;
    }

} // namespace

Driver::Driver(const content::Bank& bank)
    : m_platform(kDisplayTickPeriod)
    , m_app(m_platform, bank)
{
    // Both callbacks are set before the start, so ticks and positions that come during it are not
    // lost. They hold this object's address, so it must stay where it is while they can be called.
    m_platform.onDisplayTick = [this] { m_app.stage().displayTick(); };
    m_app.stage().setMainReachedListener([this](int position) { m_history.push_back(position); });
    m_app.start();
}

std::string Driver::handle(std::string_view line)
{
    line = trim(line);
    if (line.empty() || line.front() == '#')
        return {};
    // Only the first space splits the line, so an argument may hold spaces itself. With no space,
    // the whole line is the command.
    const auto space = line.find(' ');
    const std::string_view command = line.substr(0, space);
    const std::string_view argument
        = space == std::string_view::npos ? std::string_view {} : trim(line.substr(space + 1));
    // Runs one of the answer methods, but refuses the command when anything follows it.
    const auto noArgument = [&](std::string (Driver::*answer)()) -> std::string {
        if (!argument.empty())
            return "error: " + excerpt(command) + " takes no argument";
        return (this->*answer)();
    };

    if (command == "frames") {
        const auto frames = count(argument);
        if (!frames)
            return "error: frames needs a whole number of display ticks from 0 to 1000000000000, "
                   "such as frames 10";
        // Ticks the stage directly, without moving the platform's clock. It ends as soon as the
        // stage stops playing, so a large count is cheap on a resting screen and the answer is
        // still "ok".
        for (long long i = 0; i < *frames && m_app.stage().isPlaying(); ++i)
            m_app.stage().displayTick();
        return "ok";
    }
    if (command == "wait") {
        const auto milliseconds = count(argument);
        if (!milliseconds)
            return "error: wait needs a whole number of milliseconds from 0 to 1000000000000, such "
                   "as wait 1000";
        // Moves the platform's clock instead, and the stage gets its ticks through the callback
        // set in the constructor.
        m_platform.advance(std::chrono::milliseconds(*milliseconds));
        return "ok";
    }
    if (command == "tap") {
        if (argument.empty())
            return "error: tap needs the path of a button, such as tap btn_hit";
        // Only a tap that ran goes on to the check below; the other outcomes are answered as
        // ignored and leave the done flag alone.
        switch (m_app.stage().tap(argument)) {
        case stage::TapOutcome::Ran:
            break;
        case stage::TapOutcome::Missing:
            return "ignored: no button " + excerpt(argument) + " on this screen";
        case stage::TapOutcome::Hidden:
            return "ignored: " + excerpt(argument) + " is hidden";
        case stage::TapOutcome::Left:
            return "ignored: the app has left";
        }
        // The action just run may have closed the app, which ends the session as quit does.
        if (m_app.stage().hasLeft()) {
            m_done = true;
            return "exited";
        }
        return "ok";
    }
    if (command == "key") {
        m_app.stage().keyDown();
        return "ok";
    }
    if (command == "state")
        return noArgument(&Driver::stateAnswer);
    if (command == "history")
        return noArgument(&Driver::history);
    if (command == "bank")
        return noArgument(&Driver::bankAnswer);
    if (command == "quit") {
        if (!argument.empty())
            return "error: quit takes no argument";
        // The answer is empty, as for a blank line or a comment, so the flag is what tells the
        // end.
        m_done = true;
        return {};
    }
    return "error: unknown command \"" + excerpt(command)
        + "\"; the commands are frames, wait, tap, key, state, history, bank, quit";
}

std::string Driver::stateAnswer()
{
    const stage::Sequence& main = m_app.stage().main();
    // This type keeps keys in the order they are added, so the output order follows the code.
    ordered_json out;
    out["screen"] = main.position();
    out["mode"] = main.isPlaying() ? "playing" : "resting";
    out["tick_ms"] = m_platform.displayTickPeriod().count();
    ordered_json controls = ordered_json::object();
    describe(main, "", controls);
    out["controls"] = std::move(controls);
    ordered_json packagesOut = ordered_json::object();
    for (const auto& info : packages::kCatalogue) {
        const auto& state = m_app.packages().state(info.id);
        const std::string suffix(info.suffix);
        // A package not yet started is listed as null, so each one in the catalogue has a key.
        if (!state.hasStarted()) {
            packagesOut[suffix] = nullptr;
            continue;
        }
        packagesOut[suffix] = { { "skor", number(state.skor) }, { "jCount", state.jCount },
            { "mCount", state.mCount }, { "dCount", state.dCount },
            { "totalCount", state.totalCount }, { "jteks", state.jteks }, { "mteks", state.mteks },
            { "dteks", state.dteks }, { "clock", state.isClockRunning() ? "running" : "stopped" } };
    }
    out["packages"] = std::move(packagesOut);
    out["running_timers"] = m_platform.runningTimerCount();
    out["debug"] = m_platform.debugLines;
    out["exited"] = m_app.stage().hasLeft();
    return out.dump();
}

std::string Driver::history()
{
    // Written out before the clearing, so each answer holds only the positions reached since the
    // last one.
    std::string answer = ordered_json(m_history).dump();
    m_history.clear();
    return answer;
}

std::string Driver::bankAnswer()
{
    ordered_json out = ordered_json::object();
    for (const packages::PackageInfo& info : packages::kCatalogue) {
        const content::PackageItems& items = m_app.packages().items(info.id);
        std::string keys;
        // Keys count from 0, so the keys 0, 2 and 1 are written as "acb".
        for (const auto& question : items.questions)
            keys += static_cast<char>('a' + question.key);
        out[items.suffix] = { { "questions", items.questions.size() },
            { "essays", items.essays.size() }, { "keys", keys } };
    }
    return out.dump();
}

} // namespace sim
