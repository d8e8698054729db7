#pragma once

#include "content/bank.h"
#include "packages/catalogue.h"

#include <QString>

#include <string_view>

class QLabel;
class QWidget;

namespace app {
class App;
}

namespace window {

// The bank's markup made ready for a QLabel: tables get ruled cells and some padding.
QString richText(std::string_view html);
// A wrapping rich-text label; `role` picks its look from the style sheet.
QLabel* makeTextLabel(const QString& text, const char* role = "");

// The content widgets of a package's pages: what a question, an essay item or an answer key
// page shows. They only show the bank; they change nothing.
QWidget* makeQuestionContent(const content::Question& question);
QWidget* makeEssayContent(const content::Essay& essay);
// Answer key page `page`; `chosen` is the option the student marked (0 for A), or -1.
QWidget* makeReviewContent(
    const packages::PackageInfo& package, const content::PackageItems& items, int page, int chosen);
// The content a pane names as its source ("geo2/question/12", "geo06/review/41"), with the
// marks read from the current screen; null for a source the bank does not hold.
QWidget* makeSourceContent(const app::App& app, std::string_view source);

} // namespace window
