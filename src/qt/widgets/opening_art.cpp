#include "qt/widgets/opening_art.h"

#include "content/bank.h"
#include "qt/widgets/theme.h"

#include <QFontInfo>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace qt::widgets {

namespace {

    // How far a part of the drawing has come, given when it starts and ends.
    double phase(double progress, double from, double to)
    {
        return qBound(0.0, (progress - from) / (to - from), 1.0);
    }

    QColor withAlpha(QColor colour, double alpha)
    {
        colour.setAlphaF(static_cast<float>(qBound(0.0, alpha, 1.0)));
        return colour;
    }

    // The hemisphere's land, drawn from Natural Earth's coastlines by tools/maps.
    QByteArray landSvg()
    {
        const auto bytes = content::embeddedFile("art/globe-land.svg");
        return bytes ? QByteArray(bytes->data(), static_cast<qsizetype>(bytes->size()))
                     : QByteArray();
    }

    // An antialiased ring round `centre` with these radii, a `pen` wide, into `image`, where it
    // is stronger than what the image holds. Worked out pixel by pixel near the ring: the raster
    // engine would hand the long, nearly level spans of a wide ring to the global thread pool,
    // however thin the band it draws, and a painter a band costs the first frame its outline.
    void drawRing(QImage& image, QPointF centre, QSizeF radii, qreal pen, const QColor& ink)
    {
        const double rx = radii.width();
        const double ry = radii.height();
        const double reach = pen / 2 + 1.5; // the line's half width, its soft edge and a margin
        // Half the width of an ellipse with these radii at `dy` from its centre; 0 outside it.
        const auto halfWidth = [](double wide, double high, double dy) {
            return high > 0 && std::abs(dy) < high ? wide * std::sqrt(1 - (dy / high) * (dy / high))
                                                   : 0.0;
        };
        for (int y = 0; y < image.height(); ++y) {
            const double dy = y + 0.5 - centre.y();
            const double outer = halfWidth(rx + reach, ry + reach, dy);
            if (outer <= 0)
                continue;
            const double inner = halfWidth(rx - reach, ry - reach, dy);
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            // The ring crosses this row on both sides of its centre.
            for (const double side : { -1.0, 1.0 }) {
                const double near = centre.x() + side * inner;
                const double far = centre.x() + side * outer;
                const int from = qMax(0, qFloor(qMin(near, far)));
                const int to = qMin(image.width() - 1, qCeil(qMax(near, far)));
                for (int x = from; x <= to; ++x) {
                    const double u = (x + 0.5 - centre.x()) / rx;
                    const double v = dy / ry;
                    // The distance to the ellipse, to first order: its equation over its slope.
                    const double slope = 2 * std::sqrt(u * u / (rx * rx) + v * v / (ry * ry));
                    const double distance = std::abs(u * u + v * v - 1) / slope;
                    const double coverage = std::clamp(pen / 2 + 0.5 - distance, 0.0, 1.0);
                    const int alpha = qRound(ink.alpha() * coverage);
                    if (alpha > qAlpha(row[x]))
                        row[x] = qPremultiply(qRgba(ink.red(), ink.green(), ink.blue(), alpha));
                }
            }
        }
    }

    // Six rings round `centre`, the nth with radii n times `step`.
    QImage drawContours(QSize size, QPointF centre, QSizeF step, qreal pen)
    {
        constexpr int kRings = 6;
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        const QColor ink = withAlpha(theme::kGreen, 0.18);
        for (int ring = 1; ring <= kRings; ++ring)
            drawRing(image, centre, step * ring, pen, ink);
        return image;
    }

} // namespace

GlobeArt::GlobeArt(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void GlobeArt::setProgress(double progress)
{
    if (qFuzzyCompare(progress + 1, m_progress + 1))
        return;
    m_progress = progress;
    update();
}

void paintInBands(
    QImage& image, int firstRow, int endRow, const std::function<void(QPainter&)>& draw)
{
    // One row: an antialiased edge running nearly level makes a span of almost every pixel.
    constexpr int kRows = 1;
    const qreal ratio = image.devicePixelRatio();
    for (int top = firstRow; top < endRow; top += kRows) {
        QImage band(image.scanLine(top), image.width(), qMin(kRows, endRow - top),
            image.bytesPerLine(), image.format());
        band.setDevicePixelRatio(ratio);
        QPainter painter(&band);
        painter.translate(0, -top / ratio);
        draw(painter);
    }
}

QRectF GlobeArt::globeRect() const
{
    const qreal radius = qMin(width(), height()) * 0.42;
    const QPointF centre = QRectF(rect()).center();
    return { centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius };
}

qreal GlobeArt::outlineWidth() const
{
    return qMax<qreal>(3, globeRect().width() / 2 / 40);
}

void GlobeArt::paintEvent(QPaintEvent*)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = size() * ratio;
    if (m_drawnFor != pixels) {
        m_drawnFor = pixels;
        m_square = globeSquare();
        m_drawn = QImage(m_square.size(), QImage::Format_ARGB32_Premultiplied);
        m_drawn.setDevicePixelRatio(ratio);
        for (QImage& layer : m_layers)
            layer = QImage();
        m_drawnProgress = -1;
    }
    if (m_square.isEmpty())
        return;
    // A layer is drawn when it first shows: the first frame of the opening shows only the
    // outline, and waits for nothing else.
    const auto strength = strengths(m_progress);
    for (int layer = 0; layer < LayerCount; ++layer) {
        if (strength[layer] > 0)
            drawLayer(Layer(layer));
    }
    if (m_drawnProgress != m_progress) {
        compose();
        m_drawnProgress = m_progress;
    }
    QPainter painter(this);
    painter.drawImage(QPointF(m_square.topLeft()) / ratio, m_drawn);
}

QRect GlobeArt::globeSquare() const
{
    const qreal ratio = devicePixelRatioF();
    const QPointF centre = globeRect().center() * ratio;
    const int reach = qCeil((globeRect().width() / 2 + outlineWidth()) * ratio) + 2;
    const QRect square(QPoint(qFloor(centre.x()) - reach, qFloor(centre.y()) - reach),
        QPoint(qCeil(centre.x()) + reach - 1, qCeil(centre.y()) + reach - 1));
    return square.intersected(QRect(QPoint(), size() * ratio));
}

void GlobeArt::drawLayer(Layer layer)
{
    QImage& image = m_layers[layer];
    if (!image.isNull())
        return;
    const qreal ratio = m_drawn.devicePixelRatio();
    image = QImage(m_drawn.size(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    const QPointF origin(m_square.topLeft());
    if (layer == Outline) {
        const qreal radius = globeRect().width() / 2 * ratio;
        drawRing(image, globeRect().center() * ratio - origin, { radius, radius },
            outlineWidth() * ratio, theme::kTealDark);
        return;
    }
    paintInBands(image, 0, image.height(), [this, layer, origin, ratio](QPainter& painter) {
        painter.translate(-origin / ratio);
        paintLayer(painter, layer);
    });
}

void GlobeArt::paintLayer(QPainter& painter, Layer layer)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF globe = globeRect();
    const QPointF centre = globe.center();
    const qreal radius = globe.width() / 2;
    if (layer == Ocean) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(theme::kTeal, 0.92));
        painter.drawEllipse(globe);
        return;
    }
    // Latitude and longitude lines, and the land, inside the globe.
    QPainterPath clip;
    clip.addEllipse(globe);
    painter.setClipPath(clip);
    if (layer == Land) {
        // Read when the land first shows, not while the window opens.
        if (!std::exchange(m_landRead, true))
            m_land.load(landSvg());
        if (m_land.isValid())
            m_land.render(&painter, globe);
        return;
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(withAlpha(theme::kSandLight, 0.45), 1.2));
    for (const double share : { 0.35, 0.7 }) {
        const qreal half = radius * share;
        painter.drawEllipse(QRectF(centre.x() - half, globe.top(), 2 * half, globe.height()));
    }
    painter.drawLine(QPointF(centre.x(), globe.top()), QPointF(centre.x(), globe.bottom()));
    for (const double latitude : { -50.0, -25.0, 25.0, 50.0 }) {
        const qreal y = centre.y() + radius * qSin(qDegreesToRadians(latitude));
        const qreal half = radius * qCos(qDegreesToRadians(latitude));
        painter.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
    painter.setPen(QPen(theme::kSand, 2, Qt::DashLine));
    painter.drawLine(QPointF(globe.left(), centre.y()), QPointF(globe.right(), centre.y()));
}

std::array<double, GlobeArt::LayerCount> GlobeArt::strengths(double progress)
{
    return { phase(progress, 0.15, 0.6), phase(progress, 0.3, 0.75), phase(progress, 0.5, 0.95),
        1.0 };
}

void GlobeArt::compose()
{
    const auto strength = strengths(m_progress);
    // The outline is traced clockwise from the top, like a pen going round the globe; its
    // ends run on by half its width, as a round pen's do.
    const double traced = phase(m_progress, 0.0, 0.55) * 360;
    const qreal ratio = m_drawn.devicePixelRatio();
    const QRectF globe = globeRect();
    const QPointF centre = globe.center() * ratio - QPointF(m_square.topLeft());
    const double radius = globe.width() / 2 * ratio;
    const double pen = outlineWidth() * ratio;
    const QPointF start(centre.x(), centre.y() - radius);
    const double end = qDegreesToRadians(90 - traced);
    const QPointF finish(centre.x() + radius * std::cos(end), centre.y() - radius * std::sin(end));
    const auto isTraced = [&](double x, double y) {
        const double angle = qRadiansToDegrees(std::atan2(centre.y() - y, x - centre.x()));
        const double along = std::fmod(90 - angle + 720, 360.0);
        const auto near = [&](QPointF point) {
            return std::hypot(x - point.x(), y - point.y()) <= pen / 2 + 1;
        };
        return traced > 0 && (along <= traced || near(start) || near(finish));
    };

    m_drawn.fill(Qt::transparent);
    for (int y = 0; y < m_drawn.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(m_drawn.scanLine(y));
        const QRgb* rows[LayerCount];
        for (int layer = 0; layer < LayerCount; ++layer)
            rows[layer] = reinterpret_cast<const QRgb*>(m_layers[layer].constScanLine(y));
        for (int x = 0; x < m_drawn.width(); ++x) {
            double colour[4] = { 0, 0, 0, 0 }; // premultiplied alpha, red, green, blue
            for (int layer = 0; layer < LayerCount; ++layer) {
                if (strength[layer] <= 0) // and perhaps not drawn yet
                    continue;
                const QRgb pixel = rows[layer][x];
                if (qAlpha(pixel) == 0)
                    continue;
                if (layer == Outline && !isTraced(x + 0.5, y + 0.5))
                    continue;
                const double source[4]
                    = { qAlpha(pixel) * strength[layer], qRed(pixel) * strength[layer],
                          qGreen(pixel) * strength[layer], qBlue(pixel) * strength[layer] };
                const double keep = 1 - source[0] / 255;
                for (int channel = 0; channel < 4; ++channel)
                    colour[channel] = source[channel] + colour[channel] * keep;
            }
            if (colour[0] > 0)
                out[x] = qRgba(
                    qRound(colour[1]), qRound(colour[2]), qRound(colour[3]), qRound(colour[0]));
        }
    }
}

TransitionArt::TransitionArt(const QString& from, const QString& to, QWidget* parent)
    : QWidget(parent)
    , m_from(from)
    , m_to(to)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void TransitionArt::setProgress(double progress)
{
    if (qFuzzyCompare(progress + 1, m_progress + 1))
        return;
    m_progress = progress;
    update();
}

void TransitionArt::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), theme::kPaper);
    const double t = m_progress * m_progress * (3 - 2 * m_progress);

    // Contour lines drift across like a map being slid along: their centre moves half the
    // width to the left, so the drawing is half as wide again as the widget.
    const qreal ratio = devicePixelRatioF();
    const QSize contours(qCeil(width() * 1.5 * ratio), qCeil(height() * ratio));
    if (m_contours.size() != contours) {
        m_contours = drawContours(contours, QPointF(width() * 0.7, height() * 0.55) * ratio,
            QSizeF(width() * 0.18, height() * 0.09) * ratio, 1.5 * ratio);
        m_contours.setDevicePixelRatio(ratio);
    }
    painter.drawImage(QPointF(-t * width() * 0.5, 0), m_contours);

    QFont heading = font();
    heading.setPixelSize(QFontInfo(font()).pixelSize() * 2);
    heading.setBold(true);
    painter.setFont(heading);
    const QRectF line(0, height() * 0.4, width(), height() * 0.2);
    painter.setPen(withAlpha(theme::kTealDark, 1 - t));
    painter.drawText(
        line.translated(-t * width() * 0.6, 0), Qt::AlignCenter | Qt::TextWordWrap, m_from);
    painter.setPen(withAlpha(theme::kTealDark, t));
    painter.drawText(
        line.translated((1 - t) * width() * 0.6, 0), Qt::AlignCenter | Qt::TextWordWrap, m_to);

    // A row of dots fills as the run goes on.
    const int dots = 9;
    const qreal gap = 14;
    const qreal left = width() / 2.0 - gap * (dots - 1) / 2;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < dots; ++i) {
        const bool filled = i < qRound(m_progress * dots);
        painter.setBrush(filled ? theme::kTeal : theme::kLine);
        painter.drawEllipse(QPointF(left + i * gap, height() * 0.75), 4, 4);
    }
}

} // namespace qt::widgets
