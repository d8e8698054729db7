#include "qt/widgets/theme.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>

namespace qt::widgets::theme {

using namespace Qt::StringLiterals;

QColor clockColour(model::ClockWarning warning)
{
    switch (warning) {
    case model::ClockWarning::None:
        return kSandLight;
    case model::ClockWarning::TenMinutes:
        return QColor(0xf2, 0xb8, 0x3a);
    case model::ClockWarning::FiveMinutes:
        return QColor(0xe8, 0x7d, 0x2c);
    case model::ClockWarning::OneMinute:
        break;
    }
    return QColor(0xd6, 0x45, 0x36);
}

QFont baseFont()
{
    QFont font;
    font.setFamilies({ u"Noto Sans"_s, u"DejaVu Sans"_s, u"Liberation Sans"_s });
    font.setPointSizeF(11);
    return font;
}

int cornerSize(const QWidget& widget)
{
    // Large enough for a fingertip, and in step with the text size.
    return qMax(44, widget.fontMetrics().height() * 5 / 2);
}

int columnWidth(const QWidget& widget)
{
    return widget.fontMetrics().averageCharWidth() * 92;
}

QString styleSheet()
{
    QString sheet = uR"(
QWidget#window { background: @paper; }
QWidget { color: @ink; }
QLabel { background: transparent; }
QScrollArea, QScrollArea > QWidget > QWidget#column, QWidget#column { background: transparent; border: none; }
QWidget#topBar { background: @teal; }
QWidget#barTitle { color: white; font-weight: 700; }
QWidget#footer { background: @sandLight; border-top: 1px solid @line; }
QLabel[role="heading"] { font-size: 17pt; font-weight: 700; color: @tealDark; }
QLabel[role="subheading"] { font-size: 12pt; font-weight: 700; color: @teal; }
QLabel[role="muted"] { color: @muted; }
QLabel[role="score"] { font-size: 54pt; font-weight: 800; color: @tealDark; }
QLabel[role="title"] { font-size: 28pt; font-weight: 800; color: @tealDark; }
QFrame[role="card"] { background: @card; border: 1px solid @line; border-radius: 14px; }
QFrame[role="key"] { background: #e6f2ec; border: 1px solid #9cc9b3; border-radius: 10px; }
QFrame[role="chosen-right"] { background: #e6f2ec; border: 1px solid #9cc9b3; border-radius: 10px; }
QFrame[role="chosen-wrong"] { background: #f8e4df; border: 1px solid #e2aa9f; border-radius: 10px; }
QFrame[role="chosen-none"] { background: #eef1f1; border: 1px solid @line; border-radius: 10px; }
QPushButton {
    background: @teal; color: white; border: none; border-radius: 12px;
    padding: 10px 16px; font-weight: 600; min-height: 24px;
}
QPushButton QLabel { color: white; }
QPushButton:pressed { background: @tealDark; }
QPushButton:disabled { background: #9fb5b8; }
QPushButton[role="accent"] { background: @sand; color: @ink; }
QPushButton[role="accent"] QLabel { color: @ink; }
QPushButton[role="accent"]:pressed { background: #d9b464; }
QPushButton[role="quiet"] { background: @card; border: 2px solid @teal; color: @teal; }
QPushButton[role="quiet"] QLabel { color: @teal; }
QPushButton[role="quiet"]:pressed { background: @sandLight; }
QPushButton[role="bar"] { background: @sand; color: @ink; padding: 6px 12px; border-radius: 10px; }
QPushButton[role="bar"] QLabel { color: @ink; }
QPushButton[role="option"] {
    background: @card; border: 2px solid @line; border-radius: 12px; padding: 8px 10px;
}
QPushButton[role="option"] QLabel { color: @ink; }
QPushButton[role="option"]:pressed { background: @sandLight; border-color: @sand; }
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
QLabel#badge { background: @teal; color: white; font-weight: 700; }
QFrame#dialogCard, QFrame#menuPanel { background: @card; border-radius: 16px; border: 1px solid @line; }
QLabel[role="cell"] { border-radius: 5px; border: 1px solid @line; background: @card; font-size: 8pt; padding: 1px; }
QLabel[role="cell"][answered="true"] { background: @sandLight; border-color: @sand; }
QLabel[role="cell"][current="true"] { border: 2px solid @teal; }
QWidget#answerSheet { background: #f1ece0; border-top: 1px solid @line; }
QScrollArea[role="pane"] { background: @card; border: 1px solid @line; border-radius: 10px; }
QWidget#paneContent { background: @card; }
QScrollBar:vertical { background: transparent; width: 10px; margin: 2px; }
QScrollBar::handle:vertical { background: #a9bfbc; border-radius: 3px; min-height: 28px; }
QScrollBar::add-line:vertical, QScrollBar::sub-line:vertical { height: 0; }
QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical { background: transparent; }
)"_s;
    const std::pair<QString, QColor> colours[] = {
        { u"@paper"_s, kPaper },
        { u"@ink"_s, kInk },
        { u"@muted"_s, kMuted },
        { u"@tealDark"_s, kTealDark },
        { u"@teal"_s, kTeal },
        { u"@sandLight"_s, kSandLight },
        { u"@sand"_s, kSand },
        { u"@card"_s, kCard },
        { u"@line"_s, kLine },
    };
    for (const auto& [name, colour] : colours)
        sheet.replace(name, colour.name());
    return sheet;
}

QString fontSample()
{
    return u"Latihan Geografi · Persiapan UN & USBN Geografi SMA/MA · Soal 12 dari 50 · "
           "Waktu habis! · 0123456789 : , . ? – —"_s;
}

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
