#pragma once

#include "model/ids.h"

#include <string_view>

namespace model {

// What a view shows of a package beyond its items: its name's parts, its size and its points.
struct PackageFacts {
    PackageId id;
    Exam exam;
    std::string_view edition; // "01", "02", "2013", "2006"
    int questionCount;
    int essayCount;
    double points; // for a right answer

    constexpr int itemCount() const { return questionCount + essayCount; }
};

// A package's answer sheet on the current screen, counted.
struct SheetCounts {
    int answered = 0;
    int unanswered = 0;
    int correct = 0; // marks that hold their question's key option
};

} // namespace model
