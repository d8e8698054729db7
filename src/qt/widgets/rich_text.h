#pragma once

#include <QLabel>
#include <QTextDocument>

#include <map>
#include <memory>
#include <vector>

namespace qt::widgets {

// A wrapping rich-text label for the bank's texts that lays its text out once for each width
// it is asked about and draws the layout it has, instead of laying the text out again for
// every size question and paint. Its text is set once, when it is made.
class RichText final : public QLabel {
    Q_OBJECT

public:
    explicit RichText(const QString& html, QWidget* parent = nullptr);

    // Lays the text out ahead for each of `widths`, ending with `width`, the one it will be
    // drawn at.
    void layOutAhead(int width, const std::vector<int>& widths);
    // The widths it was asked its height for, as a label like it on the next screen will be.
    std::vector<int> widthsAsked() const;
    // How many times this label laid its text out.
    int layouts() const { return m_layouts; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTextDocument& document() const;
    void layOut(int width) const;

    QString m_html;
    mutable std::unique_ptr<QTextDocument> m_document;
    mutable std::map<int, int> m_heights; // by width
    mutable int m_layouts = 0;
};

} // namespace qt::widgets
