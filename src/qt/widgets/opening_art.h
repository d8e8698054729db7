#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

#include <array>
#include <functional>

namespace qt::widgets {

// The opening's drawing: a globe whose outline, lines of latitude and longitude and land,
// Indonesia at its heart, appear as the opening runs. It shows a progress from 0 to 1; it does not
// animate by itself. Its layers are drawn once for each size, on this thread, each when it first
// shows; a stage of the opening is those layers put together at its own strengths.
class GlobeArt final : public QWidget {
public:
    explicit GlobeArt(QWidget* parent = nullptr);

    void setProgress(double progress);

    QSize sizeHint() const override { return { 300, 300 }; }
    QSize minimumSizeHint() const override { return { 120, 120 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // The globe's layers, bottom to top, each drawn whole.
    enum Layer { Ocean, Lines, Land, Outline, LayerCount };

    // How strongly each layer shows at a point of the opening.
    static std::array<double, LayerCount> strengths(double progress);
    QRectF globeRect() const;
    // The device pixels of the widget the globe and its outline stand on, which its images hold.
    QRect globeSquare() const;
    qreal outlineWidth() const;
    void paintLayer(QPainter& painter, Layer layer);
    // Draws the layer into its image of the globe's square, unless it is drawn.
    void drawLayer(Layer layer);
    void compose();

    double m_progress = 0;
    QSvgRenderer m_land;
    bool m_landRead = false;
    QSize m_drawnFor; // the widget's size in device pixels that the images are drawn for
    QRect m_square;
    QImage m_layers[LayerCount]; // null until drawn at the present size
    QImage m_drawn;
    double m_drawnProgress = -1;
};

// Paints `draw` into rows `firstRow` up to `endRow` of `image`, a thin band at a time. Qt's
// raster engine hands a fill of more than a few dozen spans to the global thread pool and
// waits for it; a band this thin never holds that many, so drawing stays on this thread.
void paintInBands(
    QImage& image, int firstRow, int endRow, const std::function<void(QPainter&)>& draw);

// The drawing of a run between two screens: the heading of the screen left behind slides out
// as the next one's slides in, over moving contour lines. It does not animate by itself.
class TransitionArt final : public QWidget {
public:
    TransitionArt(const QString& from, const QString& to, QWidget* parent = nullptr);

    void setProgress(double progress);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_from;
    QString m_to;
    double m_progress = 0;
    QImage m_contours; // drawn once for each size, on this thread; each frame slides it along
};

} // namespace qt::widgets
