#pragma once

#include "model/ids.h"

#include <QColor>
#include <QFont>
#include <QString>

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
inline const QColor kLine { 0xc9, 0xd8, 0xd6 };

// The clock's colours as time runs short: more than 10 minutes, then 10, 5 and 1 minute left.
QColor clockColour(model::ClockWarning warning);

// How large the window's type is set and how wide its columns run, for one window size.
struct Scale {
    int bodyPx = 13; // body text, from 13 px on a phone to 22 px on a full-HD window
    int columnWidth = 0; // the widest a column of text grows
    int wideColumnWidth = 0; // the widest two columns side by side grow
    bool sideBySide = false; // whether a picture or a passage stands beside the options

    bool operator==(const Scale&) const = default;
};
Scale scaleFor(const QSize& window);
// The scale of the window `widget` stands in.
Scale scaleOf(const QWidget& widget);

// The font the window's texts are set in, at `pixelSize`.
QFont baseFont(int pixelSize = 13);
// The side of the corner menu's round button; pages keep this much room free in their corner.
int cornerSize(const QWidget& widget);

// The window's style sheet, its type sizes following the body size.
QString styleSheet(int bodyPx = 13);

// Letters the window's texts are made of: the title, Indonesian words, digits and the marks
// the screens use.
QString fontSample();
// Whether `font` has a glyph for every character of `text` but spaces.
bool fontShowsText(const QFont& font, const QString& text);

} // namespace qt::widgets::theme
