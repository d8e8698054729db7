#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace qt::widgets {

// A picture of the question bank, drawn from its SVG as large as the width allows while
// keeping its proportions. It does not scroll or zoom.
class PictureView final : public QWidget {
public:
    PictureView(const QByteArray& svg, const QString& description, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF pictureRect() const;

    QSvgRenderer m_renderer;
};

} // namespace qt::widgets
