/*
 * Builds the corner menu as sequences whose positions are its states: closed at 1, opening from 2,
 * open at 10, then the exit panel, confirmations and start panels, and closing from 115. Button
 * handlers move a sequence between these positions, and entry actions stop it there and attach the
 * handlers that apply. The five variants share one exit panel, which the constructor sets up
 * before building them, and differ in what their package buttons do. A separate pure function
 * turns a position into the scene a view draws.
 */
#include "menu/corner_menu.h"

#include "model/role.h"
#include "stage/stage.h"

namespace menu {

namespace {

    using model::PackageId;
    using model::roleCode;
    using model::RoleKind;
    using packages::kCatalogue;
    using stage::ControlDef;
    using stage::Sequence;

    std::size_t variantIndex(CornerMenu::Context context)
    {
        // The outside variant takes slot 0 and packages shift up by one, so Geo13, index 2, is in
        // slot 3.
        return context ? model::indexOf(*context) + 1 : 0;
    }

} // namespace

model::MenuScene sceneAt(int position)
{
    using model::MenuPanel;
    using model::MenuPhase;
    if (position <= kClosed)
        return {};
    // Openness grows in ninths: 1/9 at position 2, 8/9 at position 9, and the open position then
    // continues at 1.
    if (position < kOpen)
        return { MenuPhase::Opening, double(position - kClosed) / (kOpen - kClosed),
            MenuPanel::None, std::nullopt };
    // The divisor is one more than the span, so the first closing frame has already shrunk: 9/10
    // at 115, falling to 0 at 124, which meets the closed state without a jump.
    if (position >= kClosingStart)
        return { MenuPhase::Closing, double(kLength - position) / (kLength - kClosingStart + 1),
            MenuPanel::None, std::nullopt };
    // A position past the opening that belongs to no panel, such as 30, stays fully open with an
    // empty panel.
    model::MenuScene scene { MenuPhase::Open, 1, MenuPanel::None, std::nullopt };
    if (position == kOpen)
        scene.panel = MenuPanel::Items;
    else if (position == kExitPanel)
        scene.panel = MenuPanel::ExitPanel;
    // The catalogue supplies these positions: 29 gives Geo's confirmation and 36 its start panel,
    // each with the package as target.
    for (const auto& info : kCatalogue) {
        if (position == info.confirmPosition)
            scene = { MenuPhase::Open, 1, MenuPanel::Confirm, info.id };
        else if (position == info.startPanelPosition)
            scene = { MenuPhase::Open, 1, MenuPanel::StartPanel, info.id };
    }
    return scene;
}

CornerMenu::Variant::Variant(Context contextPackage)
    : context(contextPackage)
{
}

CornerMenu::CornerMenu(packages::Packages& packages, stage::HandlerTable& handlers)
    : m_packages(packages)
    , m_handlers(handlers)
{
    m_exitPanel.addControl(
        ControlDef::button("button1", 1, 1).withRole(roleCode(RoleKind::ExitLeave)));
    m_exitPanel.addControl(
        ControlDef::button("button2", 1, 1).withRole(roleCode(RoleKind::ExitStay)));
    const auto& yakeluarindo1
        = m_handlers.add("yakeluarindo1", [](Sequence& s) { s.stage().leave(); });
    const auto& tidakkeluarindo1 = m_handlers.add("tidakkeluarindo1", [](Sequence& s) {
        // The exit panel is a sequence of its own with a single position, so staying means moving
        // the menu that holds it. This jumps straight to closed, skipping the closing animation.
        if (Sequence* menu = s.parent())
            menu->seekAndStop(kClosed);
    });
    m_exitPanel.setEntryAction(1, [&yakeluarindo1, &tidakkeluarindo1](Sequence& s) {
        s.attach("button1", yakeluarindo1);
        s.attach("button2", tidakkeluarindo1);
    });

    // Together with the loop this fills every slot, which is why variant() can dereference without
    // a null check.
    build(*(m_variants[variantIndex(std::nullopt)] = std::make_unique<Variant>(std::nullopt)));
    for (const PackageId id : model::kPackageIds)
        build(*(m_variants[variantIndex(id)] = std::make_unique<Variant>(id)));
}

const stage::SequenceDef& CornerMenu::variant(Context context) const
{
    return m_variants[variantIndex(context)]->def;
}

std::string_view CornerMenu::variantName(Context context)
{
    return context ? packages::infoOf(*context).menuVariant : kOutsideVariant;
}

void CornerMenu::build(Variant& variant)
{
    stage::SequenceDef& def = variant.def;
    def.addControl(
        ControlDef::button("button", kClosed, kClosed).withRole(roleCode(RoleKind::MenuButton)));
    def.addControl(ControlDef::button("hit", kOpeningStart, kBackdropLast)
                       .withRole(roleCode(RoleKind::MenuBackdrop)));
    def.addControl(ControlDef::button("exit", kOpen, kOpen).withRole(roleCode(RoleKind::MenuExit)));
    def.addControl(
        ControlDef::button("exitt", kOpen, kOpen).withRole(roleCode(RoleKind::MenuClose)));
    for (const auto& info : kCatalogue) {
        def.addControl(ControlDef::button(std::string(info.menuButton), kOpen, kOpen)
                           .withRole(roleCode(RoleKind::MenuPackage, info.id)));
    }
    def.addControl(ControlDef::sequence("responexit", kExitPanel, kExitPanel, m_exitPanel)
                       .withRole(roleCode(RoleKind::MenuExitPanel)));

    // This runs once for each variant, so the same names are registered repeatedly. Each variant
    // keeps the references its own calls returned, and the entry actions use them long after this
    // function ends, so the table must keep those handlers in place.
    const auto& muncul
        = m_handlers.add("muncul", [](Sequence& s) { s.seekAndPlay(kOpeningStart); });
    const auto& hit1 = m_handlers.add("hit1", [](Sequence& s) { s.seekAndPlay(kClosingStart); });
    const auto& exita = m_handlers.add("exita", [](Sequence& s) { s.seekAndStop(kExitPanel); });
    const auto& exit2 = m_handlers.add("exit2", [](Sequence& s) { s.seekAndPlay(kClosingStart); });

    // Stopping here ends the closing animation when it wraps round to 1; without it the menu would
    // play on and open again.
    def.setEntryAction(kClosed, [&muncul](Sequence& s) {
        s.stop();
        s.attach("button", muncul);
    });
    def.setEntryAction(kOpeningStart, [&hit1](Sequence& s) { s.attach("hit", hit1); });

    // Filled by the loop below, one handler per package, and needed only when the open position's
    // entry action is set.
    std::array<const stage::Handler*, model::kPackageCount> packageButtons {};
    for (const auto& info : kCatalogue) {
        const Context context = variant.context;
        const PackageId target = info.id;
        // Outside an attempt: the start panel at once. In one: close for the package under way,
        // else ask first.
        packageButtons[model::indexOf(target)] = &m_handlers.add(std::string(info.menuHandler),
            [context, target, panel = info.startPanelPosition, confirm = info.confirmPosition](
                Sequence& s) {
                if (!context)
                    s.seekAndStop(panel);
                else if (*context == target)
                    s.seekAndPlay(kClosingStart);
                else
                    s.seekAndPlay(confirm);
            });

        const auto& yes = m_handlers.add(std::string(info.confirmYes),
            [panel = info.startPanelPosition](Sequence& s) { s.seekAndStop(panel); });
        const auto& no = m_handlers.add(
            std::string(info.confirmNo), [](Sequence& s) { s.seekAndPlay(kClosingStart); });
        // All four confirmations reuse the names button1 and button2; each pair lives on one
        // position only, so they do not overlap.
        def.addControl(ControlDef::button("button1", info.confirmPosition, info.confirmPosition)
                           .withRole(roleCode(RoleKind::MenuConfirmYes, target)));
        def.addControl(ControlDef::button("button2", info.confirmPosition, info.confirmPosition)
                           .withRole(roleCode(RoleKind::MenuConfirmNo, target)));
        // A package button plays into this position rather than stopping on it, so the stop has to
        // come from here.
        def.setEntryAction(info.confirmPosition, [&yes, &no](Sequence& s) {
            s.stop();
            s.attach("button1", yes);
            s.attach("button2", no);
        });

        // An empty context equals no package, so the outside variant gets all four start panels,
        // while a package variant leaves its own slot in startPanels null.
        if (context == target)
            continue; // a package variant never offers the package under way
        auto panelDef = std::make_unique<stage::SequenceDef>(1);
        panelDef->addControl(ControlDef::button("mulai", 1, 1)
                                 .withRole(roleCode(RoleKind::StartPanelStart, target)));
        const auto& start = m_handlers.add(std::string(info.startPanelHandler),
            [screen = info.firstQuestionScreen()](
                Sequence& s) { s.stage().main().seekAndStop(screen); });
        // The clock belongs to the attempt under way, not to the package the panel would start.
        // Capturing this means the menu object must stay at its address while its sequences are in
        // use.
        panelDef->setEntryAction(1, [this, &start, context](Sequence& s) {
            s.attach("mulai", start);
            if (context) {
                m_packages.clock(*context).paskantek();
                m_packages.clock(*context).stop();
            }
        });
        def.addControl(ControlDef::sequence(std::string(info.startPanel), info.startPanelPosition,
            info.startPanelPosition, *panelDef)
                           .withRole(roleCode(RoleKind::StartPanel, target)));
        // Moving the pointer leaves the panel at the same address, so the definition passed to the
        // control above stays good and now lives as long as the variant.
        variant.startPanels[model::indexOf(target)] = std::move(panelDef);
    }

    // Set after the loop because the array is captured by value: an earlier copy would hold null
    // pointers, and a reference would dangle once this function returns.
    def.setEntryAction(kOpen, [&exita, &exit2, packageButtons](Sequence& s) {
        s.stop();
        s.attach("exit", exita);
        s.attach("exitt", exit2);
        for (const auto& info : kCatalogue)
            s.attach(info.menuButton, *packageButtons[model::indexOf(info.id)]);
    });
}

} // namespace menu
