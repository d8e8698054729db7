#pragma once

#include "model/menu_scene.h"
#include "packages/packages.h"
#include "stage/handler_table.h"
#include "stage/sequence.h"

#include <array>
#include <memory>
#include <string_view>

namespace menu {

// Positions of the corner menu.
inline constexpr int kClosed = 1;
inline constexpr int kOpeningStart = 2;
inline constexpr int kOpen = 10;
inline constexpr int kExitPanel = 11;
// The backdrop `hit` closes the menu while it opens, stands open and shows its exit panel.
// A confirmation is left by its own no, and a start panel only by its `mulai`: a package's
// clock is stopped once its panel shows, so closing the menu there would strand the attempt.
inline constexpr int kBackdropLast = kExitPanel;
inline constexpr int kClosingStart = 115;
inline constexpr int kLength = 124; // the closing animation runs 115 to 124, then wraps to 1

inline constexpr std::string_view kOutsideVariant = "btnpojok0";
// The outside variant and one per package.
inline constexpr int kVariantCount = model::kPackageCount + 1;

// What the menu shows at `position`.
model::MenuScene sceneAt(int position);

// The corner menu in its five context variants: the outside one and one per package. It moves
// only itself, except for a start panel's `mulai`, which moves the main sequence.
class CornerMenu {
public:
    CornerMenu(packages::Packages& packages, stage::HandlerTable& handlers);

    // The variant of the package whose attempt the menu serves, or the outside one for none.
    using Context = std::optional<model::PackageId>;
    const stage::SequenceDef& variant(Context context) const;
    static std::string_view variantName(Context context);

private:
    struct Variant {
        explicit Variant(Context contextPackage);
        Context context;
        stage::SequenceDef def { kLength };
        std::array<std::unique_ptr<stage::SequenceDef>, model::kPackageCount> startPanels;
    };

    void build(Variant& variant);

    packages::Packages& m_packages;
    stage::HandlerTable& m_handlers;
    stage::SequenceDef m_exitPanel { 1 };
    std::array<std::unique_ptr<Variant>, kVariantCount> m_variants;
};

} // namespace menu
