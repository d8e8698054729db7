// Checks every SVG picture it is given against the loader's allow-list, then renders it once, as
// the window will, and fails naming each one that breaks the list, that the renderer cannot read
// or that draws nothing. The build runs it over the bank's pictures.
#include "content/svg_check.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int kSize = 256;

// Why Qt cannot show the picture, or an empty string.
QString drawingFault(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    if (!renderer.isValid())
        return QStringLiteral("Qt's SVG renderer cannot read it");
    if (renderer.viewBoxF().isEmpty())
        return QStringLiteral("it has no size (give it a viewBox)");
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        renderer.setAspectRatioMode(Qt::KeepAspectRatio);
        renderer.render(&painter, QRectF(0, 0, kSize, kSize));
    }
    for (int y = 0; y < kSize; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < kSize; ++x) {
            if (qAlpha(line[x]) != 0)
                return {};
        }
    }
    return QStringLiteral("it draws nothing");
}

} // namespace

int main(int argc, char** argv)
{
    // Qt gets the program name alone: a picture's path is never read as one of its options.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    int failures = 0;
    for (int i = 1; i < argc; ++i) {
        QFile file(QString::fromLocal8Bit(argv[i]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "%s: the picture cannot be read\n", argv[i]);
            ++failures;
            continue;
        }
        const QByteArray svg = file.readAll();
        // The allow-list first: a picture it refuses may be one that stops the renderer.
        if (const auto why = content::svgFault(std::string_view(svg.constData(), svg.size()))) {
            std::fprintf(stderr, "%s: the picture %s\n", argv[i], why->c_str());
            ++failures;
        } else if (const QString why = drawingFault(svg); !why.isEmpty()) {
            std::fprintf(stderr, "%s: the picture cannot be shown: %s\n", argv[i], qPrintable(why));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
