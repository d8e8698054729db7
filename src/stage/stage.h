#pragma once

#include "stage/platform.h"
#include "stage/sequence.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace stage {

enum class TapOutcome { Ran, Missing, Hidden, Left };

// What changed on the stage since a view last took the changes: the controls whose visibility,
// handlers, text, pane settings or nested position changed, each listed once, and whether any
// control came or went or the main sequence moved (then the list says too little, and a view
// looks at every control again). The pointers hold until the next event reaches the stage.
struct Changes {
    bool placement = false;
    std::vector<const Control*> controls;
};

// The root of the display: the main sequence, the key handler and the events that reach them
// (taps, key-downs, display ticks). It owns no app knowledge; it tells the platform when the
// display tick is needed.
class Stage {
public:
    Stage(Platform& platform, const SequenceDef& mainDef);
    ~Stage();

    const Platform& platform() const { return *m_platform; }
    Platform& platform() { return *m_platform; }
    const Sequence& main() const { return *m_main; }
    Sequence& main() { return *m_main; }

    // Places the main sequence at position 1, playing, and reaches it.
    void start();

    // The control at a path such as "menu/responexit/button1": the names from the main
    // sequence down, joined by '/'. `hidden` tells whether it or a sequence holding it is hidden.
    struct Located {
        Control* control = nullptr;
        Sequence* owner = nullptr;
        bool hidden = false;
    };
    Located locate(std::string_view path);

    // A tap on the button at a path.
    TapOutcome tap(std::string_view path);
    // Every key-down, whatever the key, goes to the one registered handler.
    void keyDown();
    void setKeyHandler(std::function<void()> handler) { m_keyHandler = std::move(handler); }
    bool hasKeyHandler() const { return static_cast<bool>(m_keyHandler); }
    // One display tick: every playing sequence moves on one position.
    void displayTick();
    bool isPlaying() const { return m_playing > 0; }

    void leave();
    bool hasLeft() const { return m_left; }

    // Called each time the main sequence reaches a position, repeats included.
    void setMainReachedListener(std::function<void(int)> listener)
    {
        m_mainReached = std::move(listener);
    }

    // For sequences and controls.
    void playingChanged(int delta);
    void mainReached(int position)
    {
        if (m_mainReached)
            m_mainReached(position);
    }
    std::uint64_t nextControlId() { return ++m_lastControlId; }
    void controlChanged(Control& control);
    void placementChanged()
    {
        m_changes.placement = true;
        m_changes.controls.clear();
    }

    // The changes so far, handed over and forgotten.
    Changes takeChanges();

private:
    Platform* m_platform;
    std::uint64_t m_lastControlId = 0;
    int m_playing = 0;
    bool m_left = false;
    std::function<void()> m_keyHandler;
    std::function<void(int)> m_mainReached;
    Changes m_changes;
    std::uint64_t m_changeRound = 1;
    std::unique_ptr<Sequence> m_main;
};

} // namespace stage
