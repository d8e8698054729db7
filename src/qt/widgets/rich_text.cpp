#include "qt/widgets/rich_text.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace qt::widgets {

namespace {
    // Sizes a window may pass through between two texts; more are laid out again when asked.
    constexpr std::size_t kRememberedWidths = 12;

    std::unique_ptr<QTextDocument> makeDocument(
        const QString& html, const QFont& font, Qt::Alignment alignment)
    {
        auto document = std::make_unique<QTextDocument>();
        document->setDocumentMargin(0);
        document->setDefaultFont(font);
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WordWrap);
        document->setDefaultTextOption(option);
        document->setHtml(html);
        return document;
    }

    int heightAt(QTextDocument& document, int width)
    {
        document.setTextWidth(width);
        return static_cast<int>(std::ceil(document.size().height()));
    }
} // namespace

RichText::RichText(const QString& html, QWidget* parent)
    : QLabel(parent)
    , m_html(html)
{
    // The label's own text serves the style sheet's selectors, tests and accessibility; this
    // class lays out and draws the rich text itself.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(html);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QTextDocument& RichText::document() const
{
    if (!m_document) {
        m_document = makeDocument(m_html, font(), alignment());
        m_heights.clear();
    } else if (m_document->defaultFont() != font()) {
        // The style sheet changed the font since.
        m_document->setDefaultFont(font());
        m_heights.clear();
    }
    return *m_document;
}

void RichText::layOut(int width) const
{
    QTextDocument& text = document();
    if (text.textWidth() == width)
        return;
    ++m_layouts;
    heightAt(text, width);
}

int RichText::heightForWidth(int width) const
{
    const int textWidth = qMax(1, width - contentsMargins().left() - contentsMargins().right());
    document();
    if (const auto found = m_heights.find(textWidth); found != m_heights.end())
        return found->second + contentsMargins().top() + contentsMargins().bottom();
    layOut(textWidth);
    if (m_heights.size() >= kRememberedWidths)
        m_heights.erase(m_heights.begin());
    const int height = static_cast<int>(std::ceil(m_document->size().height()));
    m_heights[textWidth] = height;
    return height + contentsMargins().top() + contentsMargins().bottom();
}

QSize RichText::sizeHint() const
{
    // As wide as its longest line within a reading line's width, as a label would be.
    const int margins = contentsMargins().left() + contentsMargins().right();
    const int line = fontMetrics().averageCharWidth() * 60;
    heightForWidth(line + margins);
    QTextDocument& text = document();
    const int natural = qMin(line, static_cast<int>(std::ceil(text.idealWidth())));
    return { natural + margins, heightForWidth(natural + margins) };
}

QSize RichText::minimumSizeHint() const
{
    // Wraps down to a few words; its height then comes from heightForWidth.
    return { fontMetrics().averageCharWidth() * 12,
        fontMetrics().height() + contentsMargins().top() + contentsMargins().bottom() };
}

void RichText::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateGeometry();
}

void RichText::paintEvent(QPaintEvent* event)
{
    const QRect area = contentsRect();
    layOut(area.width());
    QTextDocument& text = *m_document;
    QPainter painter(this);
    int top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - static_cast<int>(std::ceil(text.size().height()))) / 2;
    painter.translate(area.left(), top);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = QRectF(event->rect().translated(-area.left(), -top));
    painter.setClipRect(context.clip);
    text.documentLayout()->draw(&painter, context);
}

} // namespace qt::widgets
