#pragma once

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

namespace qt::widgets {

// A picture of the question bank, drawn from its SVG as large as the width allows while
// keeping its proportions. It draws its card and picture once for each size into an image
// and paints that; the drawing can be made ahead of time. It does not scroll or zoom.
class PictureView final : public QWidget {
public:
    PictureView(const QByteArray& svg, const QString& description, QWidget* parent = nullptr);

    // Draws the picture for `width`, the width it is expected to get.
    void drawAhead(int width);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF pictureRect(const QSize& size) const;
    void draw(const QSize& size);

    QSvgRenderer m_renderer;
    QImage m_drawn;
};

} // namespace qt::widgets
