#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace content {

// The syllabus topics every item of the bank belongs to, in the order of the blueprint.
enum class Topic {
    Hakikat,
    JagatRaya,
    Litosfer,
    Atmosfer,
    Hidrosfer,
    Biosfer,
    Kependudukan,
    Peta,
    Penelitian,
    SumberDaya,
    Lingkungan,
    Bencana,
    Indonesia,
    DesaKota,
    Wilayah,
    Negara,
};

// A topic's id, as the bank's files write it, and the name a student sees.
struct TopicInfo {
    Topic topic;
    std::string_view id;
    std::string_view displayName;
};

// Every topic, in the order of the enum.
std::span<const TopicInfo> topics();

const TopicInfo& topicInfo(Topic topic);

// The topic a file's id names, if any.
std::optional<Topic> topicById(std::string_view id);

} // namespace content
