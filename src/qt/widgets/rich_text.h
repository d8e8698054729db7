#pragma once

#include <QImage>
#include <QLabel>
#include <QTextDocument>

#include <map>
#include <memory>
#include <optional>

namespace qt::widgets {

// The heights a wrapping text had at the widths it was asked about, the last few of them: a
// window passes through a few sizes between two texts, and a layout pass asks each many times.
class HeightsByWidth {
public:
    std::optional<int> find(int width) const;
    int remember(int width, int height);
    void clear() { m_heights.clear(); }

private:
    std::map<int, int> m_heights;
};

// A wrapping rich-text label for the bank's texts that lays its text out once for each width
// it is asked about and draws the layout it has, instead of laying the text out again for
// every size question and paint. The text it draws is laid out at the label's width when it
// paints, and the layouts' questions about other widths go to a second copy, so a label laid
// out and painted ahead paints again without laying out. A text with a table is drawn once into
// a picture that later paints copy: Qt's table drawing looks every cell up again for each cell.
// Its text is set once, when it is made.
class RichText final : public QLabel {
    Q_OBJECT

public:
    explicit RichText(const QString& html, QWidget* parent = nullptr);

    // How many times this label laid its text out.
    int layouts() const { return m_layouts; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QTextDocument& document(std::unique_ptr<QTextDocument>& slot) const;
    // The distance from one line's baseline to the next: the layout's line height of the type.
    qreal linePitch() const;
    int textWidth() const;
    void layOut(QTextDocument& text, int width) const;
    void draw(QPainter& painter, QTextDocument& text, const QRectF& clip) const;

    QString m_html;
    mutable std::unique_ptr<QTextDocument> m_drawn; // laid out at the label's width
    mutable std::unique_ptr<QTextDocument> m_measured; // for the widths layouts ask about
    mutable HeightsByWidth m_heights;
    mutable int m_naturalWidth = -1; // its longest line within a reading line, once measured
    mutable int m_layouts = 0;
    bool m_hasTable;
    QImage m_picture; // the drawn copy as painted, for a text with a table
};

} // namespace qt::widgets
