/*
 * Turns a window size and a body type size in pixels into the window's look: layout, font, style
 * sheet, painted boxes and clock colours. On a resize the window asks layoutFor for its layout
 * and, when the body size has changed, passes that one number to baseFont for the application and
 * to styleSheet for itself. The style sheet is a template whose @ tokens are filled in two passes,
 * colours first and then sizes. The colour pairs and contrastRatio let the palette's legibility be
 * measured. Nothing here keeps state between calls.
 */
#include "qt/widgets/theme.h"

#include "qt/widgets/strings.h"
#include "scene/words.h"

#include <QFontMetrics>
#include <QPainter>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <cmath>

namespace qt::widgets::theme {

using namespace Qt::StringLiterals;

// The last warning breaks out to the return below the switch, so every path yields a colour;
// without a default case, a compiler can point out a newly added warning that has none.
QColor clockColour(model::ClockWarning warning)
{
    switch (warning) {
    case model::ClockWarning::None:
        return kSandLight;
    case model::ClockWarning::TenMinutes:
        return kWarningTen;
    case model::ClockWarning::FiveMinutes:
        return kWarningFive;
    case model::ClockWarning::OneMinute:
        break;
    }
    return kWarningOne;
}

// Rows repeat by hand pairings used elsewhere: "pressed button" is white on kTealDark, as
// QPushButton:pressed is in the style sheet below. A colour changed there needs its row changed
// here too. Only "heading" sets the fourth value, large.
std::vector<TextPair> textPairs()
{
    const QColor white(Qt::white);
    return {
        { "body text", kInk, kPaper },
        { "text on a card", kInk, kCard },
        { "muted text", kMuted, kPaper },
        { "muted text on a card", kMuted, kCard },
        { "answer sheet title", kMuted, kSheet },
        { "answer sheet number", kMuted, kCard },
        { "answered cell", kInk, kSandLight },
        { "answered cell number", kMuted, kSandLight },
        { "right answer cell", kInk, kRight },
        { "wrong answer cell", kInk, kWrong },
        { "unanswered cell", kInk, kUnanswered },
        { "unanswered cell number", kMuted, kUnanswered },
        { "heading", kTealDark, kPaper, true },
        { "subheading", kTeal, kPaper },
        { "subheading on a card", kTeal, kCard },
        { "bar title", white, kTeal },
        { "button", white, kTeal },
        { "pressed button", white, kTealDark },
        { "disabled button", white, kDisabled },
        { "accent button", kInk, kSand },
        { "quiet button", kTeal, kCard },
        { "option", kInk, kCard },
        { "option letter", white, kTeal },
        { "footer text", kMuted, kSandLight },
        { "scroll cue", white, kTealDark },
        { "key box", kInk, kRight },
        { "answer key tag on the key", kTealDark, kRight },
        { "answer key tag on a wrong answer", kTealDark, kWrong },
        { "wrong answer box", kInk, kWrong },
        { "unanswered box", kInk, kUnanswered },
        { "pager button at an end", kMuted, kUnanswered },
        { "time warning", kInk, kWarningTen },
        { "recorded answer", kInk, kSandLight },
        { "clock", kInk, kSandLight },
        { "clock, ten minutes left", kInk, kWarningTen },
        { "clock, five minutes left", kInk, kWarningFive },
        { "clock, one minute left", white, kWarningOne },
    };
}

double contrastRatio(const QColor& a, const QColor& b)
{
    const auto luminance = [](const QColor& colour) {
        // Undoes the sRGB curve of a channel between 0 and 1: a straight line near black, a power
        // curve above it. Both 0 and 1 map to themselves.
        const auto linear = [](double channel) {
            return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, so luminance runs from 0 for black to 1 for white. Alpha plays
        // no part.
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF())
            + 0.0722 * linear(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Dividing the lighter by the darker makes the order of the arguments irrelevant. White and
    // black give (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

scene::Layout layoutFor(const QSize& window)
{
    return scene::layoutFor(window.width(), window.height());
}

// A widget that has no parent yet is its own window(), so one asked before it joins the window
// gets the layout for its own size.
scene::Layout layoutOf(const QWidget& widget)
{
    return layoutFor(widget.window()->size());
}

QFont baseFont(int pixelSize)
{
    QFont font;
    // Families are tried in this order. The size is in pixels, not points, to agree with the style
    // sheet's px sizes at any screen density.
    font.setFamilies({ u"Noto Sans"_s, u"DejaVu Sans"_s, u"Liberation Sans"_s });
    font.setPixelSize(pixelSize);
    return font;
}

// Multiplying before the whole-number division keeps the half: a text height of 17 gives 85 / 2 =
// 42, so 44 wins, while 18 gives 45.
int cornerSize(const QWidget& widget)
{
    // Large enough for a fingertip, and in step with the text size.
    return qMax(44, widget.fontMetrics().height() * 5 / 2);
}

// The painter keeps the antialiasing, pen and brush set here, so a caller that needs its own back
// saves and restores around the call.
void drawBox(QPainter& painter, const QRect& rect, const QColor& fill, const QColor& edge,
    qreal border, qreal radius)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(edge, border));
    painter.setBrush(fill);
    // A pen is centred on its path, so the path moves in by half the border. With a border of 2
    // and a rect 100 wide it runs from 1 to 99, and the stroke fills 0 to 2 and 98 to 100.
    const qreal half = border / 2;
    painter.drawRoundedRect(QRectF(rect).adjusted(half, half, -half, -half), radius, radius);
}

QString styleSheet(int bodyPx)
{
    // Qt style sheets write the :: of a namespace as --, so the ClockLabel selector depends on
    // that class's full name. The role values and # names likewise take effect only on widgets
    // that carry the same property or object name.
    QString sheet = uR"(
QWidget { font-size: @bodypx; }
QWidget { color: @ink; }
QScrollArea, QScrollArea > QWidget > QWidget#column, QWidget#column { background: transparent; border: none; }
QWidget#topBar { background: @teal; }
QWidget#barTitle { color: white; font-weight: 700; }
QWidget#footer { background: @sandLight; border-top: 1px solid @line; }
QLabel[role="heading"] { font-size: @headingpx; font-weight: 700; color: @tealDark; }
QLabel[role="subheading"] { font-size: @subheadingpx; font-weight: 700; color: @teal; }
QLabel[role="muted"] { color: @muted; }
QLabel[role="warning"] { background: @warningTen; color: @ink; font-weight: 700; padding: 6px 14px; }
QLabel[role="recorded"] { background: @sandLight; color: @ink; border-radius: 10px; padding: 2px 10px; }
QLabel[role="small"] { color: @muted; font-size: @smallpx; }
QLabel[role="tag"] { color: @tealDark; font-size: @smallpx; font-weight: 700; }
QLabel[role="dialog-title"] { font-size: @dialogTitlepx; font-weight: 700; color: @teal; }
qt--widgets--ClockLabel { font-size: @clockpx; font-weight: 700; }
QLabel[role="score"] { font-size: @scorepx; font-weight: 800; color: @tealDark; }
QLabel[role="title"] { font-size: @titlepx; font-weight: 800; color: @tealDark; }
QFrame[role="card"] { background: @card; border: 1px solid @line; border-radius: 14px; }
QFrame[role="key"] { background: @right; border: 1px solid #9cc9b3; border-radius: 10px; }
QFrame[role="chosen-right"] { background: @right; border: 1px solid #9cc9b3; border-radius: 10px; }
QFrame[role="chosen-wrong"] { background: @wrong; border: 1px solid #e2aa9f; border-radius: 10px; }
QFrame[role="option-line"] { background: @card; border: 1px solid @line; border-radius: 10px; }
QFrame[role="chosen-none"] { background: @unanswered; border: 1px solid @line; border-radius: 10px; }
QPushButton {
    background: @teal; color: white; border: none; border-radius: 12px;
    padding: 10px 16px; font-weight: 600; min-height: 24px;
}
QPushButton QLabel { color: white; }
QPushButton:pressed { background: @tealDark; }
QPushButton:disabled { background: @disabled; }
QPushButton[role="accent"] { background: @sand; color: @ink; }
QPushButton[role="accent"] QLabel { color: @ink; }
QPushButton[role="accent"]:pressed { background: #d9b464; }
QPushButton[role="quiet"] { background: @card; border: 2px solid @teal; color: @teal; }
QPushButton[role="quiet"] QLabel { color: @teal; }
QPushButton[role="quiet"]:pressed { background: @sandLight; }
QPushButton[role="bar"] { background: @sand; color: @ink; padding: 6px 12px; border-radius: 10px; }
QPushButton[role="bar"] QLabel { color: @ink; }
QPushButton[role="option"] QLabel { color: @ink; }
QPushButton[role="choice"]:hover, QPushButton[role="menu-item"]:hover { background: @hover; }
QPushButton:focus { outline: none; border: 3px solid @sand; }
QPushButton[role="cue"] { background: @tealDark; color: white; border-radius: 12px; padding: 5px 14px; min-height: 0; }
QPushButton[role="choice"] {
    background: @card; border: 2px solid @teal; border-radius: 16px; padding: 14px 16px;
}
QPushButton[role="choice"] QLabel { color: @ink; }
QPushButton[role="choice"]:pressed { background: @sandLight; }
QPushButton[role="menu-item"] {
    background: @paper; border: 1px solid @line; border-radius: 10px; padding: 8px 12px;
}
QPushButton[role="menu-item"] QLabel { color: @ink; }
QPushButton[role="menu-item"]:pressed { background: @sandLight; }
QFrame#dialogCard, QFrame#menuPanel { background: @card; border-radius: 16px; border: 1px solid @line; }
QWidget[role="cell"] { font-size: @smallpx; }
QLabel[role="mark-right"] { background: @right; border: 1px solid @green; }
QLabel[role="mark-wrong"] { background: @wrong; border: 1px solid @warningOne; }
QLabel[role="mark-unanswered"] { background: @unanswered; border: 1px solid @line; }
QLabel[role="mark-right"], QLabel[role="mark-wrong"], QLabel[role="mark-unanswered"] {
    font-size: @smallpx; border-radius: 4px; padding: 0 4px;
}
QWidget#answerSheet { background: @sheet; border-top: 1px solid @line; }
QScrollArea[role="pane"] { background: @card; border: 1px solid @line; border-radius: 10px; }
QWidget#paneContent { background: @card; }
QPushButton[ended="true"] { background: @unanswered; border: 2px solid @line; }
QPushButton[ended="true"] QLabel { color: @muted; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: #a9bfbc; border-radius: 3px; min-height: 28px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)"_s;
    // The order matters: a token that begins with another must come before it. Were @teal replaced
    // first, @tealDark would become "#0e5a63Dark"; @sandLight and @sand are in the same position.
    const std::pair<QString, QColor> colours[] = {
        { u"@paper"_s, kPaper },
        { u"@ink"_s, kInk },
        { u"@muted"_s, kMuted },
        { u"@tealDark"_s, kTealDark },
        { u"@teal"_s, kTeal },
        { u"@sandLight"_s, kSandLight },
        { u"@sand"_s, kSand },
        { u"@card"_s, kCard },
        { u"@hover"_s, kHover },
        { u"@line"_s, kLine },
        { u"@sheet"_s, kSheet },
        { u"@right"_s, kRight },
        { u"@wrong"_s, kWrong },
        { u"@unanswered"_s, kUnanswered },
        { u"@disabled"_s, kDisabled },
        { u"@warningTen"_s, kWarningTen },
        { u"@warningOne"_s, kWarningOne },
        { u"@green"_s, kGreen },
    };
    for (const auto& [name, colour] : colours)
        sheet.replace(name, colour.name());
    const std::pair<QString, double> sizes[] = {
        { u"@bodypx"_s, 1 },
        { u"@headingpx"_s, 1.5 },
        { u"@subheadingpx"_s, 1.1 },
        { u"@dialogTitlepx"_s, 1.35 },
        { u"@titlepx"_s, 2.5 },
        { u"@scorepx"_s, 4.6 },
        { u"@clockpx"_s, 1.1 },
        { u"@smallpx"_s, 0.85 },
    };
    // Each size is a multiple of the body size, rounded to a whole pixel: at 13, the heading is
    // 19.5 and becomes 20px, and small text is 11.05 and becomes 11px.
    for (const auto& [name, factor] : sizes)
        sheet.replace(name, u"%1px"_s.arg(qRound(bodyPx * factor)));
    return sheet;
}

QString fontSample()
{
    return toQString(scene::words::fontSample());
}

// Stops at the first character without a glyph. Spaces are skipped, so an empty or blank text
// counts as shown in any font.
bool fontShowsText(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    for (const QChar character : text) {
        if (!character.isSpace() && !metrics.inFont(character))
            return false;
    }
    return true;
}

} // namespace qt::widgets::theme
