// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/facts.h"
#include "model/ids.h"
#include "model/menu_scene.h"
#include "model/role.h"
#include "model/screen.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace app {
class Face;
}
namespace stage {
class Control;
}

// What the screen that stands shows, as one plain value: the blocks in order, each with its
// Indonesian text, its state, its accessible name and the control a tap on it goes to. Both
// views draw a scene and decide nothing; nothing here says how a block is drawn.
namespace scene {

// How a button looks, from the most to the least prominent.
enum class Look { Accent, Plain, Quiet, Bar, Choice, Option, MenuItem, Corner, Backdrop };

// A button of a live control: what it says, what a screen reader says, where a tap goes.
struct Button {
    std::string label; // plain text
    std::string name; // the accessible name
    std::string tap; // the control's path on the current screen
    Look look = Look::Plain;
    bool bold = false;
    bool takesFocus = false; // a dialog's safe answer takes the focus as it appears
    bool ended = false; // a pager's end: shown, but nothing lies that way
    std::string below; // a second line under the label (choices, menu items), or empty
    std::string note; // a tag beside the label (menu: "sedang dikerjakan"), or empty
    model::RoleKind role = model::RoleKind::None;

    bool operator==(const Button&) const = default;
};

// A text the bank supplies, as the bank's markup.
struct Rich {
    std::string_view html;

    bool operator==(const Rich&) const = default;
};

// A picture of the bank, with what it shows in words.
struct Picture {
    std::string_view file; // the bank's path, "pictures/geo-07-skala.svg"
    std::string_view svg; // its bytes
    std::string description; // "Gambar soal 7"
    std::string hint; // "Klik atau ketuk untuk memperbesar"
    std::string closeHint;

    bool operator==(const Picture&) const = default;
};

// A scrollable pane: its settings as last applied, and how often they were.
struct Pane {
    int heightPercent = 60;
    bool scrollbarAlwaysOn = false;
    int timesApplied = 0;
    std::string name; // "Isi soal"

    bool operator==(const Pane&) const = default;
};

struct Clock {
    std::string text; // the label's own text: "01:59:58", "Rampung"
    std::string name; // "Sisa waktu 1 jam 59 menit 58 detik"
    model::ClockWarning warning = model::ClockWarning::None;

    bool operator==(const Clock&) const = default;
};

// The top bar: the screen's title and what stands at its end.
struct Header {
    std::string title;
    std::optional<Clock> clock;
    std::optional<Button> action; // "Berhenti", "Kembali ke skor"

    bool operator==(const Header&) const = default;
};

// A framed card with a heading, a message and its buttons: dialogs, the retry prompt, the
// menu's panels.
struct Prompt {
    enum class Kind { Exit, Stop, TimeUp, Retry, Menu };
    Kind kind = Kind::Exit;
    std::string title;
    std::string message;
    std::vector<Button> buttons; // the safe one first

    bool operator==(const Prompt&) const = default;
};

struct OpeningScreen {
    double progress = 1; // 0 … 1 across the opening
    std::string title;
    std::string subtitle;
    std::optional<Button> start;
    std::string artName; // "Gambar bola dunia"

    bool operator==(const OpeningScreen&) const = default;
};

// The short run from one heading to the next; it only animates, and says nothing aloud.
struct RunScreen {
    double progress = 1;
    std::string from;
    std::string to;

    bool operator==(const RunScreen&) const = default;
};

struct ChoiceScreen {
    std::string heading;
    std::string lead;
    std::vector<Button> choices;

    bool operator==(const ChoiceScreen&) const = default;
};

struct IntroScreen {
    std::string heading; // "UN Paket 01"
    std::string rulesTitle; // "Yang perlu kamu ketahui"
    std::vector<std::string> rules; // items in the app's own light markup (<b>)
    std::string howTo; // likewise
    std::optional<Button> start;

    bool operator==(const IntroScreen&) const = default;
};

struct Option {
    model::Option option;
    std::string letter; // "A"
    Rich text;
    std::optional<Button> button; // none where its control is not live

    bool operator==(const Option&) const = default;
};

struct QuestionScreen {
    int number = 0;
    std::string progress; // "Soal 7 dari 50"
    std::string recorded; // "Soal 6: D tercatat", or empty
    Rich stem; // of a wide question, the passage before the paragraph that asks
    Rich asked; // that paragraph, kept with the options so it shows beside them; or empty
    std::optional<Picture> picture;
    std::optional<Pane> pane; // the stem and picture stand in it
    std::array<Option, model::kOptionCount> options;
    bool wide = false; // a picture, a pane or a passage: beside the options where there is room
    std::string scrollCue; // "Gulir ke bawah untuk pilihan lainnya ▾"
    bool inPane = false; // the stem and picture stand in a pane, once its control is live

    bool operator==(const QuestionScreen&) const = default;
};

struct EssayScreen {
    int number = 0;
    std::string progress; // "Uraian 1 dari 5"
    std::string recorded;
    std::string paperTitle; // "Tulis jawabanmu di kertas."
    std::string paperNote;
    Rich question;
    std::optional<Button> next;

    bool operator==(const EssayScreen&) const = default;
};

struct FinishScreen {
    std::string heading;
    std::string answered; // "Kamu menjawab 48 dari 50 soal pilihan ganda."
    std::string next;
    std::optional<Button> score;

    bool operator==(const FinishScreen&) const = default;
};

struct ScoreScreen {
    std::string caption; // "Skor kamu"
    std::optional<std::string> score; // the label's text, while shown
    std::string scoreName; // "Skor 84 dari 100"
    std::string outOf; // "dari 100"
    std::string correct; // "Benar 42 dari 50 soal pilihan ganda"
    std::string breakdown; // "42 benar · 6 salah · 2 tidak dijawab"
    std::string weakest; // "Perlu dipelajari lagi: …", or empty
    std::string timeCaption; // "Sisa waktu"
    std::optional<Clock> clock;
    std::vector<Button> buttons; // the answer key, then the retry
    std::optional<Prompt> retry;

    bool operator==(const ScoreScreen&) const = default;
};

// One option line of an answer key page.
struct KeyOption {
    enum class State { Plain, Key, Chosen, KeyChosen };
    model::Option option;
    std::string letter;
    std::string tags; // "kunci", "jawabanmu", "kunci, jawabanmu", or empty
    Rich text;
    State state = State::Plain;
    std::string name; // "Pilihan B, kunci: 10 km"

    bool operator==(const KeyOption&) const = default;
};

struct KeyQuestion {
    std::string heading; // "Soal 7 dari 50"
    Rich stem;
    std::optional<Picture> picture;
    std::string keyLine; // "Kunci jawaban: C"
    std::array<KeyOption, model::kOptionCount> options;
    enum class Verdict { Unanswered, Right, Wrong };
    Verdict verdict = Verdict::Unanswered;
    std::string verdictLine; // "Jawabanmu: B — salah", "Kamu tidak menjawab soal ini."
    std::string solutionTitle; // "Pembahasan"
    Rich solution;

    bool operator==(const KeyQuestion&) const = default;
};

struct KeyEssay {
    std::string heading; // "Soal uraian 41"
    Rich question;
    std::string answerTitle; // "Jawaban model"
    Rich answer;
    std::string pointsTitle; // "Yang perlu ada dalam jawabanmu"
    std::vector<Rich> points;
    std::string note;

    bool operator==(const KeyEssay&) const = default;
};

struct AnswerKeyScreen {
    int page = 0; // 1 … items; 0 before the pager shows one
    std::variant<std::monostate, KeyQuestion, KeyEssay> content;
    std::optional<Pane> pane; // the content stands in it
    std::optional<Button> previous;
    std::string indicator; // "7 / 50"
    std::string indicatorName; // "Halaman 7 dari 50"
    std::optional<Button> next;

    bool operator==(const AnswerKeyScreen&) const = default;
};

using Body = std::variant<std::monostate, OpeningScreen, RunScreen, ChoiceScreen, IntroScreen,
    QuestionScreen, EssayScreen, FinishScreen, ScoreScreen, AnswerKeyScreen>;

// One cell of the answer sheet.
struct Cell {
    enum class State { Blank, Answered, Right, Wrong, Unanswered };
    int number = 0;
    std::string letter; // the chosen option, or empty
    State state = State::Blank;
    bool current = false; // the question on screen, or the answer key's page
    bool opensPage = false; // on an answer key page, a tap turns to this question's page
    std::string name; // "Soal 7, jawaban B", "Soal 7, jawaban B, salah"

    bool operator==(const Cell&) const = default;
};

struct Sheet {
    std::string title; // "Lembar jawaban"
    std::vector<Cell> cells;
    // With right and wrong shown: what the cells' looks mean, not by colour alone.
    struct LegendItem {
        Cell::State state;
        std::string mark; // "✓", "✗", "–"
        std::string text; // "benar"

        bool operator==(const LegendItem&) const = default;
    };
    std::vector<LegendItem> legend;

    bool operator==(const Sheet&) const = default;
};

struct MenuItem {
    Button button;
    bool current = false; // the package of the menu's variant, being worked on

    bool operator==(const MenuItem&) const = default;
};

// The corner menu: its round button, and while open its backdrop and its panel.
struct Menu {
    std::string name; // "Menu"
    model::MenuPhase phase = model::MenuPhase::Closed;
    double openness = 0; // the panel's growth, eased, 0 … 1
    std::optional<Button> button;
    std::optional<Button> backdrop;
    std::optional<Prompt> panel; // while open
    std::vector<MenuItem> items; // on the items panel
    std::string version; // "Versi 1.4.0", on the items panel

    bool operator==(const Menu&) const = default;
};

// The time warning once the clock nears time-up, read out as it appears.
struct Warning {
    model::ClockWarning level = model::ClockWarning::None;
    std::string text; // "Waktu tinggal 10 menit lagi."
    std::string name; // "Peringatan waktu"

    bool operator==(const Warning&) const = default;
};

// What a view says of a bank table too wide for its column, where it scrolls sideways in a
// box of its own: the box's name, and the cue shown while more of it lies to the side.
struct WideTable {
    std::string name; // "Tabel"
    std::string cue; // "Geser tabel ke samping untuk melihat semuanya ▸"

    bool operator==(const WideTable&) const = default;
};

// Everything the screen that stands shows, over one another from the bottom: the page (its
// header, body and footer), the answer sheet, the corner menu, the time-up notice and a dialog.
struct Scene {
    model::Screen screen;
    std::optional<Header> header;
    std::optional<Warning> warning;
    Body body;
    std::optional<Sheet> sheet;
    std::optional<Menu> menu;
    std::optional<Prompt> notice; // the time-up notice
    std::optional<Prompt> dialog; // the exit or stop dialog
    WideTable wideTable;
    // The file of the picture the next question shows, for a view to have it ready by the tap.
    std::string_view nextPicture;

    bool operator==(const Scene&) const = default;
};

// The scene of the screen that stands.
Scene compose(const app::Face& face);

// The parts a view needs on their own: a body made ahead for the next screen, a control's
// button as a view makes it.
QuestionScreen question(const app::Face& face, model::PackageId package, int number);
EssayScreen essay(const app::Face& face, model::PackageId package, int number);
// The button of a live control at `path`, as every view shows it.
Button button(const app::Face& face, const stage::Control& control, std::string path);
// The button a control with `role` will have, for a view that makes it before the control
// comes; it has no path yet.
Button buttonFor(const app::Face& face, const model::ControlRole& role);
// The finish screen of `package`, without its button, for a body made ahead.
FinishScreen finish(const app::Face& face, model::PackageId package);
std::optional<Clock> clock(const app::Face& face, model::PackageId package);
// The time warning of the screen that stands, for a clock tick that needs nothing else.
std::optional<Warning> warning(const app::Face& face);

// Layout rules both views share, for a view `width` by `height` logical pixels.
struct Layout {
    int bodyPx = 15; // body type, growing with the view
    double lineHeight = 1.45; // as a multiple of the body type
    int columnWidth = 0; // the widest a column of text grows
    int wideColumnWidth = 0; // the widest two columns side by side grow
    bool sideBySide = false; // a wide question's content beside its options
    int sheetRows = 0; // rows of cells the answer sheet shows before it scrolls; 0 for all

    bool operator==(const Layout&) const = default;
};
Layout layoutFor(int width, int height);

} // namespace scene
