#pragma once

#include <QPushButton>

class QLabel;

namespace qt::widgets {

// A push button whose text, plain or rich, wraps over as many lines as its width needs. It
// does not decide what a tap does.
class WrappingButton : public QPushButton {
public:
    // `role` picks the look from the style sheet: "", "accent", "quiet", "option", "choice"…
    WrappingButton(const QString& richText, const char* role = "", QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QLabel* m_label;
};

// An answer option: the bank's text after a round badge with the option's letter. It draws
// its own box and badge, as the style sheet would, without working the sheet's rules out
// for every frame: a question's screen is mostly its options.
class OptionButton : public WrappingButton {
public:
    OptionButton(const QString& richText, const QString& letter, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_letter;
    int m_badgeSide;
};

// The corner menu's closed face: a round sand button with three lines. Like every control's
// button, it opens nothing itself; its tap goes to the stage.
class CornerButton : public QPushButton {
public:
    explicit CornerButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A button that is the whole translucent backdrop behind an open menu: a tap beside the menu
// lands on it. It paints nothing itself; the menu paints the dimming.
class BackdropButton : public QPushButton {
public:
    explicit BackdropButton(QWidget* parent = nullptr);

    QSize sizeHint() const override { return {}; }
    QSize minimumSizeHint() const override { return {}; }

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace qt::widgets
