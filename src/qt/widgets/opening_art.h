#pragma once

#include <QSvgRenderer>
#include <QWidget>

namespace qt::widgets {

// The opening's drawing: a globe whose outline, lines of latitude and longitude and land,
// Indonesia at its heart, appear as the opening runs. It shows a progress from 0 to 1; it does not
// animate by itself.
class GlobeArt final : public QWidget {
public:
    explicit GlobeArt(QWidget* parent = nullptr);

    void setProgress(double progress);

    QSize sizeHint() const override { return { 300, 300 }; }
    QSize minimumSizeHint() const override { return { 120, 120 }; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double m_progress = 0;
    QSvgRenderer m_land;
};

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
};

} // namespace qt::widgets
