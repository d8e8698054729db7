/*
 * Draws an SVG on a rounded card, with its size worked out from the SVG's view box, and opens the
 * same SVG over the window on a left click. The size hints take their heights from heightForWidth,
 * while drawing places the picture with fitted inside the padding. PictureView paints from the
 * image in m_drawn and redraws it when the widget's size no longer matches. FullPicture renders
 * from its own renderer at each paint, follows the window's size through an event filter and
 * deletes itself on a click.
 */
#include "qt/widgets/picture_view.h"

#include "qt/widgets/strings.h"
#include "qt/widgets/theme.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace qt::widgets {

using namespace Qt::StringLiterals;

namespace {
    constexpr int kMaxHeight = 460;
    constexpr int kPadding = 8;

    // Scales up as well as down and centres the result: a 200 by 100 picture in a 300 by 300 area
    // becomes 300 by 150, with 75 free above and below.
    QRectF fitted(const QSizeF& picture, const QRectF& area)
    {
        QSizeF size = picture;
        size.scale(area.size(), Qt::KeepAspectRatio);
        QRectF target(QPointF(), size);
        target.moveCenter(area.center());
        return target;
    }
} // namespace

PictureView::PictureView(const QByteArray& svg, const scene::Picture& picture, QWidget* parent)
    : QWidget(parent)
    , m_svg(svg)
    , m_closeHint(toQString(picture.closeHint))
    , m_renderer(svg)
{
    m_renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    setAccessibleName(toQString(picture.description));
    setAccessibleDescription(toQString(picture.hint));
    // Reads back the hint set on the line before, so the order matters.
    setToolTip(accessibleDescription());
    setCursor(Qt::PointingHandCursor);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Comparing widths is enough because fitted keeps the proportions. An empty design size gives 0
// instead of a division by zero.
double PictureView::drawnScale() const
{
    const QSizeF design = designSize();
    return design.isEmpty() ? 0 : pictureRect().width() / design.width();
}

QSize PictureView::sizeHint() const
{
    const int width = qRound(designSize().width()) + 2 * kPadding;
    return { width, heightForWidth(width) };
}

QSize PictureView::minimumSizeHint() const
{
    // Beside the options on a wide window there is room for the picture as it was drawn.
    const int width
        = theme::layoutOf(*this).sideBySide ? qRound(designSize().width()) + 2 * kPadding : 120;
    return { width, heightForWidth(width) };
}

// A 400 by 200 picture at width 216 has 200 inside the padding, so it needs 100 + 16 = 116. The
// limit is 460, or more for a picture drawn taller: one 600 high may take 616, so the limit never
// shrinks it below its design size.
int PictureView::heightForWidth(int width) const
{
    const QSizeF box = designSize();
    if (box.isEmpty())
        return 0;
    const qreal inner = width - 2 * kPadding;
    const int limit = qMax(kMaxHeight, qRound(box.height()) + 2 * kPadding);
    return qMin(limit, qRound(inner * box.height() / box.width()) + 2 * kPadding);
}

QRectF PictureView::pictureRect() const
{
    return fitted(designSize(), QRectF(rect()).adjusted(kPadding, kPadding, -kPadding, -kPadding));
}

void PictureView::openFull()
{
    // The window becomes the parent and owner, so no pointer is kept here.
    auto* full = new FullPicture(m_svg, accessibleName(), m_closeHint, window());
    full->show();
}

void PictureView::draw(const QSize& size)
{
    const qreal ratio = devicePixelRatioF();
    // The image holds device pixels while the painter works in widget units: 100 by 50 at ratio 2
    // makes 200 by 100 pixels. The ratio must be set before the painter is opened.
    m_drawn = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    m_drawn.setDevicePixelRatio(ratio);
    m_drawn.fill(Qt::transparent);
    QPainter painter(&m_drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area(QPointF(), size);
    QPainterPath card;
    // Half a pixel in on each side, so the image's edge does not cut the outline.
    card.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(card, theme::kCard);
    painter.setPen(theme::kLine);
    painter.drawPath(card);
    m_renderer.render(
        &painter, fitted(designSize(), area.adjusted(kPadding, kPadding, -kPadding, -kPadding)));
}

void PictureView::drawAhead()
{
    // Rounding absorbs fractional ratios: at 1.25 a width of 101 is stored as 126 pixels, which
    // reads back as 100.8 and rounds to 101.
    if (m_drawn.deviceIndependentSize().toSize() != size())
        draw(size());
}

void PictureView::paintEvent(QPaintEvent*)
{
    drawAhead();
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawn);
}

void PictureView::mouseReleaseEvent(QMouseEvent* event)
{
    // Letting go outside the picture cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        openFull();
}

FullPicture::FullPicture(
    const QByteArray& svg, const QString& description, const QString& closeHint, QWidget* window)
    : QWidget(window)
    , m_renderer(svg)
{
    setObjectName(u"fullPicture"_s);
    setAccessibleName(description);
    setAccessibleDescription(closeHint);
    setCursor(Qt::PointingHandCursor);
    setGeometry(window->rect());
    // A child without a layout does not follow its parent's size, so the window's resizes are
    // watched. `window` must not be null.
    window->installEventFilter(this);
    raise();
}

bool FullPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void FullPicture::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), theme::kCard);
    m_renderer.render(
        &painter, fitted(m_renderer.viewBoxF().size(), QRectF(rect()).adjusted(12, 12, -12, -12)));
}

void FullPicture::mouseReleaseEvent(QMouseEvent* event)
{
    // Deferred, since this object is still handling its own event.
    if (event->button() == Qt::LeftButton)
        deleteLater();
}

} // namespace qt::widgets
