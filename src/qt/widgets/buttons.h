#pragma once

#include "qt/widgets/control_view.h"
#include "qt/widgets/theme.h"

#include <QPushButton>

class QBoxLayout;
class QLabel;
class QSpacerItem;

namespace qt::widgets {

// A push button whose text, plain or rich, wraps over as many lines as its width needs. It
// does not decide what a tap does.
class WrappingButton : public QPushButton, public theme::Scaled {
public:
    // `role` picks the look from the style sheet: "", "accent", "quiet", "option", "choice"…
    WrappingButton(const QString& richText, const char* role = "", QWidget* parent = nullptr);

    // Grows with its place up to about this many characters of the type, and no wider.
    void setMostCharacters(int characters);
    void followLayout() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // The width that keeps its label on one line.
    int oneLineWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_label;
    int m_mostCharacters = 0; // none
};

// A row holding `button` in its middle, as wide as the row up to the button's widest.
QBoxLayout* centredRow(QWidget* button);

// The widest a lone action and a choice among a few grow, in characters.
inline constexpr int kActionCharacters = 36;
inline constexpr int kChoiceCharacters = 56;

// Stands the buttons of `row` side by side where each keeps its label on one line in `width`,
// else one above the other.
void stackWhenCrowded(QBoxLayout& row, int width);

// An answer option: the bank's text after a round badge with the option's letter. It draws
// its own box and badge, as the style sheet would, without working the sheet's rules out
// for every frame: a question's screen is mostly its options.
class OptionButton : public WrappingButton {
public:
    OptionButton(const QString& richText, const QString& letter, QWidget* parent = nullptr);

    void followLayout() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_letter;
    QSpacerItem* m_badgePlace;
    int m_badgeSide = 0;
};

// The corner menu's closed face: a round sand button with three lines. Like every control's
// button, it opens nothing itself; its tap goes to the stage.
class CornerButton : public QPushButton {
public:
    explicit CornerButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A button that is the whole translucent backdrop behind an open menu: a tap beside the menu
// lands on it. It paints nothing itself; the menu paints the dimming.
class BackdropButton : public QPushButton {
public:
    explicit BackdropButton(const QString& text, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

using ActionView = ButtonView<WrappingButton>;
using OptionView = ButtonView<OptionButton>;

// The view of a button as the scene gives it, for every look but an option's, the corner's and
// the backdrop's: its face from the label (bold where the scene says so), the line below it and
// the note; its name; a tap goes to its path, or once wired where the path is still empty.
ActionView* makeActionButton(const ViewContext& context, const scene::Button& button);
// An option's button: the scene's button, its letter on the badge, and the bank's text.
OptionView* makeOptionButton(
    const ViewContext& context, const scene::Button& button, const scene::Rich& text);
// The corner menu's round button and the backdrop behind the open menu.
ControlView* makeCornerButton(const ViewContext& context, const scene::Button& button);
ControlView* makeBackdropButton(const ViewContext& context, const scene::Button& button);

} // namespace qt::widgets
