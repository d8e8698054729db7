#pragma once

#include <QMargins>
#include <QWidget>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;

namespace qt::widgets {

// A one-line label that elides its text instead of pushing its neighbours out of a narrow bar.
// It never wraps.
class ElidedLabel final : public QWidget {
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    void setText(const QString& text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

// Holds one column centred in its width, no wider than the window's scale allows; the margins
// beside it grow with the window. It lays out nothing else.
class CentredColumn final : public QWidget {
public:
    enum class Width { Text, Wide };

    CentredColumn(QWidget* column, const QMargins& margins);

    void setWidth(Width width);
    // The column's width at this size with `width`'s measure.
    int contentWidthFor(Width width) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QMargins marginsFor(Width measure) const;
    void fit();

    QMargins m_margins;
    Width m_width = Width::Text;
};

// The frame most screens share: a top bar that keeps the corner free for the menu, a
// scrolling body whose column of content stays readable on a wide window, and a footer for
// the buttons that must stay in reach. It builds into a page; it holds no controls itself.
class PageFrame {
public:
    explicit PageFrame(QWidget& page);

    ElidedLabel& title() { return *m_title; }
    // Widgets at the end of the top bar.
    QHBoxLayout& barEnd() { return *m_barEnd; }
    QScrollArea& body() { return *m_body; }
    QVBoxLayout& column() { return *m_column; }
    // The footer shows only while it holds something.
    QHBoxLayout& footer() { return *m_footerRow; }
    QWidget& footerBar() { return *m_footer; }
    void updateFooter();
    // A line just under the scrolling body, above the footer: the body gives up its lower
    // edge for it, and nothing in the body moves.
    void insertBelowBody(QWidget* widget);
    // Two columns side by side take the wider measure.
    void setColumnWidth(CentredColumn::Width width);
    int columnWidthFor(CentredColumn::Width width) const
    {
        return m_centring->contentWidthFor(width);
    }

private:
    ElidedLabel* m_title;
    QHBoxLayout* m_barEnd;
    QVBoxLayout* m_layout;
    QScrollArea* m_body;
    CentredColumn* m_centring;
    QVBoxLayout* m_column;
    QWidget* m_footer;
    QHBoxLayout* m_footerRow;
};

} // namespace qt::widgets
