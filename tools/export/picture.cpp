// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/picture.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <optional>
#include <set>
#include <stdexcept>

namespace exporter {

namespace {

    using namespace Qt::StringLiterals;

    // What a text inherits from the elements around it, and whether all of it is understood.
    struct Style {
        // An empty list means that no font-family has been met yet, and size 0 that no font-size
        // has. The constructor hands a text with either one to the renderer.
        QStringList families;
        double size = 0;
        QFont::Weight weight = QFont::Normal;
        bool italic = false;
        std::optional<QColor> fill = QColor(Qt::black); // none: not drawn
        Qt::Alignment anchor = Qt::AlignLeft;
        QTransform transform;
        // Once cleared, nothing sets it back. Children start from a copy of their parent's style,
        // so one unknown attribute on a group keeps every text under it with the renderer.
        bool plain = true;
    };

    // A plain number or one in px. "12px" gives 12, while "12pt", "50%" and an empty string give
    // none, so a missing x or y attribute also comes out as none.
    std::optional<double> length(QStringView value)
    {
        if (value.endsWith(u"px"))
            value.chop(2);
        bool ok = false;
        const double number = value.trimmed().toDouble(&ok);
        return ok ? std::optional(number) : std::nullopt;
    }

    // An SVG transform list as one matrix, or none when a step is not understood.
    std::optional<QTransform> transformList(const QString& text)
    {
        // The optional comma at the front lets one pattern match both the first step and those
        // after a separator.
        static const QRegularExpression kStep(u"\\s*,?\\s*([a-zA-Z]+)\\s*\\(([^)]*)\\)"_s);
        static const QRegularExpression kSeparator(u"[\\s,]+"_s);
        // For "translate(10,0) scale(2)" the point (1, 0) is first scaled to (2, 0) and then moved
        // to (12, 0).
        QTransform total;
        qsizetype at = 0;
        while (at < text.size() && !text.sliced(at).trimmed().isEmpty()) {
            // The match has to begin exactly where the last step ended. Without the anchor, text
            // between two steps would be skipped instead of making the list fail.
            const auto step = kStep.match(text, at, QRegularExpression::NormalMatch,
                QRegularExpression::AnchorAtOffsetMatchOption);
            if (!step.hasMatch())
                return std::nullopt;
            std::vector<double> n;
            for (const QString& part : step.captured(2).split(kSeparator, Qt::SkipEmptyParts)) {
                const auto number = length(part);
                if (!number)
                    return std::nullopt;
                n.push_back(*number);
            }
            const QString name = step.captured(1);
            QTransform matrix;
            // The six numbers stand in the same order in SVG's matrix and in this constructor.
            // Qt's translate and rotate act before what the matrix already holds, so the
            // three-number rotate moves the centre to the origin, turns, and moves it back.
            if (name == u"matrix"_s && n.size() == 6)
                matrix = QTransform(n[0], n[1], n[2], n[3], n[4], n[5]);
            else if (name == u"translate"_s && (n.size() == 1 || n.size() == 2))
                matrix.translate(n[0], n.size() == 2 ? n[1] : 0);
            else if (name == u"scale"_s && (n.size() == 1 || n.size() == 2))
                matrix.scale(n[0], n.size() == 2 ? n[1] : n[0]);
            else if (name == u"rotate"_s && n.size() == 1)
                matrix.rotate(n[0]);
            else if (name == u"rotate"_s && n.size() == 3)
                matrix.translate(n[1], n[2]).rotate(n[0]).translate(-n[1], -n[2]);
            else
                return std::nullopt;
            // "A B" applies B first: on Qt's row vectors that is B * A.
            total = matrix * total;
            at = step.capturedEnd();
        }
        return total;
    }

    // The attribute applied to the style; false when it is not one this drawing understands.
    bool apply(Style& style, QStringView name, const QString& value)
    {
        // A new list replaces the inherited one rather than adding to it.
        if (name == u"font-family") {
            style.families.clear();
            for (QString family : value.split(u',')) {
                family = family.trimmed();
                // The size test keeps the length given to sliced from going below zero when the
                // name is a lone quote.
                if (family.size() > 1 && (family.front() == u'\'' || family.front() == u'"'))
                    family = family.sliced(1, family.size() - 2);
                style.families.push_back(family);
            }
            return true;
        }
        if (name == u"font-size") {
            const auto size = length(value);
            style.size = size.value_or(0);
            return size && *size > 0;
        }
        if (name == u"font-weight") {
            if (value == u"normal"_s || value == u"bold"_s) {
                style.weight = value == u"bold"_s ? QFont::Bold : QFont::Normal;
                return true;
            }
            // Words such as "bolder" become 0 here and fail the range test. Qt 6 weights use the
            // same 100 to 900 scale as CSS, so a number needs no mapping.
            const int weight = value.toInt();
            style.weight = static_cast<QFont::Weight>(weight);
            return weight >= 100 && weight <= 900 && weight % 100 == 0;
        }
        if (name == u"font-style") {
            style.italic = value == u"italic"_s || value == u"oblique"_s;
            return style.italic || value == u"normal"_s;
        }
        if (name == u"fill") {
            if (value == u"none"_s) {
                style.fill.reset();
                return true;
            }
            // Values that name no colour, such as a reference to a gradient, give an invalid
            // colour and leave the text to the renderer.
            style.fill = QColor::fromString(value);
            return style.fill->isValid();
        }
        if (name == u"text-anchor") {
            static const std::pair<QStringView, Qt::Alignment> kAnchors[]
                = { { u"start", Qt::AlignLeft }, { u"middle", Qt::AlignHCenter },
                      { u"end", Qt::AlignRight } };
            for (const auto& [anchor, alignment] : kAnchors) {
                if (value == anchor) {
                    style.anchor = alignment;
                    return true;
                }
            }
            return false;
        }
        if (name == u"transform") {
            const auto matrix = transformList(value);
            // The element's own matrix goes on the left, so it acts before those of its ancestors.
            // A list that fails counts as identity, but the false result keeps the text from being
            // drawn with it.
            style.transform = matrix.value_or(QTransform()) * style.transform;
            return matrix.has_value();
        }
        // An id changes nothing in the drawing. Names not handled above, such as "opacity" or
        // "style", are refused.
        return name == u"id";
    }

    // The root's own attributes that leave its texts as they are.
    bool harmlessOnRoot(QStringView name)
    {
        // Font or fill attributes are not in this list: on the root they make every text below
        // stay with the renderer.
        return name == u"viewBox" || name == u"width" || name == u"height" || name == u"version"
            || name == u"baseProfile";
    }

    // Takes the parent's style by value and lays the element's attributes over it, so siblings do
    // not affect each other.
    Style styleOf(const QXmlStreamReader& reader, Style style, bool isText)
    {
        const bool isRoot = reader.name() == u"svg";
        // A text inside another kind of element, such as defs or a link, may be hidden or drawn
        // differently, so it is not taken over.
        if (!isRoot && !isText && reader.name() != u"g")
            style.plain = false;
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            const QStringView name = attribute.qualifiedName();
            const QString value = attribute.value().toString().trimmed();
            // The position of a text is accepted here but read by the constructor, as it is not
            // inherited.
            const bool understood = isRoot
                ? harmlessOnRoot(name)
                : apply(style, name, value) || (isText && (name == u"x" || name == u"y"));
            if (!understood)
                style.plain = false;
        }
        return style;
    }

} // namespace

Picture::Picture(std::string_view svg)
{
    const QString source = QString::fromUtf8(svg.data(), static_cast<qsizetype>(svg.size()));

    // First the labels that can be drawn as text, and which <text> elements they are.
    std::set<int> taken;
    {
        QXmlStreamReader reader(source);
        // The default style at the bottom is never popped: each element that is not a text pushes
        // one style and its end tag pops it. The end tag of a text is consumed in the inner loop,
        // so a text does neither.
        std::vector<Style> styles { Style {} };
        int textIndex = -1;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement()) {
                const bool isText = reader.name() == u"text";
                Style style = styleOf(reader, styles.back(), isText);
                if (!isText) {
                    styles.push_back(std::move(style));
                    continue;
                }
                ++textIndex;
                const auto x = length(reader.attributes().value(u"x"_s));
                const auto y = length(reader.attributes().value(u"y"_s));
                QString text;
                bool flat = true;
                // Reads to the matching end tag. A child element such as tspan may have its own
                // position or style, so it makes the text not flat.
                for (int depth = 1; depth > 0 && !reader.atEnd();) {
                    reader.readNext();
                    if (reader.isStartElement())
                        ++depth, flat = false;
                    else if (reader.isEndElement())
                        --depth;
                    else if (reader.isCharacters())
                        text += reader.text();
                }
                // Skipping before the insert below leaves the whole element to the renderer.
                if (!style.plain || !flat || !x || !y || style.families.isEmpty()
                    || style.size <= 0)
                    continue;
                // Taken even when it has no fill or no characters: then neither side draws it, and
                // nothing visible is lost.
                taken.insert(textIndex);
                // Line breaks and indentation in the source become single spaces.
                text = text.simplified();
                if (!style.fill || text.isEmpty())
                    continue;
                QFont font;
                font.setFamilies(style.families);
                // Pixel sizes are whole numbers, so 10.6 becomes 11. They count in the picture's
                // own units, which render scales to the page.
                font.setPixelSize(qRound(style.size));
                font.setWeight(style.weight);
                font.setItalic(style.italic);
                font.setHintingPreference(QFont::PreferNoHinting);
                // No ligatures: "fi" must come out of the PDF as two letters a search can find.
                font.setStyleStrategy(QFont::PreferNoShaping);
                m_labels.push_back(
                    { text, QPointF(*x, *y), style.transform, font, *style.fill, style.anchor });
            } else if (reader.isEndElement()) {
                styles.pop_back();
            }
        }
        if (reader.hasError())
            throw std::runtime_error("a picture is not SVG: " + reader.errorString().toStdString());
    }

    // Then the picture without them, for Qt's renderer.
    QString shapes;
    {
        QXmlStreamReader reader(source);
        QXmlStreamWriter writer(&shapes);
        int textIndex = -1;
        while (!reader.atEnd()) {
            reader.readNext();
            // The order of the conditions matters: the index must grow for text elements only, as
            // it does in the first pass.
            if (reader.isStartElement() && reader.name() == u"text"
                && taken.contains(++textIndex)) {
                reader.skipCurrentElement();
                continue;
            }
            // The XML declaration is left out because it could name another encoding. Without one,
            // XML is read as UTF-8, which is what the renderer gets.
            if (!reader.isStartDocument() && !reader.isEndDocument())
                writer.writeCurrentToken(reader);
        }
    }
    m_shapes = std::make_unique<QSvgRenderer>(shapes.toUtf8());
    m_viewBox = m_shapes->viewBoxF();
    // An empty view box is refused here because render divides by its width and height.
    if (!m_shapes->isValid() || m_viewBox.isEmpty())
        throw std::runtime_error("a picture is not SVG that Qt can draw");
}

std::vector<QString> Picture::labels() const
{
    std::vector<QString> texts;
    for (const Label& label : m_labels)
        texts.push_back(label.text);
    return texts;
}

// The labels are painted over the shapes, wherever they stood in the SVG.
void Picture::render(QPainter& painter, const QRectF& bounds) const
{
    m_shapes->render(&painter, bounds);
    // The same mapping of the view box to the bounds as the renderer's.
    const QTransform toBounds = QTransform::fromTranslate(-m_viewBox.x(), -m_viewBox.y())
        * QTransform::fromScale(
            bounds.width() / m_viewBox.width(), bounds.height() / m_viewBox.height())
        * QTransform::fromTranslate(bounds.x(), bounds.y());
    // With a view box of 0 0 200 100 and bounds of 400 by 200 at (50, 20), the scale is 2 and the
    // point (10, 10) lands on (70, 40).
    for (const Label& label : m_labels) {
        painter.save();
        // Passing true combines the matrix with the painter's current one, so a transform set by
        // the caller still holds. The save and restore keep one label's matrix out of the next.
        painter.setWorldTransform(label.transform * toBounds, true);
        painter.setFont(label.font);
        painter.setPen(label.fill);
        // Measured before the transform, in the same units as the position. A width of 40 moves
        // the start left by 20 for a middle anchor and by 40 for an end anchor.
        const double width = QFontMetricsF(label.font).horizontalAdvance(label.text);
        const double shift = label.anchor == Qt::AlignHCenter ? width / 2
            : label.anchor == Qt::AlignRight                  ? width
                                                              : 0;
        painter.drawText(label.at - QPointF(shift, 0), label.text);
        painter.restore();
    }
}

} // namespace exporter
