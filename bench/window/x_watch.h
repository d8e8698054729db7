#pragma once

#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <sys/types.h>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// A rectangle of a window that a client drew into.
struct Damage {
    Clock::time_point at;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What a window shows on the screen: its pixels as 0xRRGGBB, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

// The benchmark's view of the X server: which top-level window a process maps, what that
// window's client draws (damage events, as the server sees them) and fake mouse clicks. It
// knows nothing of the programs it watches.
class XWatch {
public:
    explicit XWatch(const char* display);
    ~XWatch();
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    bool isConnected() const { return m_connection != nullptr; }

    // Waits for a top-level window of `pid` to be mapped and watches what is drawn into it from
    // then on; false when none appears before the deadline.
    bool watchWindowOf(pid_t pid, Clock::time_point deadline);
    // The next drawing into the watched window, or none before the deadline.
    std::optional<Damage> nextDamage(Clock::time_point deadline);
    // Drawing keeps arriving until it has been quiet for `quiet`; returns how many came.
    int drainUntilQuiet(std::chrono::milliseconds quiet, Clock::time_point deadline);
    // A left button pressed at a point of the screen and released, through the server's test
    // extension: two steps, so what the press draws can be told from what the click draws.
    void press(int x, int y);
    void release();
    void forgetWindow();
    // Moves the watched window to the screen's corner at this size, as a window manager would
    // on the user's drag; no window manager runs, so the server applies it at once.
    void resize(int width, int height);
    // What the watched window shows now, or none when the server will not say.
    std::optional<Picture> grab();
    // Where the watched window stands on the screen.
    int originX() const { return m_originX; }
    int originY() const { return m_originY; }

private:
    std::optional<pid_t> pidOf(xcb_window_t window);
    bool waitReadable(Clock::time_point deadline);
    void dropCreationReport();

    xcb_connection_t* m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pidAtom = 0;
    uint8_t m_damageEvent = 0;
    xcb_window_t m_window = 0;
    uint32_t m_damage = 0;
    int m_originX = 0;
    int m_originY = 0;
};

} // namespace bench
