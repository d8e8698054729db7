#pragma once

#include <QString>

#include <string_view>

// Conversions between the UTF-8 strings of the logic and the bank and Qt's own.
namespace qt::widgets {

QString toQString(std::string_view text);
// A plain text of the scene as a rich-text label shows it.
QString escaped(std::string_view text);
// A rich text reduced to the words it shows, for a button's plain text.
QString plainText(const QString& richText);

} // namespace qt::widgets
