// Renders every SVG picture it is given once, as the window will, and fails naming each one the
// renderer cannot read or that draws nothing. The build runs it over the bank's pictures.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace {

constexpr int kSize = 256;

// Why the picture cannot be shown, or an empty string.
QString fault(const QString& path)
{
    QSvgRenderer renderer(path);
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
        const QString path = QString::fromLocal8Bit(argv[i]);
        if (const QString why = fault(path); !why.isEmpty()) {
            std::fprintf(stderr, "%s: the picture cannot be shown: %s\n", argv[i], qPrintable(why));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
