/*
 * Keeps the topics in one compile-time table and answers lookups from it in two ways: by enum
 * value, as a direct array index, and by id, as a linear search. The direct index gives the right
 * row only while the rows follow the enum, so the build stops if they do not. The span and
 * references handed out point into this static table and stay valid for the whole run.
 */
#include "content/topics.h"

#include <algorithm>
#include <array>

namespace content {

namespace {

    constexpr std::array kTopics {
        TopicInfo { Topic::Hakikat, "hakikat", "Hakikat Geografi" },
        TopicInfo { Topic::JagatRaya, "jagat-raya", "Jagat Raya dan Tata Surya" },
        TopicInfo { Topic::Litosfer, "litosfer", "Litosfer dan Pedosfer" },
        TopicInfo { Topic::Atmosfer, "atmosfer", "Atmosfer" },
        TopicInfo { Topic::Hidrosfer, "hidrosfer", "Hidrosfer" },
        TopicInfo { Topic::Biosfer, "biosfer", "Biosfer" },
        TopicInfo { Topic::Kependudukan, "kependudukan", "Kependudukan" },
        TopicInfo { Topic::Peta, "peta", "Peta, Penginderaan Jauh, dan SIG" },
        TopicInfo { Topic::Penelitian, "penelitian", "Penelitian Geografi" },
        TopicInfo { Topic::SumberDaya, "sumber-daya", "Sumber Daya, Pangan, Industri, dan Energi" },
        TopicInfo {
            Topic::Lingkungan, "lingkungan", "Lingkungan Hidup dan Pembangunan Berkelanjutan" },
        TopicInfo { Topic::Bencana, "bencana", "Mitigasi Bencana" },
        TopicInfo { Topic::Indonesia, "indonesia", "Letak, Wilayah, dan Keragaman Indonesia" },
        TopicInfo { Topic::DesaKota, "desa-kota", "Desa dan Kota" },
        TopicInfo { Topic::Wilayah, "wilayah", "Wilayah dan Pusat Pertumbuhan" },
        TopicInfo { Topic::Negara, "negara", "Negara Maju, Berkembang, dan Kerja Sama" },
    };

    // topicInfo() indexes the table by the enum's value.
    constexpr bool inEnumOrder()
    {
        for (std::size_t i = 0; i < kTopics.size(); ++i) {
            if (static_cast<std::size_t>(kTopics[i].topic) != i)
                return false;
        }
        // A table cut short at its end would pass the loop, since its remaining rows still sit at
        // their own index. Requiring the last row to be the enum's last value catches that, so a
        // topic appended to the enum must be named here.
        return kTopics.back().topic == Topic::Negara;
    }
    static_assert(inEnumOrder(), "kTopics must list every Topic once, in the enum's order");

} // namespace

std::span<const TopicInfo> topics()
{
    return kTopics;
}

const TopicInfo& topicInfo(Topic topic)
{
    return kTopics[static_cast<std::size_t>(topic)];
}

std::optional<Topic> topicById(std::string_view id)
{
    const auto found = std::find_if(
        kTopics.begin(), kTopics.end(), [&](const TopicInfo& info) { return info.id == id; });
    return found == kTopics.end() ? std::nullopt : std::optional(found->topic);
}

} // namespace content
