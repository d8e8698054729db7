// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QSvgRenderer>
#include <QTransform>

#include <memory>
#include <string_view>
#include <vector>

class QPainter;

namespace exporter {

// A bank picture for print. Qt's SVG renderer draws its labels as outlines, which a PDF reader
// can neither search nor read aloud; so the renderer draws the shapes and every label whose
// styling is plain (position, anchor, font, fill) is drawn here as text. A label styled
// otherwise stays with the renderer.
class Picture {
public:
    // Throws std::runtime_error when Qt's renderer cannot read the SVG or it has no size.
    explicit Picture(std::string_view svg);

    QSizeF size() const { return m_viewBox.size(); }
    // The label texts drawn as text, in document order.
    std::vector<QString> labels() const;
    void render(QPainter& painter, const QRectF& bounds) const;

private:
    struct Label {
        QString text;
        QPointF at;
        QTransform transform; // to the picture's user space
        QFont font;
        QColor fill;
        Qt::Alignment anchor;
    };

    std::unique_ptr<QSvgRenderer> m_shapes;
    QRectF m_viewBox;
    std::vector<Label> m_labels;
};

} // namespace exporter
