#pragma once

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

private:
    ElidedLabel* m_title;
    QHBoxLayout* m_barEnd;
    QScrollArea* m_body;
    QVBoxLayout* m_column;
    QWidget* m_footer;
    QHBoxLayout* m_footerRow;
};

} // namespace qt::widgets
