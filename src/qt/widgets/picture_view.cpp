#include "qt/widgets/picture_view.h"

#include "qt/widgets/theme.h"

#include <QPainter>
#include <QPainterPath>

namespace qt::widgets {

namespace {
    constexpr int kMaxHeight = 460;
    constexpr int kPadding = 8;
} // namespace

PictureView::PictureView(const QByteArray& svg, const QString& description, QWidget* parent)
    : QWidget(parent)
    , m_renderer(svg)
{
    m_renderer.setAspectRatioMode(Qt::KeepAspectRatio);
    setAccessibleName(description);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QSize PictureView::sizeHint() const
{
    const int width = 480;
    return { width, heightForWidth(width) };
}

QSize PictureView::minimumSizeHint() const
{
    return { 120, heightForWidth(120) };
}

int PictureView::heightForWidth(int width) const
{
    const QSizeF box = m_renderer.viewBoxF().size();
    if (box.isEmpty())
        return 0;
    const qreal inner = width - 2 * kPadding;
    return qMin(kMaxHeight, qRound(inner * box.height() / box.width()) + 2 * kPadding);
}

QRectF PictureView::pictureRect(const QSize& size) const
{
    const QRectF area = QRectF(QPointF(), size).adjusted(kPadding, kPadding, -kPadding, -kPadding);
    QSizeF picture = m_renderer.viewBoxF().size();
    picture.scale(area.size(), Qt::KeepAspectRatio);
    QRectF target(QPointF(), picture);
    target.moveCenter(area.center());
    return target;
}

void PictureView::drawAhead(int width)
{
    draw({ width, heightForWidth(width) });
}

void PictureView::draw(const QSize& size)
{
    const qreal ratio = devicePixelRatioF();
    m_drawn = QImage(size * ratio, QImage::Format_ARGB32_Premultiplied);
    m_drawn.setDevicePixelRatio(ratio);
    m_drawn.fill(Qt::transparent);
    QPainter painter(&m_drawn);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath card;
    card.addRoundedRect(QRectF(QPointF(), size).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    painter.fillPath(card, theme::kCard);
    painter.setPen(theme::kLine);
    painter.drawPath(card);
    m_renderer.render(&painter, pictureRect(size));
}

void PictureView::paintEvent(QPaintEvent*)
{
    if (m_drawn.deviceIndependentSize().toSize() != size())
        draw(size());
    QPainter painter(this);
    painter.drawImage(0, 0, m_drawn);
}

} // namespace qt::widgets
