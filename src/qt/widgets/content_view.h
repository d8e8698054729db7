#pragma once

#include "app/face.h"
#include "content/bank.h"

#include <QString>

#include <optional>
#include <string_view>

class QLabel;
class QWidget;

namespace qt::widgets {

// The bank's markup made ready for a QLabel: tables get ruled cells and some padding.
QString richText(std::string_view html);
// A wrapping rich-text label; `role` picks its look from the style sheet.
QLabel* makeTextLabel(const QString& text, const char* role = "");
class RichText;
// A label for a text of the bank: laid out once for each width, and able to take a layout
// made ahead of time.
RichText* makeBankText(const QString& html);

// The content widgets of a package's pages: what a question, an essay item or an answer key
// page shows. They only show the bank; they change nothing.
QWidget* makeQuestionContent(const content::Question& question);
QWidget* makeEssayContent(const content::Essay& essay);
// Answer key page `page` of the package, with the option the student marked on it.
QWidget* makeReviewContent(const app::Face& face, model::PackageId package, int page);

} // namespace qt::widgets
