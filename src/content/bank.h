#pragma once

#include "content/topics.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace content {

// How a scrollable pane is laid out each time its screen or page is shown.
struct PaneLayout {
    int heightPercent = 60;
    bool scrollbarAlwaysOn = false;
};

struct Question {
    int number = 0;
    std::string text;
    std::string picture; // a file of the bank, or empty
    std::array<std::string, 5> options; // A to E
    int key = 0; // 0 for A … 4 for E
    std::string solution;
    Topic topic = Topic::Hakikat;
    std::optional<PaneLayout> questionPane;
    std::optional<PaneLayout> reviewPane;
};

struct Essay {
    int number = 0;
    std::string question;
    std::string answer;
    std::vector<std::string> points;
    // The score of each point, marks[i] for points[i]: the pages read points as plain texts.
    std::vector<int> marks;
    int totalMarks = 0; // the sum of marks, as the file states it
    Topic topic = Topic::Hakikat;
    std::optional<PaneLayout> reviewPane;
};

// The items of one test package, as its file holds them.
struct PackageItems {
    std::string suffix;
    std::vector<Question> questions;
    std::vector<Essay> essays;
};

// The whole question bank: the items of every package. It only holds content; what the
// screens do with it is the app's concern.
struct Bank {
    std::vector<PackageItems> packages;

    const PackageItems* find(std::string_view suffix) const;
};

// A file of the bank as the build compiled it in: its path below content/ and its bytes.
struct File {
    std::string_view path;
    std::string_view bytes;
};

// The files compiled into this binary.
std::span<const File> embeddedFiles();
std::optional<std::string_view> embeddedFile(std::string_view path);

} // namespace content
