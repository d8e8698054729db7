/*
 * Compares the number of questions per topic in each package of the embedded bank with a fixed
 * table. The size of the package picks the column of the table, and a count may differ from it by
 * one.
 */
#include "support/bank.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

namespace {

using content::Topic;

// The blueprint's multiple-choice questions per topic: a UN package of 50, a USBN one of 40.
struct Target {
    int un;
    int usbn;
};

// The columns add up to 50 and 40, the package sizes, so raising one topic means lowering another.
const std::map<Topic, Target> kBlueprint {
    { Topic::Hakikat, { 3, 2 } },
    { Topic::JagatRaya, { 2, 2 } },
    { Topic::Litosfer, { 4, 3 } },
    { Topic::Atmosfer, { 4, 3 } },
    { Topic::Hidrosfer, { 4, 3 } },
    { Topic::Biosfer, { 2, 2 } },
    { Topic::Kependudukan, { 4, 3 } },
    { Topic::Peta, { 5, 4 } },
    { Topic::Penelitian, { 1, 1 } },
    { Topic::SumberDaya, { 4, 3 } },
    { Topic::Lingkungan, { 3, 3 } },
    { Topic::Bencana, { 3, 3 } },
    { Topic::Indonesia, { 3, 2 } },
    { Topic::DesaKota, { 3, 2 } },
    { Topic::Wilayah, { 3, 2 } },
    { Topic::Negara, { 2, 2 } },
};

TEST(BankBlueprintTest, eachTopicHasItsTargetCountOfQuestionsGiveOrTakeOne)
{
    for (const content::PackageItems& items : testing_support::bank().packages) {
        std::map<Topic, int> counts;
        for (const content::Question& question : items.questions)
            ++counts[question.topic];
        for (const content::TopicInfo& info : content::topics()) {
            // at() throws for a topic without a row, so a new topic needs its entry in the table.
            const Target target = kBlueprint.at(info.topic);
            const int wanted = items.questions.size() == 50 ? target.un : target.usbn;
            // A topic without questions counts as 0: that passes where 1 is wanted and fails where
            // 2 or more are.
            EXPECT_LE(std::abs(counts[info.topic] - wanted), 1)
                << items.suffix << ".json: " << counts[info.topic] << " questions on " << info.id
                << ", the blueprint has " << wanted;
        }
    }
}

} // namespace
