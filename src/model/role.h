#pragma once

#include "model/ids.h"

#include <cstdint>
#include <optional>

namespace model {

// What a control is for. The logic gives every control it declares one of these where it
// declares it; a view switches on the role and never on the control's name.
enum class RoleKind : std::uint8_t {
    None,
    // Title and choice screens.
    TitleStart,
    ExamChoice,
    PackageChoice,
    IntroStart,
    // The exit dialog outside attempts, and the stop dialog on question and essay screens.
    ExitDialog,
    ExitLeave,
    ExitStay,
    StopDialog,
    StopResume,
    StopEnd,
    // An attempt.
    StopButton,
    ClockLabel,
    TimeUpNotice,
    TimeUpScore,
    OptionButton,
    QuestionPane,
    EssayNext,
    AnswerMark,
    FinishScore,
    // The score screen.
    ScoreLabel,
    RetryButton,
    RetryPrompt,
    RetryStart,
    AnswerKeyButton,
    // The answer key.
    Pager,
    PagerBack,
    PagerNext,
    PagerPrevious,
    ReviewPane,
    // The corner menu.
    CornerMenu,
    MenuButton,
    MenuBackdrop,
    MenuExit,
    MenuClose,
    MenuPackage,
    MenuExitPanel,
    MenuConfirmYes,
    MenuConfirmNo,
    StartPanel,
    StartPanelStart,
    Last = StartPanelStart,
};

// A control's role with what it refers to: its package (or for a menu's package buttons and
// panels, the package they lead to), its question or essay number, its option, its exam. It
// packs into the opaque number the stage keeps on a control's definition.
struct ControlRole {
    RoleKind kind = RoleKind::None;
    std::optional<PackageId> package;
    int number = 0;
    std::optional<Option> option;
    std::optional<Exam> exam;

    bool operator==(const ControlRole&) const = default;

    // Bits 0-7 the kind, 8-10 the package, 11-13 the option, 14-15 the exam (each 0 for
    // none, else the value plus one), 16-31 the number.
    constexpr std::uint32_t code() const
    {
        return static_cast<std::uint32_t>(kind) | present(package) << 8 | present(option) << 11
            | present(exam) << 14 | static_cast<std::uint32_t>(number) << 16;
    }

    static constexpr ControlRole fromCode(std::uint32_t code)
    {
        return { static_cast<RoleKind>(code & 0xff), absentOr<PackageId>(code >> 8 & 0x7),
            static_cast<int>(code >> 16), absentOr<Option>(code >> 11 & 0x7),
            absentOr<Exam>(code >> 14 & 0x3) };
    }

private:
    template <class T> static constexpr std::uint32_t present(const std::optional<T>& value)
    {
        return value ? static_cast<std::uint32_t>(*value) + 1 : 0;
    }
    template <class T> static constexpr std::optional<T> absentOr(std::uint32_t bits)
    {
        return bits ? std::optional<T>(static_cast<T>(bits - 1)) : std::nullopt;
    }
};

constexpr std::uint32_t roleCode(RoleKind kind, std::optional<PackageId> package = std::nullopt,
    int number = 0, std::optional<Option> option = std::nullopt)
{
    return ControlRole { kind, package, number, option, std::nullopt }.code();
}

constexpr std::uint32_t examRoleCode(RoleKind kind, Exam exam)
{
    return ControlRole { kind, std::nullopt, 0, std::nullopt, exam }.code();
}

// The panel a button stands on, for buttons shown and hidden together with another control.
constexpr std::optional<RoleKind> hostPanelOf(RoleKind kind)
{
    switch (kind) {
    case RoleKind::ExitLeave:
    case RoleKind::ExitStay:
        return RoleKind::ExitDialog;
    case RoleKind::StopResume:
    case RoleKind::StopEnd:
        return RoleKind::StopDialog;
    case RoleKind::TimeUpScore:
        return RoleKind::TimeUpNotice;
    case RoleKind::RetryStart:
        return RoleKind::RetryPrompt;
    default:
        return std::nullopt;
    }
}

} // namespace model
