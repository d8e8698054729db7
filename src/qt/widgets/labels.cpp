#include "qt/widgets/labels.h"

#include "qt/widgets/theme.h"
#include "qt/widgets/wording.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

namespace qt::widgets {

using namespace Qt::StringLiterals;

ClockLabel::ClockLabel(
    const ViewContext& context, model::PackageId package, const QColor& background)
    : m_context(context)
    , m_package(package)
    , m_background(background)
{
    // Its size and weight come from the style sheet, which follows the window's scale.
    setAlignment(Qt::AlignCenter);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize ClockLabel::sizeHint() const
{
    // Fixed whatever the text, so a tick never moves anything else.
    const QFontMetrics metrics(font());
    const int textWidth
        = qMax(metrics.horizontalAdvance(u"00:00:00"_s), metrics.horizontalAdvance(u"Rampung"_s));
    return { textWidth + metrics.height() * 3 / 2, metrics.height() + 12 };
}

void ClockLabel::sync(const stage::Control& control)
{
    const QString text = QString::fromStdString(control.text());
    if (text != this->text()) {
        setText(text);
        setAccessibleDescription(wording::timeInWords(m_context.face.secondsLeft(m_package)));
    }
    const model::ClockWarning warning = m_context.face.clockWarning(m_package);
    if (warning != m_warning) {
        m_warning = warning;
        update();
    }
}

bool ClockLabel::event(QEvent* event)
{
    const bool handled = QLabel::event(event);
    // The style sheet's polish clears this; without it every tick repaints the bar beneath.
    if (event->type() == QEvent::Polish || event->type() == QEvent::StyleChange)
        setAttribute(Qt::WA_OpaquePaintEvent);
    return handled;
}

void ClockLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_background);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF pill = QRectF(rect()).adjusted(1, 2, -1, -2);
    QPainterPath path;
    path.addRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    painter.fillPath(path, theme::clockColour(m_warning));
    painter.setPen(m_warning == model::ClockWarning::OneMinute ? QColor(Qt::white) : theme::kInk);
    painter.setFont(font());
    painter.drawText(pill, Qt::AlignCenter, text());
}

ScoreLabel::ScoreLabel()
{
    setProperty("role", u"score"_s);
    setAlignment(Qt::AlignCenter);
}

void ScoreLabel::sync(const stage::Control& control)
{
    const QString text = QString::fromStdString(control.text());
    if (text != this->text()) {
        setText(text);
        setAccessibleName(u"Skor %1 dari 100"_s.arg(text));
    }
}

} // namespace qt::widgets
