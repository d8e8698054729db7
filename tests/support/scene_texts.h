#pragma once

#include "scene/scene.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testing_support {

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

// Every text a scene shows and every accessible name it gives, each once, sorted: what any
// view of it must say, and nothing more.
class SceneTexts {
public:
    explicit SceneTexts(const scene::Scene& scene)
    {
        if (scene.header) {
            add(scene.header->title);
            add(scene.header->clock);
            add(scene.header->action);
        }
        if (scene.warning) {
            add(scene.warning->text);
            add(scene.warning->name);
        }
        std::visit([this](const auto& body) { addBody(body); }, scene.body);
        if (scene.sheet) {
            add(scene.sheet->title);
            for (const scene::Cell& cell : scene.sheet->cells) {
                add(std::to_string(cell.number));
                add(cell.letter);
                add(cell.name);
            }
            for (const auto& item : scene.sheet->legend) {
                add(item.mark);
                add(item.text);
            }
        }
        if (scene.menu) {
            add(scene.menu->name);
            add(scene.menu->button);
            add(scene.menu->backdrop);
            add(scene.menu->panel);
            for (const scene::MenuItem& item : scene.menu->items)
                add(item.button);
            add(scene.menu->version);
        }
        add(scene.notice);
        add(scene.dialog);
        std::sort(m_texts.begin(), m_texts.end());
        m_texts.erase(std::unique(m_texts.begin(), m_texts.end()), m_texts.end());
    }

    const std::vector<std::string>& texts() const { return m_texts; }

private:
    void add(std::string_view text)
    {
        std::string words = plainWords(text);
        if (!words.empty())
            m_texts.push_back(std::move(words));
    }
    void add(const scene::Rich& text) { add(text.html); }
    void add(const scene::Button& button)
    {
        for (const std::string* text : { &button.label, &button.name, &button.below, &button.note })
            add(*text);
    }
    void add(const scene::Clock& clock)
    {
        add(clock.text);
        add(clock.name);
    }
    void add(const scene::Picture& picture)
    {
        add(picture.description);
        add(picture.hint);
        add(picture.closeHint);
    }
    void add(const scene::Pane& pane) { add(pane.name); }
    void add(const scene::Prompt& prompt)
    {
        add(prompt.title);
        add(prompt.message);
        for (const scene::Button& button : prompt.buttons)
            add(button);
    }
    template <class T> void add(const std::optional<T>& part)
    {
        if (part)
            add(*part);
    }

    void addBody(const std::monostate&) { }
    void addBody(const scene::OpeningScreen& opening)
    {
        add(opening.title);
        add(opening.subtitle);
        add(opening.start);
    }
    void addBody(const scene::RunScreen& run)
    {
        add(run.from);
        add(run.to);
    }
    void addBody(const scene::ChoiceScreen& choice)
    {
        add(choice.heading);
        add(choice.lead);
        for (const scene::Button& button : choice.choices)
            add(button);
    }
    void addBody(const scene::IntroScreen& intro)
    {
        add(intro.heading);
        add(intro.rulesTitle);
        for (const std::string& rule : intro.rules)
            add(rule);
        add(intro.howTo);
        add(intro.start);
    }
    void addBody(const scene::QuestionScreen& question)
    {
        add(question.progress);
        add(question.recorded);
        add(question.stem);
        add(question.picture);
        add(question.pane);
        for (const scene::Option& option : question.options) {
            add(option.letter);
            add(option.text);
            add(option.button);
        }
        add(question.scrollCue);
    }
    void addBody(const scene::EssayScreen& essay)
    {
        add(essay.progress);
        add(essay.recorded);
        add(essay.paperTitle);
        add(essay.paperNote);
        add(essay.question);
        add(essay.next);
    }
    void addBody(const scene::FinishScreen& finish)
    {
        add(finish.heading);
        add(finish.answered);
        add(finish.next);
        add(finish.score);
    }
    void addBody(const scene::ScoreScreen& score)
    {
        for (const std::string* text : { &score.caption, &score.scoreName, &score.outOf,
                 &score.correct, &score.breakdown, &score.weakest, &score.timeCaption })
            add(*text);
        add(score.score.value_or(""));
        add(score.clock);
        for (const scene::Button& button : score.buttons)
            add(button);
        add(score.retry);
    }
    void addBody(const scene::AnswerKeyScreen& answerKey)
    {
        std::visit([this](const auto& content) { addKey(content); }, answerKey.content);
        add(answerKey.pane);
        add(answerKey.previous);
        add(answerKey.indicator);
        add(answerKey.indicatorName);
        add(answerKey.next);
    }
    void addKey(const std::monostate&) { }
    void addKey(const scene::KeyQuestion& question)
    {
        add(question.heading);
        add(question.stem);
        add(question.picture);
        add(question.keyLine);
        for (const scene::KeyOption& option : question.options) {
            add(option.letter);
            add(option.tags);
            add(option.text);
            add(option.name);
        }
        add(question.verdictLine);
        add(question.solutionTitle);
        add(question.solution);
    }
    void addKey(const scene::KeyEssay& essay)
    {
        add(essay.heading);
        add(essay.question);
        add(essay.answerTitle);
        add(essay.answer);
        add(essay.pointsTitle);
        for (const scene::Rich& point : essay.points)
            add(point);
        add(essay.note);
    }

    std::vector<std::string> m_texts;
};

// Every text the scene shows and every accessible name it gives, markup stripped, white space
// run together, each once and sorted.
inline std::vector<std::string> sceneTexts(const scene::Scene& scene)
{
    return SceneTexts(scene).texts();
}

} // namespace testing_support
