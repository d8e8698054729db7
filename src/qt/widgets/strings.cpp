/*
 * Converts UTF-8 bytes to QString, escapes plain text for use in markup, and reduces markup to one
 * line of plain text.
 */
#include "qt/widgets/strings.h"

#include <QTextDocumentFragment>

namespace qt::widgets {

QString toQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString escaped(std::string_view text)
{
    return toQString(text).toHtmlEscaped();
}

QString plainText(const QString& richText)
{
    return QTextDocumentFragment::fromHtml(richText).toPlainText().simplified();
}

} // namespace qt::widgets
