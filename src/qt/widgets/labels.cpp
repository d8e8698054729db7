/*
 * Shows wrapped text, a clock and a score while avoiding needless layout and painting. TextLabel
 * caches its height for the widths it was asked about. ClockLabel keeps its size, its pill and its
 * text apart: fitFont() and a changed warning empty the pill's pixmap, and paintEvent() draws it
 * again when its size doesn't match. ClockLabel and ScoreLabel keep their last text when the scene
 * has none for them.
 */
#include "qt/widgets/labels.h"

#include "qt/widgets/strings.h"
#include "qt/widgets/theme.h"
#include "scene/words.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace qt::widgets {

using namespace Qt::StringLiterals;

int TextLabel::heightForWidth(int width) const
{
    // Each of these can change the height at every width, so one difference drops all the
    // remembered heights.
    if (text() != m_measuredText || font() != m_measuredFont
        || contentsMargins() != m_measuredMargins) {
        m_measuredText = text();
        m_measuredFont = font();
        m_measuredMargins = contentsMargins();
        m_heights.clear();
    }
    if (const auto found = m_heights.find(width))
        return *found;
    return m_heights.remember(width, QLabel::heightForWidth(width));
}

ClockLabel::ClockLabel(
    const ViewContext& context, model::PackageId package, const QColor& background)
    : m_context(context)
    , m_package(package)
    , m_background(background)
{
    // Its size and weight come from the style sheet, which follows the window's scale.
    setAlignment(Qt::AlignCenter);
    setTextFormat(Qt::PlainText);
    fitFont();
}

void ClockLabel::fitFont()
{
    // Wide enough for any text a clock shows. A fixed size makes a new text ask for no layout
    // pass: the label's geometry cannot change.
    const QFontMetrics metrics(font());
    int textWidth = 0;
    for (const std::string_view text : scene::words::kClockWidest)
        textWidth = qMax(textWidth, metrics.horizontalAdvance(toQString(text)));
    // With a widest text of 60 and a font height of 20 this gives 90 by 32; the extra width leaves
    // room for the pill's round ends.
    const QSize size(textWidth + metrics.height() * 3 / 2, metrics.height() + 12);
    if (size != m_size) {
        m_size = size;
        setFixedSize(size);
    }
    m_pill = {};
}

void ClockLabel::sync(const stage::Control&)
{
    // Read on its own: a tick composes no scene.
    const auto clock = scene::clock(m_context.face, m_package);
    if (!clock)
        return;
    if (const QString text = toQString(clock->text); text != this->text()) {
        setText(text);
        setAccessibleName(toQString(clock->name));
    }
    // The text may stay the same while the warning changes, so this asks for its own repaint.
    if (clock->warning != m_warning) {
        m_warning = clock->warning;
        m_pill = {};
        update();
    }
}

bool ClockLabel::event(QEvent* event)
{
    // The base class goes first: only afterwards is the style sheet's font in place for fitFont().
    const bool handled = QLabel::event(event);
    // The style sheet's polish clears this; without it every tick repaints the bar beneath.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    if (event->type() == QEvent::Polish || event->type() == QEvent::FontChange)
        fitFont();
    return handled;
}

void ClockLabel::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    // Compared in device pixels, so a screen with another ratio redraws the pill: 90 by 32 at
    // ratio 2 is 180 by 64.
    if (m_pill.size() != size() * ratio) {
        m_pill = QPixmap(size() * ratio);
        m_pill.setDevicePixelRatio(ratio);
        // The corners outside the pill need the background too: an opaque widget must fill all its
        // pixels itself.
        m_pill.fill(m_background);
        QPainter pill(&m_pill);
        pill.setRenderHint(QPainter::Antialiasing);
        const QRectF shape = QRectF(rect()).adjusted(1, 2, -1, -2);
        QPainterPath path;
        path.addRoundedRect(shape, shape.height() / 2, shape.height() / 2);
        pill.fillPath(path, theme::clockColour(m_warning));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_pill);
    painter.setPen(m_warning == model::ClockWarning::OneMinute ? QColor(Qt::white) : theme::kInk);
    painter.setFont(font());
    painter.drawText(QRectF(rect()).adjusted(1, 2, -1, -2), Qt::AlignCenter, text());
}

ScoreLabel::ScoreLabel(const ViewContext& context)
    : m_context(context)
{
    setProperty("role", u"score"_s);
    setAlignment(Qt::AlignCenter);
}

void ScoreLabel::sync(const stage::Control&)
{
    const auto* score = std::get_if<scene::ScoreScreen>(&m_context.scene.body);
    if (!score || !score->score)
        return;
    // The accessible name is refreshed only along with the text.
    if (const QString text = toQString(*score->score); text != this->text()) {
        setText(text);
        setAccessibleName(toQString(score->scoreName));
    }
}

} // namespace qt::widgets
