#include "qt/widgets/rich_text.h"

#include "qt/widgets/theme.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <cmath>

namespace qt::widgets {

namespace {
    constexpr std::size_t kRememberedWidths = 12;

    qreal linePitchOf(const QTextDocument& document)
    {
        return document.begin().blockFormat().lineHeight();
    }

    // Every line of every paragraph and table cell one pitch below the last, as the web's
    // line height sets them.
    void setLinePitch(QTextDocument& document, qreal pitch)
    {
        QTextBlockFormat format;
        format.setLineHeight(pitch, QTextBlockFormat::FixedHeight);
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            QTextCursor(block).mergeBlockFormat(format);
    }

    std::unique_ptr<QTextDocument> makeDocument(
        const QString& html, const QFont& font, Qt::Alignment alignment, qreal pitch)
    {
        auto document = std::make_unique<QTextDocument>();
        document->setUndoRedoEnabled(false);
        document->setDocumentMargin(0);
        document->setDefaultFont(font);
        QTextOption option(alignment & Qt::AlignHorizontal_Mask);
        option.setWrapMode(QTextOption::WordWrap);
        document->setDefaultTextOption(option);
        document->setHtml(html);
        setLinePitch(*document, pitch);
        // Keeps each line's shaped glyphs after layout, so that painting only draws them.
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            block.layout()->setCacheEnabled(true);
        return document;
    }

    int heightAt(QTextDocument& document, int width)
    {
        document.setTextWidth(width);
        return static_cast<int>(std::ceil(document.size().height()));
    }
} // namespace

std::optional<int> HeightsByWidth::find(int width) const
{
    const auto found = m_heights.find(width);
    return found == m_heights.end() ? std::nullopt : std::optional(found->second);
}

int HeightsByWidth::remember(int width, int height)
{
    if (m_heights.size() >= kRememberedWidths)
        m_heights.erase(m_heights.begin());
    return m_heights[width] = height;
}

RichText::RichText(const QString& html, QWidget* parent)
    : QLabel(parent)
    , m_html(html)
    , m_hasTable(html.contains(u"<table", Qt::CaseInsensitive))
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

QTextDocument& RichText::document(std::unique_ptr<QTextDocument>& slot) const
{
    const qreal pitch = linePitch();
    if (!slot) {
        slot = makeDocument(m_html, font(), alignment(), pitch);
    } else if (slot->defaultFont() != font() || linePitchOf(*slot) != pitch) {
        // The style sheet changed the font since, or the window its layout.
        slot->setDefaultFont(font());
        setLinePitch(*slot, pitch);
        m_heights.clear();
        m_naturalWidth = -1;
    }
    return *slot;
}

qreal RichText::linePitch() const
{
    const int pixels = font().pixelSize() > 0 ? font().pixelSize() : QFontInfo(font()).pixelSize();
    return pixels * theme::layoutOf(*this).lineHeight;
}

int RichText::textWidth() const
{
    return qMax(1, contentsRect().width());
}

void RichText::layOut(QTextDocument& text, int width) const
{
    if (text.textWidth() == width)
        return;
    ++m_layouts;
    heightAt(text, width);
}

int RichText::heightForWidth(int width) const
{
    const int margins = contentsMargins().top() + contentsMargins().bottom();
    const int wanted = qMax(1, width - contentsMargins().left() - contentsMargins().right());
    // Brings both copies to this font first, which forgets heights measured in another.
    document(m_drawn);
    document(m_measured);
    if (const auto found = m_heights.find(wanted))
        return *found + margins;
    QTextDocument& text = m_drawn->textWidth() == wanted ? *m_drawn : *m_measured;
    layOut(text, wanted);
    return m_heights.remember(wanted, static_cast<int>(std::ceil(text.size().height()))) + margins;
}

QSize RichText::sizeHint() const
{
    // As wide as its longest line within a reading line's width, as a label would be.
    const int margins = contentsMargins().left() + contentsMargins().right();
    const int line = fontMetrics().averageCharWidth() * 60;
    heightForWidth(line + margins); // brings the copies to this font
    if (m_naturalWidth < 0) {
        QTextDocument& text = document(m_measured);
        layOut(text, line);
        m_naturalWidth = qMin(line, static_cast<int>(std::ceil(text.idealWidth())));
    }
    return { m_naturalWidth + margins, heightForWidth(m_naturalWidth + margins) };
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
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange
        || event->type() == QEvent::StyleChange)
        m_picture = {};
}

void RichText::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // The copy just measured at this width is the one to draw. Laid out when it paints: a
    // scroll area tries a width with its scroll bar and one without before it settles.
    if (m_measured && m_measured->textWidth() == textWidth()
        && (!m_drawn || m_drawn->textWidth() != textWidth()))
        std::swap(m_drawn, m_measured);
}

void RichText::paintEvent(QPaintEvent* event)
{
    const QRect area = contentsRect();
    QTextDocument& text = document(m_drawn);
    layOut(text, textWidth());
    QPainter painter(this);
    int top = area.top();
    if (alignment() & Qt::AlignVCenter)
        top += (area.height() - static_cast<int>(std::ceil(text.size().height()))) / 2;
    painter.translate(area.left(), top);
    const QRectF clip(event->rect().translated(-area.left(), -top));
    if (!m_hasTable) {
        draw(painter, text, clip);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    const QSize size(static_cast<int>(std::ceil(text.size().width() * ratio)),
        static_cast<int>(std::ceil(text.size().height() * ratio)));
    if (m_picture.size() != size || m_picture.devicePixelRatio() != ratio) {
        m_picture = QImage(size, QImage::Format_ARGB32_Premultiplied);
        m_picture.setDevicePixelRatio(ratio);
        m_picture.fill(Qt::transparent);
        QPainter picture(&m_picture);
        draw(picture, text, QRectF(QPointF(), text.size()));
    }
    painter.drawImage(QPointF(), m_picture);
}

void RichText::draw(QPainter& painter, QTextDocument& text, const QRectF& clip) const
{
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    context.clip = clip;
    painter.setClipRect(clip);
    text.documentLayout()->draw(&painter, context);
}

} // namespace qt::widgets
