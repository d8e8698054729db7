#include "menu/corner_menu.h"

#include "stage/stage.h"

namespace menu {

namespace {

    using packages::kCatalogue;
    using stage::ControlKind;
    using stage::Sequence;

    constexpr std::array<std::string_view, 4> kVariantNames { "btnpojokgeo01", "btnpojokgeo02",
        "btnpojokgeo13", "btnpojokgeo06" };

} // namespace

CornerMenu::Variant::Variant(int contextPackage)
    : context(contextPackage)
{
}

CornerMenu::CornerMenu(packages::Packages& packages, stage::HandlerTable& handlers)
    : m_packages(packages)
    , m_handlers(handlers)
{
    m_exitPanel.addControl(stage::ControlDef::button("button1", 1, 1));
    m_exitPanel.addControl(stage::ControlDef::button("button2", 1, 1));
    const auto& yakeluarindo1
        = m_handlers.add("yakeluarindo1", [](Sequence& s) { s.stage().leave(); });
    const auto& tidakkeluarindo1 = m_handlers.add("tidakkeluarindo1", [](Sequence& s) {
        if (Sequence* menu = s.parent())
            menu->seekAndStop(kClosed);
    });
    m_exitPanel.setEntryAction(1, [&yakeluarindo1, &tidakkeluarindo1](Sequence& s) {
        s.attach("button1", yakeluarindo1);
        s.attach("button2", tidakkeluarindo1);
    });

    for (int context = -1; context < 4; ++context) {
        const int index = context + 1;
        auto& variant = m_variants[static_cast<std::size_t>(index)];
        variant = std::make_unique<Variant>(context);
        build(*variant);
    }
}

const stage::SequenceDef& CornerMenu::variant(int context) const
{
    const int index = context + 1;
    return m_variants[static_cast<std::size_t>(index)]->def;
}

std::string_view CornerMenu::variantName(int context)
{
    return context < 0 ? kOutsideVariant : kVariantNames[static_cast<std::size_t>(context)];
}

void CornerMenu::build(Variant& variant)
{
    stage::SequenceDef& def = variant.def;
    def.addControl(stage::ControlDef::button("button", kClosed, kClosed));
    def.addControl(stage::ControlDef::button("hit", kOpeningStart, kBackdropLast));
    for (const auto name : { "exit", "exitt", "un1", "un2", "usbn_13", "usbn_06" })
        def.addControl(stage::ControlDef::button(name, kOpen, kOpen));
    def.addControl(stage::ControlDef::sequence("responexit", kExitPanel, kExitPanel, m_exitPanel));

    const auto& muncul
        = m_handlers.add("muncul", [](Sequence& s) { s.seekAndPlay(kOpeningStart); });
    const auto& hit1 = m_handlers.add("hit1", [](Sequence& s) { s.seekAndPlay(kClosingStart); });
    const auto& exita = m_handlers.add("exita", [](Sequence& s) { s.seekAndStop(kExitPanel); });
    const auto& exit2 = m_handlers.add("exit2", [](Sequence& s) { s.seekAndPlay(kClosingStart); });

    def.setEntryAction(kClosed, [&muncul](Sequence& s) {
        s.stop();
        s.attach("button", muncul);
    });
    def.setEntryAction(kOpeningStart, [&hit1](Sequence& s) { s.attach("hit", hit1); });

    std::array<const stage::Handler*, 4> packageButtons {};
    for (std::size_t target = 0; target < kCatalogue.size(); ++target) {
        const auto& info = kCatalogue[target];
        const int context = variant.context;
        // Outside an attempt: the start panel at once. In one: close for the package under way,
        // else ask first.
        packageButtons[target] = &m_handlers.add(std::string(info.menuHandler),
            [context, target, panel = info.startPanelPosition, confirm = info.confirmPosition](
                Sequence& s) {
                if (context < 0)
                    s.seekAndStop(panel);
                else if (static_cast<std::size_t>(context) == target)
                    s.seekAndPlay(kClosingStart);
                else
                    s.seekAndPlay(confirm);
            });

        const auto& yes = m_handlers.add(std::string(info.confirmYes),
            [panel = info.startPanelPosition](Sequence& s) { s.seekAndStop(panel); });
        const auto& no = m_handlers.add(
            std::string(info.confirmNo), [](Sequence& s) { s.seekAndPlay(kClosingStart); });
        def.addControl(
            stage::ControlDef::button("button1", info.confirmPosition, info.confirmPosition));
        def.addControl(
            stage::ControlDef::button("button2", info.confirmPosition, info.confirmPosition));
        def.setEntryAction(info.confirmPosition, [&yes, &no](Sequence& s) {
            s.stop();
            s.attach("button1", yes);
            s.attach("button2", no);
        });

        if (static_cast<std::size_t>(context) == target)
            continue; // a package variant never offers the package under way
        auto panelDef = std::make_unique<stage::SequenceDef>(1);
        panelDef->addControl(stage::ControlDef::button("mulai", 1, 1));
        const auto& start = m_handlers.add(
            std::string(info.startPanelHandler), [screen = info.firstQuestionScreen](Sequence& s) {
                s.stage().main().seekAndStop(screen);
            });
        panelDef->setEntryAction(1, [this, &start, context](Sequence& s) {
            s.attach("mulai", start);
            if (context >= 0) {
                m_packages.clock(context).paskantek();
                m_packages.clock(context).stop();
            }
        });
        def.addControl(stage::ControlDef::sequence(std::string(info.startPanel),
            info.startPanelPosition, info.startPanelPosition, *panelDef));
        variant.startPanels[target] = std::move(panelDef);
    }

    def.setEntryAction(kOpen, [&exita, &exit2, packageButtons](Sequence& s) {
        s.stop();
        s.attach("exit", exita);
        s.attach("exitt", exit2);
        s.attach("un1", *packageButtons[0]);
        s.attach("un2", *packageButtons[1]);
        s.attach("usbn_13", *packageButtons[2]);
        s.attach("usbn_06", *packageButtons[3]);
    });
}

} // namespace menu
