#pragma once

#include "model/ids.h"
#include "scene/scene.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class QPainter;
class QRect;
class QSize;
class QWidget;

namespace qt::widgets::theme {

// One palette for the whole window: the deep teal and green of a map, with a warm sand accent.
inline const QColor kInk { 0x13, 0x36, 0x3b };
inline const QColor kMuted { 0x55, 0x6e, 0x72 };
inline const QColor kTeal { 0x0e, 0x5a, 0x63 };
inline const QColor kTealDark { 0x09, 0x40, 0x47 };
inline const QColor kGreen { 0x2f, 0x7d, 0x5b };
inline const QColor kSand { 0xe8, 0xc7, 0x7e };
inline const QColor kSandLight { 0xf6, 0xeb, 0xd0 };
inline const QColor kPaper { 0xfb, 0xf7, 0xee };
inline const QColor kCard { 0xff, 0xff, 0xff };
inline const QColor kHover { 0xf3, 0xf8, 0xf7 }; // a card under the pointer
inline const QColor kLine { 0xc9, 0xd8, 0xd6 };
inline const QColor kSheet { 0xf1, 0xec, 0xe0 };
inline const QColor kRight { 0xe6, 0xf2, 0xec };
inline const QColor kWrong { 0xf8, 0xe4, 0xdf };
inline const QColor kUnanswered { 0xee, 0xf1, 0xf1 };
inline const QColor kDisabled { 0x58, 0x70, 0x74 };
inline const QColor kWarningTen { 0xf2, 0xb8, 0x3a };
inline const QColor kWarningFive { 0xe8, 0x7d, 0x2c };
inline const QColor kWarningOne { 0xb8, 0x3a, 0x2c };

// A text colour on the background it is set on, as the window uses them; large text (bold
// headings, the score) may have less contrast.
struct TextPair {
    const char* use;
    QColor text;
    QColor background;
    bool large = false;
};
std::vector<TextPair> textPairs();
// The WCAG contrast ratio of two colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The clock's colours as time runs short: more than 10 minutes, then 10, 5 and 1 minute left.
QColor clockColour(model::ClockWarning warning);

// How large the window's type is set and how wide its columns run, for one window size: the
// rule every view shares.
scene::Layout layoutFor(const QSize& window);
// The layout of the window `widget` stands in.
scene::Layout layoutOf(const QWidget& widget);

// A widget with sizes measured from the window's type: it measures them as it is made, and again
// whenever the window's new size brings new type, when the window hands that to every widget.
class Scaled {
public:
    virtual ~Scaled() = default;
    virtual void followLayout() = 0;
};

// The font the window's texts are set in, at `pixelSize`.
QFont baseFont(int pixelSize = 13);
// The side of the corner menu's round button; pages keep this much room free in their corner.
int cornerSize(const QWidget& widget);

// A box with rounded corners filling `rect`, its border of width `border` drawn inside it, as
// the style sheet draws a box; `radius` is that of the border's middle line.
void drawBox(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& edge,
    qreal border, qreal radius);

// The window's style sheet, its type sizes following the body size.
QString styleSheet(int bodyPx = 13);

// Letters the window's texts are made of.
QString fontSample();
// Whether `font` has a glyph for every character of `text` but spaces.
bool fontShowsText(const QFont& font, const QString& text);

} // namespace qt::widgets::theme
