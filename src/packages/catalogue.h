#pragma once

#include "model/ids.h"

#include <array>
#include <string>
#include <string_view>

namespace packages {

using model::Exam;
using model::PackageId;

// One column of the package catalogue: the numbers and per-package names of one package. Its
// screens follow from the intro screen and the item counts; the rest is given.
struct PackageInfo {
    // Must equal the row's index in the catalogue, because infoOf() indexes by it.
    PackageId id;
    // Also the key of findPackage(), which returns the first match, so two rows must not share
    // one.
    std::string_view suffix; // carried by answer handlers, marks and the pager
    int stateNumber; // carried by package-state fields and clock operations
    Exam exam;
    std::string_view edition; // "01", "02", "2013", "2006"
    // Awarded per right answer to a question. Times questionCount it must give exactly 100; essays
    // are left out of that sum.
    double points;
    int questionCount;
    // Essays are numbered on from the questions: 5 after 40 questions are items 41 to 45.
    int essayCount;

    std::string_view choiceButton;
    std::string_view choiceHandler;
    // The anchor of the package's block: all its other screens are counted from here, so it must
    // lie beyond the previous package's answer key screen.
    int introScreen;
    std::string_view startHandler;
    int introExitNumber;

    // Empty where the package has no essays.
    std::string_view essayHandlerStem; // + 41 … 45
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
    // Has to lie after the menu's exit panel at 11 and before its closing animation at 115, or
    // sceneAt() would report another state for it. The same holds for startPanelPosition.
    int confirmPosition;
    std::string_view confirmYes;
    std::string_view confirmNo;
    int startPanelPosition;
    std::string_view startPanel;
    std::string_view startPanelHandler;

    // The items that carry a scrollable pane; 0 where none.
    std::array<int, 2> questionPanes;
    // May name essays as well as questions, unlike questionPanes: in Geo13, with 40 questions, 42
    // and 44 are its second and fourth essays.
    std::array<int, 5> reviewPanes;

    // The screens build on one another. Geo13 has its intro at 190, so its questions run from 191
    // to 230, its essays to 235, and finish, score and answer key follow at 236, 238 and 246.
    constexpr int firstQuestionScreen() const { return introScreen + 1; }
    constexpr int lastQuestionScreen() const { return firstQuestionScreen() + questionCount - 1; }
    // Without essays this is the last question's screen, 100 for Geo.
    constexpr int lastAttemptScreen() const { return lastQuestionScreen() + essayCount; }
    constexpr int finishScreen() const { return lastAttemptScreen() + 1; }
    constexpr int scoreScreen() const { return finishScreen() + 2; }
    constexpr int answerKeyScreen() const { return scoreScreen() + 8; }
    // Numbers start at 1. Essay numbers work too, as essays directly follow the questions: 41 in
    // Geo13 gives 231. The number is not checked against the item count.
    constexpr int questionScreen(int number) const { return firstQuestionScreen() + number - 1; }
    constexpr int itemCount() const { return questionCount + essayCount; }
};

// Rows must stay in PackageId order with rising intro screens. The initializers must follow the
// struct's field order, and a field left out silently becomes zero or empty, so fill in every one
// when adding a package.
inline constexpr std::array<PackageInfo, model::kPackageCount> kCatalogue { {
    {
        .id = PackageId::Geo,
        .suffix = "geo",
        .stateNumber = 5,
        .exam = Exam::UN,
        .edition = "01",
        .points = 2.0,
        .questionCount = 50,
        .essayCount = 0,
        .choiceButton = "paket01_btn",
        .choiceHandler = "paket01",
        .introScreen = 50,
        .startHandler = "mulai_geografi01",
        .introExitNumber = 10,
        .essayHandlerStem = "",
        .stopDialogNumber = 5,
        .finishScoreNumber = 9,
        .finishExitNumber = 11,
        .scoreExitNumber = 54,
        .retryHandler = "mulaiulangigeo1",
        .answerKeyHandler = "kuncijawabangeo",
        .pager = "reviewjawabangeo",
        .menuButton = "un1",
        .menuHandler = "paket1",
        .menuVariant = "btnpojokgeo01",
        .confirmPosition = 29,
        .confirmYes = "yageo1",
        .confirmNo = "tidakgeo1",
        .startPanelPosition = 36,
        .startPanel = "mulaigeo01",
        .startPanelHandler = "mulaigeo1",
        .questionPanes = { 40, 0 },
        .reviewPanes = { 40, 0, 0, 0, 0 },
    },
    {
        .id = PackageId::Geo2,
        .suffix = "geo2",
        .stateNumber = 11,
        .exam = Exam::UN,
        .edition = "02",
        .points = 2.0,
        .questionCount = 50,
        .essayCount = 0,
        .choiceButton = "paket02_btn",
        .choiceHandler = "paket02",
        .introScreen = 120,
        .startHandler = "mulai_geografi02",
        .introExitNumber = 22,
        .essayHandlerStem = "",
        .stopDialogNumber = 11,
        .finishScoreNumber = 21,
        .finishExitNumber = 23,
        .scoreExitNumber = 60,
        .retryHandler = "mulaiulangigeo2",
        .answerKeyHandler = "kuncijawabangeo2",
        .pager = "reviewjawabangeo02",
        .menuButton = "un2",
        .menuHandler = "paket2",
        .menuVariant = "btnpojokgeo02",
        .confirmPosition = 55,
        .confirmYes = "yageo2",
        .confirmNo = "tidakgeo2",
        .startPanelPosition = 62,
        .startPanel = "mulaigeo02",
        .startPanelHandler = "mulaigeo2",
        .questionPanes = { 12, 14 },
        .reviewPanes = { 12, 14, 0, 0, 0 },
    },
    {
        .id = PackageId::Geo13,
        .suffix = "geo13",
        .stateNumber = 14,
        .exam = Exam::USBN,
        .edition = "2013",
        .points = 2.5,
        .questionCount = 40,
        .essayCount = 5,
        .choiceButton = "paket2013_btn",
        .choiceHandler = "paket2013",
        .introScreen = 190,
        .startHandler = "mulai_geografi13",
        .introExitNumber = 28,
        .essayHandlerStem = "lanjut",
        .stopDialogNumber = 0,
        .finishScoreNumber = 27,
        .finishExitNumber = 29,
        .scoreExitNumber = 63,
        .retryHandler = "mulaiulangigeo13",
        .answerKeyHandler = "kuncijawabangeo13",
        .pager = "reviewjawabangeo13",
        .menuButton = "usbn_13",
        .menuHandler = "usbnk2013",
        .menuVariant = "btnpojokgeo13",
        .confirmPosition = 76,
        .confirmYes = "yageo13",
        .confirmNo = "tidakgeo13",
        .startPanelPosition = 83,
        .startPanel = "mulaigeo13",
        .startPanelHandler = "mulaigeo13",
        .questionPanes = { 0, 0 },
        .reviewPanes = { 42, 44, 0, 0, 0 },
    },
    {
        .id = PackageId::Geo06,
        .suffix = "geo06",
        .stateNumber = 20,
        .exam = Exam::USBN,
        .edition = "2006",
        .points = 2.5,
        .questionCount = 40,
        .essayCount = 5,
        .choiceButton = "paket2006_btn",
        .choiceHandler = "paket2006",
        .introScreen = 250,
        .startHandler = "mulai_geografi06",
        .introExitNumber = 40,
        .essayHandlerStem = "lanjutgeo",
        .stopDialogNumber = 20,
        .finishScoreNumber = 39,
        .finishExitNumber = 41,
        .scoreExitNumber = 69,
        .retryHandler = "mulaiulangigeo06",
        .answerKeyHandler = "kuncijawabangeo06",
        .pager = "reviewjawabangeo06",
        .menuButton = "usbn_06",
        .menuHandler = "usbnk2006",
        .menuVariant = "btnpojokgeo06",
        .confirmPosition = 101,
        .confirmYes = "yageo06",
        .confirmNo = "tidakgeo06",
        .startPanelPosition = 108,
        .startPanel = "mulaigeo06",
        .startPanelHandler = "mulaigeo06",
        .questionPanes = { 0, 0 },
        .reviewPanes = { 41, 42, 43, 44, 45 },
    },
} };

// The main sequence's length: the last package's answer key screen is its last position.
inline constexpr int kScreenCount = kCatalogue.back().answerKeyScreen();

// No search and no failure case: rowsAreInOrder() proves at build time that each id sits at its
// own index.
constexpr const PackageInfo& infoOf(PackageId id)
{
    return kCatalogue[model::indexOf(id)];
}

namespace checks {
    // Covers what infoOf() and kScreenCount depend on: each id at its own index, and blocks that
    // climb without touching, so the last row reaches furthest. At present the intros at 120, 190
    // and 250 follow answer keys at 111, 181 and 246.
    constexpr bool rowsAreInOrder()
    {
        for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
            const PackageInfo& info = kCatalogue[i];
            if (model::indexOf(info.id) != i)
                return false;
            // Each block starts after the previous one's answer key screen.
            if (i > 0 && info.introScreen <= kCatalogue[i - 1].answerKeyScreen())
                return false;
        }
        return kCatalogue.front().introScreen > 40; // after the title and choice screens
    }
    constexpr bool scoresAddUpToAHundred()
    {
        for (const PackageInfo& info : kCatalogue) {
            // Comparing doubles exactly works here because 2.0 and 2.5 have exact binary forms, so
            // 50 × 2.0 and 40 × 2.5 are exactly 100. Points that binary can only round might fail
            // even when they look right on paper.
            if (info.points * info.questionCount != 100.0)
                return false;
        }
        return true;
    }
    constexpr bool panesStandOnItems()
    {
        for (const PackageInfo& info : kCatalogue) {
            for (const int n : info.questionPanes) {
                // Zero passes because it marks an unused slot.
                if (n < 0 || n > info.questionCount)
                    return false;
            }
            for (const int n : info.reviewPanes) {
                // The limit here includes the essays, since the answer key reviews them too.
                if (n < 0 || n > info.itemCount())
                    return false;
            }
        }
        return true;
    }
    constexpr bool menuPositionsAreDistinct()
    {
        for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
            for (std::size_t j = 0; j < kCatalogue.size(); ++j) {
                const int a = kCatalogue[i].confirmPosition;
                const int b = kCatalogue[j].startPanelPosition;
                // A confirmation may not share a position with any start panel, its own package's
                // included. Against other confirmations the row itself is skipped, or it would
                // always clash with itself.
                if (a == b || (i != j && a == kCatalogue[j].confirmPosition))
                    return false;
            }
        }
        return true;
    }
} // namespace checks

static_assert(checks::rowsAreInOrder(), "package blocks overlap or are out of order");
static_assert(checks::scoresAddUpToAHundred(), "a full score must be 100");
static_assert(checks::panesStandOnItems(), "a pane stands on an item the package lacks");
static_assert(checks::menuPositionsAreDistinct(), "two menu positions coincide");
// Pins the total: Geo06 starts at 250, has 45 items up to 295, and its finish, score and answer
// key are at 296, 298 and 306. Changing its intro screen or counts means updating this number
// deliberately.
static_assert(kScreenCount == 306);

// Returns null for an unknown suffix, otherwise a pointer into the static catalogue, which the
// caller must not delete.
const PackageInfo* findPackage(std::string_view suffix);

// The name of the pane on a question screen: the first UN package's is `asp`, the others have
// no name of their own and go by their kind.
std::string_view questionPaneName(const PackageInfo& package);

// "stopit" and 5 give "stopit5": the per-package copies of a handler are named this way.
std::string numbered(std::string_view stem, int number);
// The answer handler of `option` of question `number`: "j12c_geo2".
std::string answerHandlerName(const PackageInfo& package, int number, model::Option option);
// The answer mark of question `number`: "jawaban7_geo2".
std::string answerMarkName(const PackageInfo& package, int number);
// The option button of question `number`: "tombol12c".
std::string optionButtonName(int number, model::Option option);

// What a pane's settings say it shows, "geo2/question/12" or "geo06/review/41": the logic's
// own record of a pane's page, which the driver's tests read.
enum class PanePage { Question, Review };
std::string paneSource(const PackageInfo& package, PanePage page, int number);
// Whether question or answer key page `number` has a pane: the bank's files must agree.
bool hasPane(const PackageInfo& package, PanePage page, int number);

} // namespace packages
