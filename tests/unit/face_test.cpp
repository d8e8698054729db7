/*
 * Tests what app::Face tells about the running app: which screen is shown, what role each control
 * has, how an attempt stands and which topics went worst. The first tests move the main sequence
 * straight to a position and compare the answers with a table or with the screen itself. The later
 * ones play an attempt through taps and waiting, then compare the counts, the clock and the topic
 * tallies with values worked out from the bank's keys. Every attempt runs in a fresh AppHarness,
 * so no answers carry over from one case to the next.
 */
#include "harness.h"

#include "app/face.h"
#include "packages/catalogue.h"

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using model::ControlRole;
using model::PackageId;
using model::RoleKind;
using model::Screen;
using model::ScreenKind;
using testing_support::AppHarness;

namespace {

// A position of the main sequence and what the face must say there. The item is 0 where the screen
// shows neither a question nor an essay.
struct ScreenCase {
    int position;
    ScreenKind kind;
    std::optional<PackageId> package;
    int item;
};

// Visits every control of a sequence and those nested in it, with its path.
void visit(const stage::Sequence& sequence, const std::string& prefix,
    const std::function<void(const stage::Control&, const std::string&)>& each)
{
    for (const auto& control : sequence.controls()) {
        // The path grows by one name for each level, joined with "/", so that a failure tells
        // controls of the same name apart.
        const std::string path = prefix + control->name();
        each(*control, path);
        if (const stage::Sequence* nested = control->sequence())
            visit(*nested, path + '/', each);
    }
}

// What a control's role must say on `screen`: it has one, and what it refers to is the
// screen's own package and item.
void expectRoleFits(const stage::Control& control, const std::string& path, const Screen& screen)
{
    const ControlRole role = app::Face::roleOf(control);
    EXPECT_NE(role.kind, RoleKind::None) << path << " on screen " << screen.step;
    switch (role.kind) {
    case RoleKind::OptionButton:
        EXPECT_EQ(role.package, screen.package) << path;
        EXPECT_EQ(role.number, screen.item) << path;
        EXPECT_TRUE(role.option.has_value()) << path;
        // The last letter of an option button's name must agree with its role: "a" stands for
        // option value 0, "c" for 2 and "e" for 4.
        EXPECT_EQ(path.back() - 'a', static_cast<int>(*role.option)) << path;
        break;
    case RoleKind::EssayNext:
    case RoleKind::QuestionPane:
        EXPECT_EQ(role.package, screen.package) << path;
        EXPECT_EQ(role.number, screen.item) << path;
        break;
    // These belong to a package and not to the item on screen, so their number is not compared.
    case RoleKind::AnswerMark:
    case RoleKind::ClockLabel:
    case RoleKind::StopButton:
    case RoleKind::StopDialog:
    case RoleKind::Pager:
    case RoleKind::ScoreLabel:
        EXPECT_EQ(role.package, screen.package) << path;
        break;
    // For the other kinds it is enough that they have a role, which was checked above.
    default:
        break;
    }
}

} // namespace

TEST(FaceTest, theScreenMapNamesEveryKindOfScreen)
{
    // The rows take the edges of the ranges, where a shift by one would show. A package's items
    // follow its intro: Geo's intro is at 50, so question 1 is at 51 and question 50 at 100.
    // Essays go on with the numbering, as Geo13 has question 40 at 230 and essay 41 at 231. An
    // unused position may still lie inside a package, as 102 does, or outside of one, as 112 does.
    const ScreenCase cases[] = {
        { 1, ScreenKind::Opening, std::nullopt, 0 },
        { 9, ScreenKind::Opening, std::nullopt, 0 },
        { 10, ScreenKind::Title, std::nullopt, 0 },
        { 11, ScreenKind::Run, std::nullopt, 0 },
        { 20, ScreenKind::ExamChoice, std::nullopt, 0 },
        { 29, ScreenKind::Run, std::nullopt, 0 },
        { 30, ScreenKind::PackageChoice, std::nullopt, 0 },
        { 40, ScreenKind::PackageChoice, std::nullopt, 0 },
        { 41, ScreenKind::Unused, std::nullopt, 0 },
        { 50, ScreenKind::Intro, PackageId::Geo, 0 },
        { 51, ScreenKind::Question, PackageId::Geo, 1 },
        { 100, ScreenKind::Question, PackageId::Geo, 50 },
        { 101, ScreenKind::Finish, PackageId::Geo, 0 },
        { 102, ScreenKind::Unused, PackageId::Geo, 0 },
        { 112, ScreenKind::Unused, std::nullopt, 0 },
        { 103, ScreenKind::Score, PackageId::Geo, 0 },
        { 111, ScreenKind::AnswerKey, PackageId::Geo, 0 },
        { 132, ScreenKind::Question, PackageId::Geo2, 12 },
        { 230, ScreenKind::Question, PackageId::Geo13, 40 },
        { 231, ScreenKind::Essay, PackageId::Geo13, 41 },
        { 295, ScreenKind::Essay, PackageId::Geo06, 45 },
        { 296, ScreenKind::Finish, PackageId::Geo06, 0 },
        { 306, ScreenKind::AnswerKey, PackageId::Geo06, 0 },
    };
    AppHarness h;
    for (const ScreenCase& c : cases) {
        h.main().seekAndStop(c.position);
        const Screen screen = h.app.face().screen();
        EXPECT_EQ(screen.kind, c.kind) << "screen " << c.position;
        EXPECT_EQ(screen.package, c.package) << "screen " << c.position;
        EXPECT_EQ(screen.item, c.item) << "screen " << c.position;
    }
    // Run, step and exam have no column in the table, so two positions are checked for them on
    // their own.
    h.main().seekAndStop(31);
    EXPECT_EQ(h.app.face().screen().run, model::Run::ExamsToUsbn);
    EXPECT_EQ(h.app.face().screen().step, 1);
    h.main().seekAndStop(40);
    EXPECT_EQ(h.app.face().screen().exam, model::Exam::USBN);
}

TEST(FaceTest, everyControlOnEveryScreenHasARoleThatFitsItsScreen)
{
    AppHarness h;
    // Positions count from 1, so the last one is included.
    for (int position = 1; position <= packages::kScreenCount; ++position) {
        h.main().seekAndStop(position);
        Screen screen = h.app.face().screen();
        // Changes only this copy of the screen. expectRoleFits prints the step as the screen's
        // number, and this makes it the position in the main sequence.
        screen.step = position; // for the messages
        visit(h.main(), "", [&](const stage::Control& control, const std::string& path) {
            expectRoleFits(control, path, screen);
        });
        // Every position of the menu and the pager, with what stands there.
        for (const auto& control : h.main().controls()) {
            stage::Sequence* nested = h.main().nested(control->name());
            const RoleKind kind = app::Face::roleOf(*control).kind;
            // The other nested sequences are left where they stand; for a control that is no
            // sequence the pointer is null.
            if (!nested || (kind != RoleKind::CornerMenu && kind != RoleKind::Pager))
                continue;
            // A nested sequence shows other controls at other positions, and the visit above saw
            // only the one where it stood.
            for (int at = 1; at <= nested->length(); ++at) {
                nested->seekAndStop(at);
                visit(*nested, control->name() + '/',
                    [&](const stage::Control& inner, const std::string& path) {
                        expectRoleFits(inner, path, screen);
                    });
            }
            // Puts the sequence back at its start, so that the screens visited next do not meet it
            // at its last position.
            nested->seekAndStop(1);
        }
    }
}

TEST(FaceTest, queriesAgreeWithTheAnswerSheetAfterAnAttempt)
{
    AppHarness h;
    h.toFirstQuestion(1);
    const auto& questions = h.app.packages().items(PackageId::Geo2).questions;
    // Right on odd questions, the option after the key on even ones, up to question 15.
    for (int number = 1; number <= 15; ++number) {
        // Questions are numbered from 1 and stored from 0. The key counts from 0 as well, so it
        // converts straight to an option.
        const int key = questions[static_cast<std::size_t>(number - 1)].key;
        // The remainder wraps the last option round to the first: key 4 gives 0, key 2 gives 3.
        // The result always differs from the key, so even questions are wrong.
        const int option = number % 2 ? key : (key + 1) % 5;
        h.tap(packages::optionButtonName(number, static_cast<model::Option>(option)));
    }
    // The exam's clock starts at 7200 seconds, so 6600 seconds leave the 600 expected below, right
    // at the ten-minute warning.
    h.wait(6600 * 1000LL);
    const app::Face& face = h.app.face();
    int blank = 0;
    for (int number = 1; number <= 50; ++number) {
        // The answer sheet's mark serves as the second source: position 1 is blank and option
        // value v stands at v + 2, so A is at 2 and E at 6.
        const int position = h.position("jawaban" + std::to_string(number) + "_geo2");
        blank += position == 1;
        const auto chosen = face.chosenOption(PackageId::Geo2, number);
        EXPECT_EQ(chosen ? static_cast<int>(*chosen) + 2 : 1, position) << number;
    }
    const model::SheetCounts counts = face.sheet(PackageId::Geo2);
    EXPECT_EQ(counts.answered, 15);
    EXPECT_EQ(counts.unanswered, blank);
    // The odd numbers from 1 to 15 are eight, and those were the ones answered with the key.
    EXPECT_EQ(counts.correct, 8);
    EXPECT_EQ(face.secondsLeft(PackageId::Geo2), 600);
    EXPECT_EQ(face.clockWarning(PackageId::Geo2), model::ClockWarning::TenMinutes);
    EXPECT_EQ(face.clockWarning(PackageId::Geo), model::ClockWarning::None); // never started
    // Leaves 600 - 599 = 1 second, so the attempt is still running when the warning is read.
    h.wait(599 * 1000LL);
    EXPECT_EQ(face.clockWarning(PackageId::Geo2), model::ClockWarning::OneMinute);
}

TEST(FaceTest, roleCodesRoundTrip)
{
    // The rows run from an empty role to one with every field set. The full row would show two
    // fields that overlap in the code, and the rows between leave out different optional fields,
    // which must come back empty.
    const ControlRole roles[] = {
        {},
        { RoleKind::OptionButton, PackageId::Geo06, 40, model::Option::E, std::nullopt },
        { RoleKind::ExamChoice, std::nullopt, 0, std::nullopt, model::Exam::USBN },
        { RoleKind::StartPanelStart, PackageId::Geo, 0, std::nullopt, std::nullopt },
        { RoleKind::Last, PackageId::Geo13, 45, model::Option::A, model::Exam::UN },
    };
    for (const ControlRole& role : roles)
        EXPECT_EQ(ControlRole::fromCode(role.code()), role) << static_cast<int>(role.kind);
}

// Answers every question of UN Paket 01, wrongly for the first `wrong[topic]` questions of each
// topic, and goes on to the score; gives each topic's total.
std::map<content::Topic, int> answerLosing(AppHarness& h, std::map<content::Topic, int> wrong)
{
    h.toFirstQuestion(0);
    const auto& questions = h.app.packages().items(PackageId::Geo).questions;
    std::map<content::Topic, int> totals;
    for (std::size_t i = 0; i < questions.size(); ++i) {
        const content::Topic topic = questions[i].topic;
        ++totals[topic];
        // Looking up a topic that is not in the map adds it with 0, which means no wrong answers.
        // The map is a copy, so the caller's stays as it was.
        const bool wrongHere = wrong[topic] > 0;
        // Takes off 1 or 0, so the count stops at zero. With 3 for a topic, its first three
        // questions are answered wrongly and the rest rightly. A count above the topic's total
        // would lose only as many as there are questions.
        wrong[topic] -= wrongHere;
        const int option = wrongHere ? (questions[i].key + 1) % 5 : questions[i].key;
        h.tap(packages::optionButtonName(
            static_cast<int>(i) + 1, static_cast<model::Option>(option)));
    }
    h.tap("lihatskorebutton");
    // Makes sure that the attempt has ended on the score screen before a caller asks for the
    // weakest topics.
    EXPECT_EQ(h.screen(), packages::kCatalogue[0].scoreScreen());
    return totals;
}

// Keeps the order of the tallies, because the tests compare the ranking and not just the set of
// topics.
std::vector<content::Topic> topicsOf(const std::vector<app::TopicTally>& tallies)
{
    std::vector<content::Topic> topics;
    for (const app::TopicTally& tally : tallies)
        topics.push_back(tally.topic);
    return topics;
}

TEST(FaceTest, weakestTopicsAreTheOnesThatLostTheMostQuestions)
{
    using content::Topic;
    struct Case {
        const char* name;
        std::map<Topic, int> wrong;
        std::vector<Topic> expected;
    };
    // In the second row one lost question in Atmosfer is not enough to be listed beside three in
    // Hidrosfer: only the topics with the highest number lost are expected.
    const Case cases[] = {
        { "all right", {}, {} },
        { "one topic worst", { { Topic::Hidrosfer, 3 }, { Topic::Atmosfer, 1 } },
            { Topic::Hidrosfer } },
    };
    for (const Case& c : cases) {
        AppHarness h;
        const auto totals = answerLosing(h, c.wrong);
        const auto weakest = h.app.face().weakestTopics(PackageId::Geo);
        EXPECT_EQ(topicsOf(weakest), c.expected) << c.name;
        for (const app::TopicTally& tally : weakest) {
            EXPECT_EQ(tally.total, totals.at(tally.topic)) << c.name;
            // Every listed topic must be one that the case lost questions in; for another one,
            // at() throws and the test fails.
            EXPECT_EQ(tally.lost(), c.wrong.at(tally.topic)) << c.name;
        }
    }
}

TEST(FaceTest, weakestTopicsTiedOnQuestionsLostComeInOrderOfTheShareLost)
{
    // Topics of UN Paket 01 with their totals, in the topic list's order.
    AppHarness probe;
    // Run without wrong answers just to learn the totals, so the pairs below follow the bank when
    // its questions change.
    const auto totals = answerLosing(probe, {});
    std::vector<std::pair<content::Topic, int>> listed;
    for (const content::TopicInfo& info : content::topics()) {
        if (totals.contains(info.topic))
            listed.emplace_back(info.topic, totals.at(info.topic));
    }
    bool sawShares = false;
    bool sawEqual = false;
    for (std::size_t i = 0; i < listed.size(); ++i) {
        for (std::size_t j = i + 1; j < listed.size(); ++j) {
            const auto [first, firstTotal] = listed[i];
            const auto [second, secondTotal] = listed[j];
            // Both topics lose as many questions as the smaller one has. With totals of 5 and 3,
            // that is 3 of 5 against 3 of 3, so the later topic has the larger share and must come
            // first, against the list's order.
            if (firstTotal > secondTotal && !sawShares) {
                // The same number lost: all of the later, smaller topic comes first.
                sawShares = true;
                AppHarness h;
                answerLosing(h, { { first, secondTotal }, { second, secondTotal } });
                EXPECT_EQ(topicsOf(h.app.face().weakestTopics(PackageId::Geo)),
                    (std::vector { second, first }));
            } else if (firstTotal == secondTotal && !sawEqual) {
                // With equal totals and one question lost in each, the shares are equal too, and
                // the topic list's order decides. The flags stop after one pair of each kind, as
                // each check plays a whole exam.
                sawEqual = true;
                AppHarness h;
                answerLosing(h, { { first, 1 }, { second, 1 } });
                EXPECT_EQ(topicsOf(h.app.face().weakestTopics(PackageId::Geo)),
                    (std::vector { first, second }));
            }
        }
    }
    // Without this the test would pass without having compared anything if the bank held no such
    // pairs.
    EXPECT_TRUE(sawShares && sawEqual) << "the bank's topic totals give no such pairs";

    // One lost in each of four topics: the three with the largest share lost are listed.
    std::map<content::Topic, int> four;
    for (std::size_t i = 0; i < 4; ++i)
        four[listed[i].first] = 1;
    AppHarness h;
    answerLosing(h, four);
    const auto weakest = h.app.face().weakestTopics(PackageId::Geo);
    ASSERT_EQ(weakest.size(), 3u);
    const auto listedNow = topicsOf(weakest);
    // One of the four topics has been left out. With one question lost in each, a larger total
    // means a smaller share: 1 of 5 is less than 1 of 4. So no listed topic may have a larger
    // total than the one left out. Equal totals are allowed.
    for (const auto& [topic, lost] : four) {
        if (std::ranges::find(listedNow, topic) == listedNow.end()) {
            for (const app::TopicTally& tally : weakest)
                EXPECT_LE(tally.total, totals.at(topic)); // listed shares 1/total are no smaller
        }
    }
}

TEST(FaceTest, aBlankSheetLosesMostInTheLargestTopic)
{
    AppHarness h;
    h.toFirstQuestion(0);
    // These taps end the attempt without an answer and go on to the score.
    h.tap("stopdulu");
    h.tap("button2");
    h.tap("lihatskorebutton");
    // Fatal, because the tallies below mean nothing if the taps did not reach the score.
    ASSERT_EQ(h.screen(), packages::kCatalogue[0].scoreScreen());
    const auto weakest = h.app.face().weakestTopics(PackageId::Geo);
    // With no answers each topic loses all its questions, so the number lost is the topic's size
    // and the largest topic stands alone: 5 lost of 5, none correct. The check is fatal because
    // the lines below read the first entry.
    ASSERT_EQ(weakest.size(), 1u);
    EXPECT_EQ(weakest[0].topic, content::Topic::Peta);
    EXPECT_EQ(weakest[0].correct, 0);
    EXPECT_EQ(weakest[0].total, 5);
}
