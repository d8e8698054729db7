/*
 * Passes taps, keys and display ticks down to the main sequence and collects what changed for a
 * view to take. Sequences and controls report back while an event runs, so changes pile up until
 * takeChanges(). After leave(), taps, keys and ticks no longer have an effect.
 */
#include "stage/stage.h"

#include <utility>

namespace stage {

Stage::Stage(Platform& platform, const SequenceDef& mainDef)
    : m_platform(&platform)
    , m_main(std::make_unique<Sequence>(mainDef, *this, nullptr))
{
}

Stage::~Stage()
{
    // Removing a playing sequence still calls playingChanged(), which may reach the platform, so
    // the platform must outlive the stage.
    m_main.reset();
}

void Stage::start()
{
    m_main->place(Mode::Playing);
}

Stage::Located Stage::locate(std::string_view path)
{
    Located found;
    Sequence* sequence = m_main.get();
    while (true) {
        const auto slash = path.find('/');
        Control* control = sequence->control(path.substr(0, slash));
        if (!control)
            return {};
        // Hiddenness adds up along the path: a visible button inside a hidden menu counts as
        // hidden.
        found.hidden = found.hidden || !control->isVisible();
        if (slash == std::string_view::npos) {
            found.control = control;
            found.owner = sequence;
            return found;
        }
        sequence = control->sequence();
        if (!sequence)
            return {};
        path.remove_prefix(slash + 1);
    }
}

TapOutcome Stage::tap(std::string_view path)
{
    if (m_left)
        return TapOutcome::Left;
    const auto button = [this](std::string_view at) {
        const Located found = locate(at);
        return found.control && found.control->kind() == ControlKind::Button ? found : Located {};
    };
    Located found = button(path);
    if (!found.control)
        return TapOutcome::Missing;
    if (found.hidden)
        return TapOutcome::Hidden;
    // A handler may remove the button it was tapped on; look it up again before each one.
    for (std::size_t i = 0;; ++i) {
        if (i > 0)
            found = button(path);
        // The handler count is read afresh each round, so a handler attached during the tap runs
        // too.
        if (m_left || !found.control || i >= found.control->handlers().size())
            break;
        found.control->handlers()[i]->run(*found.owner);
    }
    return TapOutcome::Ran;
}

void Stage::keyDown()
{
    if (m_keyHandler && !m_left)
        m_keyHandler();
}

void Stage::displayTick()
{
    if (!m_left)
        m_main->tick();
}

void Stage::leave()
{
    if (m_left)
        return;
    // Set before the call, so a second leave() from within it does nothing.
    m_left = true;
    m_platform->leave();
}

void Stage::controlChanged(Control& control)
{
    // After a placement the view looks at every control anyway.
    if (m_changes.placement || control.m_listedIn == m_changeRound)
        return;
    control.m_listedIn = m_changeRound;
    m_changes.controls.push_back(&control);
}

Changes Stage::takeChanges()
{
    // A new round number makes all earlier marks stale at once: a control marked 4 can be listed
    // again in round 5.
    ++m_changeRound;
    return std::exchange(m_changes, {});
}

void Stage::playingChanged(int delta)
{
    // Only the edges matter: 0 to 1 turns the tick on, 1 to 2 changes nothing, 1 to 0 turns it
    // off.
    const bool wasPlaying = m_playing > 0;
    m_playing += delta;
    if (wasPlaying != (m_playing > 0))
        m_platform->setDisplayTickActive(m_playing > 0);
}

} // namespace stage
