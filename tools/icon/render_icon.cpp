// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Renders an SVG to a square PNG for the icon theme: render-icon IN.svg SIZE OUT.png.
// It draws shapes only, so it needs no display and no font.

#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgRenderer>

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 4) {
        std::cerr << "usage: render-icon IN.svg SIZE OUT.png\n";
        return 2;
    }
    const QString input = QString::fromLocal8Bit(argv[1]);
    const int size = std::stoi(argv[2]);
    const QString output = QString::fromLocal8Bit(argv[3]);

    QSvgRenderer renderer(input);
    if (!renderer.isValid()) {
        std::cerr << "render-icon: " << argv[1] << " is not a valid SVG\n";
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    if (!image.save(output, "PNG")) {
        std::cerr << "render-icon: cannot write " << argv[3] << '\n';
        return 1;
    }
    return 0;
}
