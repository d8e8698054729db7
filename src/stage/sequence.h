#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage {

class Sequence;
class Stage;

enum class ControlKind { Button, Label, Sequence, Pane };
enum class Mode { Resting, Playing };

// A named tap handler. Handlers live in the app's tables for the whole run; buttons point at
// them, and a button never holds the same handler twice.
struct Handler {
    std::string name;
    // Receives the sequence that holds the tapped button.
    std::function<void(Sequence&)> run;
};

using EntryAction = std::function<void(Sequence&)>;

// A sequence's entry actions by position, kept only where a position has one: an animation's
// positions mostly have none.
class EntryActions {
public:
    explicit EntryActions(int length);

    // The positions plus one: position 0 is never reached.
    std::size_t size() const { return m_size; }
    // The action of `position`, empty where it has none.
    const EntryAction& operator[](std::size_t position) const;
    void set(int position, EntryAction action);

private:
    std::size_t m_size;
    std::vector<std::pair<int, EntryAction>> m_actions; // by position, ascending
};

struct SequenceDef;

// Where a control stands: its name, its kind and the run of positions it lives on.
struct ControlDef {
    std::string name;
    ControlKind kind = ControlKind::Button;
    int first = 1;
    int last = 1;
    std::string text; // a label's text when placed
    const SequenceDef* nested = nullptr; // a nested sequence's positions and controls
    std::string tag; // what the driver prints beyond the name (a menu's variant)
    // What the control is for, in the app's own terms; the stage keeps it and never reads it.
    std::uint32_t role = 0;

    ControlDef withRole(std::uint32_t code) &&
    {
        role = code;
        return std::move(*this);
    }

    static ControlDef button(std::string name, int first, int last);
    static ControlDef label(std::string name, int first, int last, std::string text);
    static ControlDef sequence(
        std::string name, int first, int last, const SequenceDef& nested, std::string tag = {});
    static ControlDef pane(std::string name, int first, int last);
};

// The fixed shape of a sequence: its length, entry actions and controls. Built once at
// start-up; sequences placed from it share it.
struct SequenceDef {
    explicit SequenceDef(int length);

    void setEntryAction(int position, EntryAction action);
    // Room for this many controls at once: a def built whole holds no slack and no copies.
    void reserveControls(std::size_t count);
    void addControl(ControlDef control);
    int length() const { return static_cast<int>(entryActions.size()) - 1; }

    EntryActions entryActions;
    std::vector<ControlDef> controls; // a control lives where its span holds the position
};

// Settings a scrollable pane takes each time its screen or page is reached.
struct PaneSettings {
    int heightPercent = 60;
    bool scrollbarAlwaysOn = false;
    std::string source; // which content page the pane shows
};

// One live control. It exists while its sequence stands within its span and carries its
// visibility, handlers, text or nested sequence across the positions of that span.
class Control {
public:
    Control(const ControlDef& def, Stage& stage, Sequence& owner);
    ~Control();

    const ControlDef& def() const { return *m_def; }
    const std::string& name() const { return m_def->name; }
    ControlKind kind() const { return m_def->kind; }
    // A serial number, unique for the run: a view keys its widgets by it.
    std::uint64_t id() const { return m_id; }

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

    const std::vector<const Handler*>& handlers() const { return m_handlers; }
    void attach(const Handler& handler);

    const std::string& text() const { return m_text; }
    void setText(std::string_view text);

    const Sequence* sequence() const { return m_sequence.get(); }
    Sequence* sequence() { return m_sequence.get(); }

    int timesApplied() const { return m_applied; }
    const PaneSettings& paneSettings() const { return m_paneSettings; }
    void applyPaneSettings(const PaneSettings& settings);

private:
    friend class Sequence;
    friend class Stage;
    void changed();

    const ControlDef* m_def;
    Stage* m_stage;
    std::uint64_t m_id;
    std::uint64_t m_listedIn = 0; // the stage's change round that last listed this control
    bool m_visible = true;
    bool m_awaitingPlacement = false;
    std::vector<const Handler*> m_handlers;
    std::string m_text;
    std::unique_ptr<Sequence> m_sequence;
    int m_applied = 0;
    PaneSettings m_paneSettings;
};

// A sequence of numbered positions with entry actions and the controls placed on them. It
// knows nothing of what it shows; the app gives it meaning through its entry actions and
// handlers.
class Sequence {
public:
    // `holder` is the control that shows a nested sequence; the main sequence has none.
    Sequence(const SequenceDef& def, Stage& stage, Sequence* parent, Control* holder = nullptr);
    ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    int position() const { return m_position; }
    Mode mode() const { return m_mode; }
    bool isPlaying() const { return m_mode == Mode::Playing; }
    int length() const { return m_def->length(); }
    const SequenceDef& def() const { return *m_def; }
    const Stage& stage() const { return *m_stage; }
    Stage& stage() { return *m_stage; }
    const Sequence* parent() const { return m_parent; }
    Sequence* parent() { return m_parent; }

    void seekAndStop(int position);
    void seekAndPlay(int position);
    void stepForward();
    void stepBack();
    void stop();

    // Actions on the controls of the current position, by name; a missing one is skipped.
    void show(std::string_view name);
    void hide(std::string_view name);
    void attach(std::string_view name, const Handler& handler);
    void setText(std::string_view name, std::string_view text);
    void applyPaneSettings(std::string_view name, const PaneSettings& settings);

    const Control* control(std::string_view name) const;
    Control* control(std::string_view name);
    const Sequence* nested(std::string_view name) const;
    Sequence* nested(std::string_view name);
    const std::vector<std::unique_ptr<Control>>& controls() const { return m_controls; }

    // Places the sequence at position 1 and reaches it; used for the main sequence and for a
    // nested sequence placed afresh.
    void place(Mode mode);
    // One display tick: nested sequences first, then this one if it plays.
    void tick();

private:
    void setMode(Mode mode);
    void reach(int position);
    void placeControlsFor(int position);

    const SequenceDef* m_def;
    Stage* m_stage;
    Sequence* m_parent;
    Control* m_holder;
    int m_position = 0;
    Mode m_mode = Mode::Resting;
    std::uint64_t m_stops = 0;
    std::vector<std::unique_ptr<Control>> m_controls; // in the order of the def's controls
    std::vector<std::unique_ptr<Control>> m_scratch;
};

} // namespace stage
