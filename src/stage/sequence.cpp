/*
 * Moves sequences through numbered positions and keeps alive the controls whose span covers the
 * current one. Moves end in `reach`, which stores the position, matches the live controls to the
 * def, tells the stage, and runs the position's entry action last. A nested sequence belongs to
 * its control: it lasts as long as that control and starts afresh when the control is placed
 * again. Live controls point into their def's `controls`, so a def must be complete before a
 * sequence is placed from it, and must outlive that sequence.
 */
#include "stage/sequence.h"

#include "stage/stage.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace stage {

ControlDef ControlDef::button(std::string name, int first, int last)
{
    // The values follow the field order of `ControlDef`; `role` is left out and keeps its default
    // of 0.
    return { std::move(name), ControlKind::Button, first, last, {}, nullptr, {} };
}

ControlDef ControlDef::label(std::string name, int first, int last, std::string text)
{
    return { std::move(name), ControlKind::Label, first, last, std::move(text), nullptr, {} };
}

ControlDef ControlDef::sequence(
    std::string name, int first, int last, const SequenceDef& nested, std::string tag)
{
    // Keeps the address of `nested`, which must therefore outlive this def.
    return { std::move(name), ControlKind::Sequence, first, last, {}, &nested, std::move(tag) };
}

ControlDef ControlDef::pane(std::string name, int first, int last)
{
    return { std::move(name), ControlKind::Pane, first, last, {}, nullptr, {} };
}

EntryActions::EntryActions(int length)
    : m_size(static_cast<std::size_t>(length) + 1)
{
}

const EntryAction& EntryActions::operator[](std::size_t position) const
{
    static const EntryAction none;
    const auto found = std::lower_bound(
        m_actions.begin(), m_actions.end(), position, [](const auto& entry, std::size_t wanted) {
            return static_cast<std::size_t>(entry.first) < wanted;
        });
    // The search yields the first entry at or after the position, so equality must still be
    // checked. With actions at 1 and 9, a lookup of 4 lands on 9 and returns the shared empty
    // action.
    return found != m_actions.end() && static_cast<std::size_t>(found->first) == position
        ? found->second
        : none;
}

void EntryActions::set(int position, EntryAction action)
{
    if (position < 0 || static_cast<std::size_t>(position) >= m_size)
        throw std::out_of_range("an entry action's position lies outside its sequence");
    // Inserting at the lower bound keeps the list ascending, which the lookup relies on, whatever
    // order actions are set in. A second action for a position replaces the first.
    const auto found = std::lower_bound(m_actions.begin(), m_actions.end(), position,
        [](const auto& entry, int wanted) { return entry.first < wanted; });
    if (found != m_actions.end() && found->first == position)
        found->second = std::move(action);
    else
        m_actions.emplace(found, position, std::move(action));
}

SequenceDef::SequenceDef(int length)
    : entryActions(length)
{
}

void SequenceDef::setEntryAction(int position, EntryAction action)
{
    entryActions.set(position, std::move(action));
}

void SequenceDef::reserveControls(std::size_t count)
{
    controls.reserve(count);
}

void SequenceDef::addControl(ControlDef control)
{
    // An empty span, with `first` above `last`, is accepted at any numbers: it covers no position,
    // so the control is not placed.
    if (control.first <= control.last && (control.first < 1 || control.last > length()))
        throw std::out_of_range("a control's span lies outside its sequence: " + control.name);
    controls.push_back(std::move(control));
}

Control::Control(const ControlDef& def, Stage& stage, Sequence& owner)
    : m_def(&def)
    , m_stage(&stage)
    , m_id(stage.nextControlId())
    , m_text(def.text)
{
    if (def.kind == ControlKind::Sequence) {
        // Only built here; `placeControlsFor` places it once the owner's list is complete. The
        // nested sequence keeps `this` as its holder, so a control must not change address.
        m_sequence = std::make_unique<Sequence>(*def.nested, stage, &owner, this);
        m_awaitingPlacement = true;
    }
}

// Defined here because destroying `m_sequence` needs the full `Sequence` type, which the header
// has not yet declared at that point.
Control::~Control() = default;

void Control::changed()
{
    m_stage->controlChanged(*this);
}

void Control::setVisible(bool visible)
{
    if (visible == m_visible)
        return;
    m_visible = visible;
    changed();
}

void Control::setText(std::string_view text)
{
    if (text == m_text)
        return;
    m_text.assign(text);
    changed();
}

void Control::attach(const Handler& handler)
{
    // Compared by name, not address: a different handler with a name already attached is ignored,
    // and the first one stays.
    const bool attached = std::any_of(m_handlers.begin(), m_handlers.end(),
        [&](const Handler* h) { return h->name == handler.name; });
    if (attached)
        return;
    m_handlers.push_back(&handler);
    changed();
}

void Control::applyPaneSettings(const PaneSettings& settings)
{
    m_paneSettings = settings;
    // Counted even when the settings are equal to the last ones, so a repeated application can
    // still be noticed.
    ++m_applied;
    changed();
}

Sequence::Sequence(const SequenceDef& def, Stage& stage, Sequence* parent, Control* holder)
    : m_def(&def)
    , m_stage(&stage)
    , m_parent(parent)
    , m_holder(holder)
{
}

Sequence::~Sequence()
{
    // Takes back the +1 reported when it began to play, as a sequence may be removed while
    // playing.
    if (m_mode == Mode::Playing)
        m_stage->playingChanged(-1);
}

void Sequence::setMode(Mode mode)
{
    // Without this check, playing an already playing sequence would report a second +1 for one
    // later -1.
    if (mode == m_mode)
        return;
    m_mode = mode;
    m_stage->playingChanged(mode == Mode::Playing ? 1 : -1);
}

void Sequence::place(Mode mode)
{
    // The mode is set before position 1 is reached, so that position's entry action can still
    // change it.
    setMode(mode);
    reach(1);
}

void Sequence::seekAndStop(int position)
{
    if (position < 1 || position > length())
        return;
    setMode(Mode::Resting);
    reach(position);
}

void Sequence::seekAndPlay(int position)
{
    if (position < 1 || position > length())
        return;
    // The entry action may call `stop()`, and that must win. If it does, `m_stops` no longer
    // equals the saved count and the sequence is not set playing.
    const auto stopsBefore = m_stops;
    reach(position);
    if (m_stops == stopsBefore)
        setMode(Mode::Playing);
}

void Sequence::stepForward()
{
    if (m_position >= length())
        return;
    setMode(Mode::Resting);
    reach(m_position + 1);
}

void Sequence::stepBack()
{
    if (m_position <= 1)
        return;
    setMode(Mode::Resting);
    reach(m_position - 1);
}

void Sequence::stop()
{
    ++m_stops;
    setMode(Mode::Resting);
}

void Sequence::tick()
{
    // By index: a nested sequence's tick never touches its parent, but stay safe if it did.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        if (Sequence* child = m_controls[i]->sequence())
            child->tick();
    }
    if (m_mode == Mode::Playing)
        reach(m_position >= length() ? 1 : m_position + 1);
}

void Sequence::reach(int position)
{
    m_position = position;
    placeControlsFor(position);
    if (m_holder)
        m_holder->changed();
    else
        m_stage->placementChanged(); // a new screen: the view looks at every control again
    if (!m_parent)
        m_stage->mainReached(position);
    // Runs last, when the controls it names are in place and nested sequences just placed have run
    // their own first action. It may seek again, so nothing after it here relies on `position`.
    if (const auto& action = m_def->entryActions[static_cast<std::size_t>(position)])
        action(*this);
}

void Sequence::placeControlsFor(int position)
{
    // One pass over the def's controls, whose order the live ones keep: each live control is
    // met at its own def, kept if its span holds the position, else left behind.
    m_scratch.clear();
    std::size_t live = 0;
    bool leftBehind = false;
    for (const ControlDef& def : m_def->controls) {
        const bool wanted = def.first <= position && position <= def.last;
        // Matched by the def's address, as names may repeat. With spans A 1–3, B 2–2 and C 2–4,
        // moving from 2 to 3 keeps A and C and drops B.
        if (live < m_controls.size() && &m_controls[live]->def() == &def) {
            if (wanted)
                m_scratch.push_back(std::move(m_controls[live]));
            else
                leftBehind = true;
            // Also advances past a control left behind; otherwise the later live ones would not be
            // matched and would be built anew, losing their state.
            ++live;
        } else if (wanted) {
            m_scratch.push_back(std::make_unique<Control>(def, *m_stage, *this));
            m_stage->placementChanged();
        }
    }
    if (leftBehind)
        m_stage->placementChanged();
    std::swap(m_controls, m_scratch);
    m_scratch.clear(); // the controls left behind are removed here

    // A second pass, so that nested entry actions find their siblings already in `m_controls`.
    for (std::size_t i = 0; i < m_controls.size(); ++i) {
        Control& control = *m_controls[i];
        if (control.m_awaitingPlacement) {
            // Cleared before placing, so an entry action that leads back here does not place the
            // same sequence twice.
            control.m_awaitingPlacement = false;
            control.m_sequence->place(Mode::Resting);
        }
    }
}

const Control* Sequence::control(std::string_view name) const
{
    // The first match in def order wins when live controls share a name.
    for (const auto& control : m_controls) {
        if (control->name() == name)
            return control.get();
    }
    return nullptr;
}

Control* Sequence::control(std::string_view name)
{
    return const_cast<Control*>(std::as_const(*this).control(name));
}

const Sequence* Sequence::nested(std::string_view name) const
{
    const Control* found = control(name);
    return found ? found->sequence() : nullptr;
}

Sequence* Sequence::nested(std::string_view name)
{
    Control* found = control(name);
    return found ? found->sequence() : nullptr;
}

// The change lasts while the control lives; one placed afresh starts out visible again.
void Sequence::show(std::string_view name)
{
    if (Control* found = control(name))
        found->setVisible(true);
}

void Sequence::hide(std::string_view name)
{
    if (Control* found = control(name))
        found->setVisible(false);
}

void Sequence::attach(std::string_view name, const Handler& handler)
{
    // A control of another kind is skipped just like a missing one.
    if (Control* found = control(name); found && found->kind() == ControlKind::Button)
        found->attach(handler);
}

void Sequence::setText(std::string_view name, std::string_view text)
{
    if (Control* found = control(name); found && found->kind() == ControlKind::Label)
        found->setText(text);
}

void Sequence::applyPaneSettings(std::string_view name, const PaneSettings& settings)
{
    if (Control* found = control(name); found && found->kind() == ControlKind::Pane)
        found->applyPaneSettings(settings);
}

} // namespace stage
