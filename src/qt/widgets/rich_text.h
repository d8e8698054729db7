#pragma once

#include <QLabel>
#include <QTextDocument>

#include <map>
#include <memory>
#include <set>

namespace qt::widgets {

// A rich text laid out before it is shown: its document with the font and the widths a label
// was asked about, each width's height, and the layout at the width it will be drawn.
struct LaidOutText {
    QString html;
    std::unique_ptr<QTextDocument> document;
    std::map<int, int> heights; // by width
};

// A wrapping rich-text label for the bank's texts that lays its text out once for each width
// it is asked about and draws the layout it has, instead of laying the text out again for
// every size question and paint. It can take a layout made ahead of time (see `layOutLike`).
// Its text is set once, when it is made.
class RichText final : public QLabel {
    Q_OBJECT

public:
    explicit RichText(const QString& html, QWidget* parent = nullptr);

    // Uses `text` when it was laid out for this label's text and font.
    void adopt(LaidOutText text);
    // Lays out `html` as this label laid out its own text: same font, same widths, and each of
    // those widths moved by `shift` as well (where a scroll bar may come or go).
    LaidOutText layOutLike(const QString& html, int shift = 0) const;
    // How many times this label laid its text out itself.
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
    mutable LaidOutText m_text;
    mutable std::set<int> m_asked; // the widths this label was asked about, for the next one
    mutable int m_layouts = 0;
};

} // namespace qt::widgets
