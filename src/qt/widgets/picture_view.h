#pragma once

#include "scene/scene.h"

#include <QImage>
#include <QSvgRenderer>
#include <QWidget>

namespace qt::widgets {

// A picture of the question bank, drawn from its SVG as large as the width allows while
// keeping its proportions, and on a wide window never smaller than it was drawn. It draws its
// card and picture once for each size and paints that.
// A tap opens it over the whole window; another tap closes it. It does not scroll.
class PictureView final : public QWidget {
    Q_OBJECT

public:
    PictureView(const QByteArray& svg, const scene::Picture& picture, QWidget* parent = nullptr);

    // The size the picture was drawn at.
    QSizeF designSize() const { return m_renderer.viewBoxF().size(); }
    // How large the picture is drawn now, against its design size.
    double drawnScale() const;
    // Opens the picture over the whole window.
    void openFull();
    // Draws the picture at its present size now, so that its first paint only copies it.
    void drawAhead();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRectF pictureRect() const;

    void draw(const QSize& size);

    QByteArray m_svg;
    QString m_closeHint;
    QSvgRenderer m_renderer;
    QImage m_drawn;
};

// A picture over the whole window, as large as it fits; a tap anywhere closes it.
class FullPicture final : public QWidget {
    Q_OBJECT

public:
    FullPicture(const QByteArray& svg, const QString& description, const QString& closeHint,
        QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QSvgRenderer m_renderer;
};

} // namespace qt::widgets
