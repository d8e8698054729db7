#pragma once

#include <array>
#include <string>
#include <string_view>

namespace packages {

enum class Exam { UN, USBN };

// One column of the package catalogue: every screen number, count and per-package name.
struct PackageInfo {
    std::string_view suffix; // carried by answer handlers, marks and the pager
    int stateNumber; // carried by package-state fields and clock operations
    Exam exam;
    std::string_view edition; // "01", "02", "2013", "2006"

    int choiceScreen;
    std::string_view choiceButton;
    std::string_view choiceHandler;
    int introScreen;
    std::string_view startHandler;
    int introExitNumber;

    int firstQuestionScreen;
    int questionCount;
    int essayCount;
    std::string_view essayHandlerStem; // + 41 … 45
    int finishScreen;
    int scoreScreen;
    int answerKeyScreen;
    double points;

    int stopDialogNumber; // kembali<n>, tetaplanjutkan<n>
    int finishScoreNumber; // lihatskor<n>
    int finishExitNumber;
    int scoreExitNumber;
    std::string_view retryHandler;
    std::string_view answerKeyHandler;
    std::string_view pager;

    std::string_view menuButton;
    std::string_view menuHandler;
    std::string_view menuVariant;
    int confirmPosition;
    std::string_view confirmYes;
    std::string_view confirmNo;
    int startPanelPosition;
    std::string_view startPanel;
    std::string_view startPanelHandler;

    int lastQuestionScreen() const { return firstQuestionScreen + questionCount - 1; }
    int lastAttemptScreen() const { return lastQuestionScreen() + essayCount; }
    int questionScreen(int number) const { return firstQuestionScreen + number - 1; }
    int itemCount() const { return questionCount + essayCount; }
};

inline constexpr std::array<PackageInfo, 4> kCatalogue { {
    { "geo", 5, Exam::UN, "01", 30, "paket01_btn", "paket01", 50, "mulai_geografi01", 10, 51, 50, 0,
        "", 101, 103, 111, 2.0, 5, 9, 11, 54, "mulaiulangigeo1", "kuncijawabangeo",
        "reviewjawabangeo", "un1", "paket1", "btnpojokgeo01", 29, "yageo1", "tidakgeo1", 36,
        "mulaigeo01", "mulaigeo1" },
    { "geo2", 11, Exam::UN, "02", 30, "paket02_btn", "paket02", 120, "mulai_geografi02", 22, 121,
        50, 0, "", 171, 173, 181, 2.0, 11, 21, 23, 60, "mulaiulangigeo2", "kuncijawabangeo2",
        "reviewjawabangeo02", "un2", "paket2", "btnpojokgeo02", 55, "yageo2", "tidakgeo2", 62,
        "mulaigeo02", "mulaigeo2" },
    { "geo13", 14, Exam::USBN, "2013", 40, "paket2013_btn", "paket2013", 190, "mulai_geografi13",
        28, 191, 40, 5, "lanjut", 236, 238, 246, 2.5, 0, 27, 29, 63, "mulaiulangigeo13",
        "kuncijawabangeo13", "reviewjawabangeo13", "usbn_13", "usbnk2013", "btnpojokgeo13", 76,
        "yageo13", "tidakgeo13", 83, "mulaigeo13", "mulaigeo13" },
    { "geo06", 20, Exam::USBN, "2006", 40, "paket2006_btn", "paket2006", 250, "mulai_geografi06",
        40, 251, 40, 5, "lanjutgeo", 296, 298, 306, 2.5, 20, 39, 41, 69, "mulaiulangigeo06",
        "kuncijawabangeo06", "reviewjawabangeo06", "usbn_06", "usbnk2006", "btnpojokgeo06", 101,
        "yageo06", "tidakgeo06", 108, "mulaigeo06", "mulaigeo06" },
} };

// The scrollable panes the screens carry: question screens and answer key pages.
struct PanePlaces {
    std::string_view suffix;
    std::array<int, 2> questionPanes; // 0 where none
    std::array<int, 5> reviewPanes;
};
inline constexpr std::array<PanePlaces, 4> kPanePlaces { {
    { "geo", { 40, 0 }, { 40, 0, 0, 0, 0 } },
    { "geo2", { 12, 14 }, { 12, 14, 0, 0, 0 } },
    { "geo13", { 0, 0 }, { 42, 44, 0, 0, 0 } },
    { "geo06", { 0, 0 }, { 41, 42, 43, 44, 45 } },
} };

const PackageInfo* findPackage(std::string_view suffix);

// The name of the pane on a question screen: the first UN package's is `asp`, the others have
// no name of their own and go by their kind.
std::string_view questionPaneName(const PackageInfo& package);

// "stopit" and 5 give "stopit5": the per-package copies of a handler are named this way.
std::string numbered(std::string_view stem, int number);
// The answer handler of option `option` (0 for A) of question `number`: "j12c_geo2".
std::string answerHandlerName(const PackageInfo& package, int number, int option);
// The answer mark of question `number`: "jawaban7_geo2".
std::string answerMarkName(const PackageInfo& package, int number);
// The option button of question `number`: "tombol12c".
std::string optionButtonName(int number, int option);

} // namespace packages
