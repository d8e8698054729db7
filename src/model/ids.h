#pragma once

#include <array>
#include <cstddef>
#include <optional>

// The identities the logic and its views share: which package, which option, which exam.
namespace model {

inline constexpr int kPackageCount = 4;
inline constexpr int kOptionCount = 5;

// The four test packages, in catalogue order.
enum class PackageId { Geo, Geo2, Geo13, Geo06 };
inline constexpr std::array<PackageId, kPackageCount> kPackageIds { PackageId::Geo, PackageId::Geo2,
    PackageId::Geo13, PackageId::Geo06 };

// The options of a multiple-choice question, A to E.
enum class Option { A, B, C, D, E };
inline constexpr std::array<Option, kOptionCount> kOptions { Option::A, Option::B, Option::C,
    Option::D, Option::E };

enum class Exam { UN, USBN };

constexpr std::size_t indexOf(PackageId id)
{
    return static_cast<std::size_t>(id);
}
constexpr std::size_t indexOf(Option option)
{
    return static_cast<std::size_t>(option);
}
// 'A' … 'E'.
constexpr char letterOf(Option option)
{
    return static_cast<char>('A' + static_cast<int>(option));
}

// The option at `index` (0 for A), or none outside A to E.
constexpr std::optional<Option> optionAt(int index)
{
    if (index < 0 || index >= kOptionCount)
        return std::nullopt;
    return static_cast<Option>(index);
}

} // namespace model

namespace model {

// How close a package's clock is to time-up: more than 10 minutes left, then at most 10, 5
// and 1 minute left.
enum class ClockWarning { None, TenMinutes, FiveMinutes, OneMinute };

} // namespace model
