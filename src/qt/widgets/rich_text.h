#pragma once

#include <QLabel>
#include <QTextDocument>

#include <map>
#include <memory>

namespace qt::widgets {

// A wrapping rich-text label for the bank's texts that lays its text out once for each width
// it is asked about and draws the layout it has, instead of laying the text out again for
// every size question and paint. Its text is set once, when it is made.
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

private:
    QTextDocument& document() const;
    void layOut(int width) const;

    QString m_html;
    mutable std::unique_ptr<QTextDocument> m_document;
    mutable std::map<int, int> m_heights; // by width
    mutable int m_layouts = 0;
};

} // namespace qt::widgets
