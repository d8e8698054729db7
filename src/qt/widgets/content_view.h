#pragma once

#include "scene/scene.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class QLabel;
class QWidget;

namespace qt::widgets {

// The bank's markup made ready for a QLabel: tables get ruled cells and some padding.
QString richText(std::string_view html);
// A wrapping rich-text label; `role` picks its look from the style sheet.
QLabel* makeTextLabel(const QString& text, const char* role = "");
// A wrapping label for one of the scene's plain texts.
QLabel* makePlainLabel(const std::string& text, const char* role = "");
class RichText;
// A label for a text of the bank: laid out once for each width, and able to take a layout
// made ahead of time.
RichText* makeBankText(const scene::Rich& text);

// The content widgets of a package's pages: what a question, an essay item or an answer key
// page shows, drawn from its scene. They only show; they change nothing.
QWidget* makeQuestionContent(const scene::Rich& stem, const std::optional<scene::Picture>& picture);
QWidget* makeEssayContent(const scene::EssayScreen& essay);
QWidget* makeReviewContent(const scene::AnswerKeyScreen& page);

} // namespace qt::widgets
