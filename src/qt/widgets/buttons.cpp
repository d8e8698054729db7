#include "qt/widgets/buttons.h"

#include "qt/widgets/content_view.h"
#include "qt/widgets/rich_text.h"
#include "qt/widgets/strings.h"
#include "qt/widgets/theme.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextDocument>
#include <QtMath>

namespace qt::widgets {

using namespace Qt::StringLiterals;

namespace {
    // An option's text is the bank's, laid out once for each width and ahead of its screen; an
    // action's few words measure as a label's do.
    QLabel* makeLabel(const QString& richText, const char* role)
    {
        if (qstrcmp(role, "option") == 0)
            return new RichText(richText);
        auto* label = new QLabel(richText);
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        return label;
    }
} // namespace

WrappingButton::WrappingButton(const QString& richText, const char* role, QWidget* parent)
    : QPushButton(parent)
    , m_label(makeLabel(richText, role))
{
    setProperty("role", QString::fromLatin1(role));
    // The plain text serves accessibility and tests; the label draws the text.
    setText(plainText(richText));
    m_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Lists of choices read from the left; a lone action reads best centred.
    const bool listed = qstrcmp(role, "option") == 0 || qstrcmp(role, "choice") == 0
        || qstrcmp(role, "menu-item") == 0;
    m_label->setAlignment(listed ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    auto* layout = new QHBoxLayout(this);
    const bool roomy = qstrcmp(role, "choice") == 0;
    layout->setContentsMargins(roomy ? 18 : 14, roomy ? 14 : 9, roomy ? 18 : 14, roomy ? 14 : 9);
    layout->setSpacing(10);
    layout->addWidget(m_label, 1);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappingButton::setMostCharacters(int characters)
{
    m_mostCharacters = characters;
    QSizePolicy policy = sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Expanding); // up to its widest, centred or not
    setSizePolicy(policy);
    followLayout();
}

QBoxLayout* centredRow(QWidget* button)
{
    // Stretches rather than alignment: an aligned widget keeps to its preferred width.
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(button, 100);
    row->addStretch(1);
    return row;
}

void WrappingButton::followLayout()
{
    // In the window's body type, which the window sets as the application's font: the
    // button's own comes with its next polish.
    if (m_mostCharacters > 0)
        setMaximumWidth(QFontMetrics(QApplication::font()).averageCharWidth() * m_mostCharacters);
}

QSize WrappingButton::sizeHint() const
{
    return layout()->totalSizeHint();
}

QSize WrappingButton::minimumSizeHint() const
{
    // Narrow enough to wrap, never narrower than a short word.
    const QSize minimum = layout()->totalMinimumSize();
    return { minimum.width(), heightForWidth(qMax(minimum.width(), fontMetrics().height() * 8)) };
}

bool WrappingButton::hasHeightForWidth() const
{
    return true;
}

int WrappingButton::heightForWidth(int width) const
{
    return layout()->totalHeightForWidth(width);
}

int WrappingButton::oneLineWidth() const
{
    m_label->ensurePolished(); // in the weight the style sheet gives a button's label
    QTextDocument text;
    text.setDocumentMargin(0);
    text.setDefaultFont(m_label->font());
    text.setHtml(m_label->text());
    const QMargins margins = layout()->contentsMargins();
    // The border the focus draws comes on top of the layout's margins.
    constexpr int kFocusBorder = 3;
    return qCeil(text.idealWidth()) + margins.left() + margins.right() + 2 * kFocusBorder;
}

void stackWhenCrowded(QBoxLayout& row, int width)
{
    // The buttons share the row alike, so the widest label sets every button's width.
    int widest = 0;
    int shown = 0;
    for (int index = 0; index < row.count(); ++index) {
        const auto* button = dynamic_cast<const WrappingButton*>(row.itemAt(index)->widget());
        // Counted shown or not: a prompt's buttons show together, once their controls do.
        if (!button)
            continue;
        widest = qMax(widest, button->oneLineWidth());
        ++shown;
    }
    const int needed = widest * shown + row.spacing() * qMax(0, shown - 1);
    const auto direction = needed <= width ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
    if (row.direction() != direction)
        row.setDirection(direction);
}

void WrappingButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the label draws the text
    painter.drawControl(QStyle::CE_PushButton, option);
}

void WrappingButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Qt draws a released button at once, before its tap is handled; a tap mostly changes the
    // screen, so the button is drawn released in the tap's own frame, or not at all.
    setUpdatesEnabled(false);
    const QPointer<WrappingButton> guard(this);
    QPushButton::mouseReleaseEvent(event);
    if (guard)
        setUpdatesEnabled(true);
}

namespace {
    constexpr int kBorder = 2;
    constexpr qreal kRadius = 12;
} // namespace

OptionButton::OptionButton(const QString& richText, const QString& letter, QWidget* parent)
    : WrappingButton(richText, "option", parent)
    , m_letter(letter)
    , m_badgePlace(new QSpacerItem(0, 0))
{
    static_cast<QHBoxLayout&>(*layout()).insertItem(0, m_badgePlace);
    followLayout();
    setAttribute(Qt::WA_Hover); // the push button then repaints as the pointer comes and goes
}

void OptionButton::followLayout()
{
    WrappingButton::followLayout();
    m_badgeSide = fontMetrics().height() * 2;
    // A spacer gets no spacing after it, so the badge's place takes that in its width.
    m_badgePlace->changeSize(
        m_badgeSide + layout()->spacing(), m_badgeSide, QSizePolicy::Fixed, QSizePolicy::Fixed);
    layout()->invalidate();
}

void OptionButton::paintEvent(QPaintEvent*)
{
    using namespace theme;
    QColor fill = kCard;
    QColor edge = kLine;
    if (isDown()) {
        fill = kSandLight;
        edge = kSand;
    } else if (underMouse()) {
        fill = kHover; // a tint only: a dark edge would read as chosen
    }
    QPainter painter(this);
    drawBox(painter, rect(), fill, edge, kBorder, kRadius - kBorder / 2.0);

    const QRect badge(
        layout()->contentsRect().left(), (height() - m_badgeSide) / 2, m_badgeSide, m_badgeSide);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kTeal);
    painter.drawEllipse(badge);
    QFont bold = font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(Qt::white);
    painter.drawText(badge, Qt::AlignCenter, m_letter);
}

CornerButton::CornerButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setCursor(Qt::PointingHandCursor);
}

QSize CornerButton::sizeHint() const
{
    const int side = theme::cornerSize(*this);
    return { side, side };
}

void CornerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF circle = QRectF(rect()).adjusted(3, 3, -3, -3);
    painter.setPen(QPen(theme::kTealDark, 2));
    painter.setBrush(isDown() ? theme::kSandLight : theme::kSand);
    painter.drawEllipse(circle);
    painter.setPen(
        QPen(theme::kTealDark, qMax(2.0, circle.height() / 14), Qt::SolidLine, Qt::RoundCap));
    const qreal half = circle.width() * 0.22;
    const QPointF centre = circle.center();
    for (const int row : { -1, 0, 1 }) {
        const qreal y = centre.y() + row * circle.height() * 0.15;
        painter.drawLine(QPointF(centre.x() - half, y), QPointF(centre.x() + half, y));
    }
}

BackdropButton::BackdropButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void BackdropButton::paintEvent(QPaintEvent*) { }

namespace {

    // The style sheet's name for a look.
    const char* styleOf(scene::Look look)
    {
        switch (look) {
        case scene::Look::Accent:
            return "accent";
        case scene::Look::Quiet:
            return "quiet";
        case scene::Look::Bar:
            return "bar";
        case scene::Look::Choice:
            return "choice";
        case scene::Look::Option:
            return "option";
        case scene::Look::MenuItem:
            return "menu-item";
        case scene::Look::Plain:
        case scene::Look::Corner:
        case scene::Look::Backdrop:
            break;
        }
        return "";
    }

    // The rich text a button's label shows: a choice's first line large, a menu item's note
    // lighter than its name.
    QString faceOf(const scene::Button& button)
    {
        const auto escaped
            = [](const std::string& text) { return toQString(text).toHtmlEscaped(); };
        QString face = escaped(button.label);
        if (button.look == scene::Look::Choice)
            face = u"<span style=\"font-size:x-large; font-weight:800; color:%1\">%2</span>"_s.arg(
                theme::kTealDark.name(), face);
        else if (button.bold)
            face = u"<b>%1</b>"_s.arg(face);
        if (!button.below.empty())
            face += u"<br>"_s + escaped(button.below);
        if (!button.note.empty())
            face += u"<br><span style=\"font-weight:400\">%1</span>"_s.arg(escaped(button.note));
        return face;
    }

} // namespace

ActionView* makeActionButton(const ViewContext& context, const scene::Button& button)
{
    return makeButton<WrappingButton>(
        context, button.tap, toQString(button.name), faceOf(button), styleOf(button.look));
}

OptionView* makeOptionButton(
    const ViewContext& context, const scene::Button& button, const scene::Rich& text)
{
    return makeButton<OptionButton>(
        context, button.tap, toQString(button.name), richText(text.html), toQString(button.label));
}

ControlView* makeCornerButton(const ViewContext& context, const scene::Button& button)
{
    return makeButton<CornerButton>(
        context, button.tap, toQString(button.name), toQString(button.label));
}

ControlView* makeBackdropButton(const ViewContext& context, const scene::Button& button)
{
    return makeButton<BackdropButton>(
        context, button.tap, toQString(button.name), toQString(button.label));
}

} // namespace qt::widgets
