#pragma once

#include "scene/scene.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// What a view of a scene must show and say, as one set of strings that each view collects from
// what it draws and compares with this: so the views equal the scene, and so each other.
namespace testing_support {

namespace scene_text_detail {

    // Whether `tag` (the text after a '<') names a tag that starts a line: a block, a cell, a
    // line break. Inline tags ("<b>", "<sup>") join the words beside them.
    inline bool breaksLine(std::string_view tag)
    {
        if (tag.starts_with('/'))
            tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find_first_of(" \t/>"));
        static constexpr std::string_view kBlocks[] = { "br", "p", "div", "li", "ul", "ol", "table",
            "thead", "tbody", "tr", "td", "th", "h1", "h2", "h3", "h4", "h5", "h6" };
        return std::any_of(std::begin(kBlocks), std::end(kBlocks), [&](std::string_view block) {
            return name.size() == block.size()
                && std::equal(name.begin(), name.end(), block.begin(),
                    [](char a, char b) { return (a | 0x20) == b; });
        });
    }

    // White space collapsed to single spaces and trimmed; a no-break space counts as one.
    inline std::string collapsed(std::string_view text)
    {
        std::string made;
        bool space = false;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            const bool noBreak = c == '\xc2' && i + 1 < text.size() && text[i + 1] == '\xa0';
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || noBreak) {
                space = true;
                i += noBreak;
                continue;
            }
            if (space && !made.empty())
                made += ' ';
            space = false;
            made += c;
        }
        return made;
    }

} // namespace scene_text_detail

// A text as a reader meets it: markup dropped (a tag parts words), the common entities read,
// white space run together and trimmed.
inline std::string plainWords(std::string_view text)
{
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kEntities { {
        { "&amp;", "&" },
        { "&lt;", "<" },
        { "&gt;", ">" },
        { "&quot;", "\"" },
        { "&nbsp;", " " },
        { "&#39;", "'" },
    } };
    std::string words;
    bool space = false;
    const auto add = [&](std::string_view piece) {
        if (space && !words.empty())
            words += ' ';
        space = false;
        words += piece;
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            const std::size_t end = text.find('>', i);
            i = end == std::string_view::npos ? text.size() : end;
            space = true;
            continue;
        }
        if (c == ' ' || c == '\n' || c == '\t' || c == '\r') {
            space = true;
            continue;
        }
        const auto entity = std::find_if(kEntities.begin(), kEntities.end(),
            [&](const auto& pair) { return text.substr(i).starts_with(pair.first); });
        if (entity != kEntities.end()) {
            i += entity->first.size() - 1;
            if (entity->second == " ")
                space = true;
            else
                add(entity->second);
            continue;
        }
        add(std::string_view(&c, 1));
    }
    return words;
}

// A name as a view gives it, white space collapsed.
inline std::string normalisedName(std::string_view name)
{
    return scene_text_detail::collapsed(name);
}

// The lines of a text as a view shows it: markup stripped, a line for each block, list item,
// table cell, line break, newline or tab, entities decoded, white space collapsed, empty lines
// dropped. Plain text and the bank's markup alike.
inline std::vector<std::string> shownLines(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> kEntities[] = { { "&amp;", "&" },
        { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" }, { "&#39;", "'" }, { "&nbsp;", " " } };
    std::vector<std::string> lines;
    std::string line;
    const auto endLine = [&] {
        if (std::string made = scene_text_detail::collapsed(line); !made.empty())
            lines.push_back(std::move(made));
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '<') {
            const std::size_t close = text.find('>', i);
            if (close != std::string_view::npos) {
                if (scene_text_detail::breaksLine(text.substr(i + 1)))
                    endLine();
                i = close;
                continue;
            }
        }
        if (c == '&') {
            const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                [&](const auto& pair) { return text.substr(i).starts_with(pair.first); });
            if (entity != std::end(kEntities)) {
                line += entity->second;
                i += entity->first.size() - 1;
                continue;
            }
        }
        if (c == '\n' || c == '\t') {
            endLine();
            continue;
        }
        line += c;
    }
    endLine();
    return lines;
}

namespace scene_text_detail {

    class Collector {
    public:
        void text(std::string_view shown)
        {
            for (std::string& line : shownLines(shown))
                m_made.insert(std::move(line));
        }
        void name(std::string_view name)
        {
            if (std::string made = normalisedName(name); !made.empty())
                m_made.insert(std::move(made));
        }
        void button(const std::optional<scene::Button>& button)
        {
            if (button)
                name(button->name);
        }
        void buttons(const std::vector<scene::Button>& buttons)
        {
            for (const scene::Button& each : buttons)
                name(each.name);
        }
        void clock(const std::optional<scene::Clock>& clock)
        {
            if (!clock)
                return;
            text(clock->text);
            name(clock->name);
        }
        void picture(const std::optional<scene::Picture>& picture)
        {
            if (picture)
                name(picture->description); // its hints are descriptions, not names
        }
        void pane(const std::optional<scene::Pane>& pane)
        {
            if (pane)
                name(pane->name);
        }
        void prompt(const std::optional<scene::Prompt>& prompt)
        {
            if (!prompt)
                return;
            text(prompt->title);
            name(prompt->title);
            text(prompt->message);
            buttons(prompt->buttons);
        }

        void body(const scene::OpeningScreen& opening)
        {
            text(opening.title);
            text(opening.subtitle);
            name(opening.artName);
            button(opening.start);
        }
        // A run only animates from one heading to the next and says nothing aloud.
        void body(const scene::RunScreen&) { }
        void body(const scene::ChoiceScreen& choice)
        {
            text(choice.heading);
            text(choice.lead);
            buttons(choice.choices);
        }
        void body(const scene::IntroScreen& intro)
        {
            text(intro.heading);
            text(intro.rulesTitle);
            for (const std::string& rule : intro.rules)
                text(rule);
            text(intro.howTo);
            button(intro.start);
        }
        // The scroll cue is left out: it shows only while options lie below the fold, which
        // the view's own layout decides. An option shows as its button, named with its letter
        // and text.
        void body(const scene::QuestionScreen& question)
        {
            text(question.progress);
            text(question.recorded);
            text(question.stem.html);
            text(question.asked.html);
            picture(question.picture);
            pane(question.pane);
            for (const scene::Option& option : question.options)
                button(option.button);
        }
        void body(const scene::EssayScreen& essay)
        {
            text(essay.progress);
            text(essay.recorded);
            text(essay.paperTitle);
            text(essay.paperNote);
            text(essay.question.html);
            button(essay.next);
        }
        void body(const scene::FinishScreen& finish)
        {
            text(finish.heading);
            text(finish.answered);
            text(finish.next);
            button(finish.score);
        }
        void body(const scene::ScoreScreen& score)
        {
            text(score.caption);
            if (score.score) {
                text(*score.score);
                name(score.scoreName);
            }
            text(score.outOf);
            text(score.correct);
            text(score.breakdown);
            text(score.weakest);
            text(score.timeCaption);
            clock(score.clock);
            buttons(score.buttons);
            prompt(score.retry);
        }
        void body(const scene::AnswerKeyScreen& key)
        {
            std::visit([this](const auto& content) { page(content); }, key.content);
            pane(key.pane);
            button(key.previous);
            text(key.indicator);
            name(key.indicatorName);
            button(key.next);
        }
        void body(const std::monostate&) { }

        void page(const std::monostate&) { }
        // Each option line is named, and shows its letter, its tags and its text.
        void page(const scene::KeyQuestion& question)
        {
            text(question.heading);
            text(question.stem.html);
            picture(question.picture);
            text(question.keyLine);
            for (const scene::KeyOption& option : question.options) {
                name(option.name);
                text(option.letter);
                text(option.tags);
                text(option.text.html);
            }
            text(question.verdictLine);
            text(question.solutionTitle);
            text(question.solution.html);
        }
        void page(const scene::KeyEssay& essay)
        {
            text(essay.heading);
            text(essay.question.html);
            text(essay.answerTitle);
            text(essay.answer.html);
            text(essay.pointsTitle);
            for (const scene::Rich& point : essay.points)
                text(point.html);
            text(essay.note);
        }

        // A cell is said by its name; its number, letter and mark only draw what that says.
        void sheet(const std::optional<scene::Sheet>& sheet)
        {
            if (!sheet)
                return;
            text(sheet->title);
            name(sheet->title);
            for (const scene::Cell& cell : sheet->cells)
                name(cell.name);
            for (const scene::Sheet::LegendItem& item : sheet->legend) {
                text(item.mark);
                text(item.text);
            }
        }
        void menu(const std::optional<scene::Menu>& menu)
        {
            if (!menu || !(menu->button || menu->backdrop || menu->panel))
                return;
            name(menu->name);
            button(menu->button);
            button(menu->backdrop);
            prompt(menu->panel);
            for (const scene::MenuItem& item : menu->items)
                name(item.button.name);
            text(menu->version);
        }

        std::set<std::string> take() { return std::move(m_made); }

    private:
        std::set<std::string> m_made;
    };

} // namespace scene_text_detail

// Every line of text and every accessible name a view of `scene` shows, as one set. A view
// collects the same from what it draws: the lines of each visible text, the name of each
// visible named element, and a button by its name alone, its face being what the name says.
inline std::set<std::string> sceneTexts(const scene::Scene& scene)
{
    scene_text_detail::Collector collect;
    if (scene.header) {
        collect.text(scene.header->title);
        collect.name(scene.header->title);
        collect.clock(scene.header->clock);
        collect.button(scene.header->action);
    }
    if (scene.warning) {
        collect.text(scene.warning->text);
        collect.name(scene.warning->name);
    }
    std::visit([&collect](const auto& body) { collect.body(body); }, scene.body);
    collect.sheet(scene.sheet);
    collect.menu(scene.menu);
    collect.prompt(scene.notice);
    collect.prompt(scene.dialog);
    return collect.take();
}

} // namespace testing_support
