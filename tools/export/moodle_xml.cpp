// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/formats.h"
#include "tools/export/text.h"

#include <cstdio>
#include <optional>

namespace exporter {

namespace {

    // Builds the Moodle XML question bank of one paper as a single string. moodleXml walks the
    // multiple-choice questions and then the essays, writes a category element whenever the topic
    // changes, and hands each item to addQuestion or addEssay, which append to that same string.
    // HTML goes into CDATA sections through text(), while the picture's file name, being an
    // attribute, is escaped instead.
    std::string text(std::string_view content)
    {
        return "<text>" + xmlCdata(content) + "</text>";
    }

    std::string textElement(std::string_view tag, std::string_view html)
    {
        return "<" + std::string(tag) + " format=\"html\">" + text(html) + "</" + std::string(tag)
            + ">";
    }

    // Seven significant digits without trailing zeros: 2.0 gives "2" and 2.5 gives "2.5". The
    // longest form, such as "-1.234567e-308", takes 14 characters and so fits the buffer.
    std::string gradeText(double grade)
    {
        char text[16];
        std::snprintf(text, sizeof text, "%.7g", grade);
        return text;
    }

    void addName(std::string& out, const Paper& paper, int number)
    {
        out += "    <name>" + text(paper.itemName(number)) + "</name>\n";
    }

    void addQuestion(std::string& out, const Paper& paper, const content::Question& question)
    {
        out += "  <question type=\"multichoice\">\n";
        addName(out, paper, question.number);
        // Moodle replaces @@PLUGINFILE@@ with the address of the files stored with the text. The
        // image source and the file element below both take their name from pictureName, and must
        // agree for the picture to show.
        const std::string html = questionHtml(paper, question, "@@PLUGINFILE@@");
        std::string file;
        if (const auto svg = paper.picture(question)) {
            file = "      <file name=\"" + xmlEscaped(pictureName(question))
                + "\" path=\"/\" encoding=\"base64\">" + base64(*svg) + "</file>\n";
        }
        // The file element stays inside questiontext, because Moodle attaches a file to the field
        // that contains it. Without a picture it is empty.
        out += "    <questiontext format=\"html\">\n      " + text(html) + "\n" + file
            + "    </questiontext>\n";
        out += "    " + textElement("generalfeedback", question.solution) + "\n";
        out += "    <defaultgrade>" + gradeText(paper.facts.points) + "</defaultgrade>\n";
        out += "    <penalty>0</penalty>\n    <hidden>0</hidden>\n";
        out += "    <single>true</single>\n    <shuffleanswers>false</shuffleanswers>\n";
        out += "    <answernumbering>ABCD</answernumbering>\n";
        // The key is an index counted from 0: a key of 2 gives the third option the full 100 and
        // the others 0.
        for (int option = 0; option < static_cast<int>(question.options.size()); ++option) {
            out += "    <answer fraction=\"" + std::string(option == question.key ? "100" : "0")
                + "\" format=\"html\">" + text(question.options[static_cast<std::size_t>(option)])
                + "<feedback format=\"html\"><text></text></feedback></answer>\n";
        }
        out += "  </question>\n";
    }

    void addEssay(std::string& out, const Paper& paper, const content::Essay& essay)
    {
        out += "  <question type=\"essay\">\n";
        addName(out, paper, essay.number);
        out += "    " + textElement("questiontext", essay.question) + "\n";
        out += "    <generalfeedback format=\"html\"><text></text></generalfeedback>\n";
        // An essay is worth its own total, whereas the multiple-choice questions share the paper's
        // points.
        out += "    <defaultgrade>" + std::to_string(essay.totalMarks)
            + "</defaultgrade>\n    <penalty>0</penalty>\n";
        out += "    <hidden>0</hidden>\n    <responseformat>editor</responseformat>\n";
        out += "    <responserequired>1</responserequired>\n";
        out += "    <responsefieldlines>15</responsefieldlines>\n";
        out += "    <attachments>0</attachments>\n    "
               "<attachmentsrequired>0</attachmentsrequired>\n";
        out += "    " + textElement("graderinfo", essayGuide(essay)) + "\n";
        out += "    <responsetemplate format=\"html\"><text></text></responsetemplate>\n";
        out += "  </question>\n";
    }

} // namespace

std::string moodleXml(const Paper& paper)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n";
    // Holds no topic at first, and an empty optional differs from any topic, so the first item
    // opens a category. Topics A, A, B, A give three category elements. The value carries over
    // from the questions to the essays, since an item belongs to the last category written before
    // it.
    std::optional<content::Topic> category;
    const auto enter = [&](content::Topic topic) {
        if (category != topic) {
            out += "  <question type=\"category\">\n    <category>"
                + text("$course$/" + paper.category(topic)) + "</category>\n  </question>\n";
        }
        category = topic;
    };
    for (const content::Question& question : paper.items->questions) {
        enter(question.topic);
        addQuestion(out, paper, question);
    }
    for (const content::Essay& essay : paper.items->essays) {
        enter(essay.topic);
        addEssay(out, paper, essay);
    }
    out += "</quiz>\n";
    return out;
}

} // namespace exporter
