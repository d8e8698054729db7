// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/corner_menu.h"

#include "app/version.h"
#include "web/widgets/dialogs.h"
#include "web/widgets/wording.h"

namespace web::widgets {

using model::MenuPanel;
using model::MenuPhase;
using model::RoleKind;

namespace {

    // Draws the corner menu as one nav element from the scene of its control. cornerMenu() looks
    // the menu up on the main sequence and makes a MenuDrawing for a single draw(). That adds the
    // round button, then the backdrop unless the menu is closed, and last either the growing shape
    // or, once open, the panel. panel() chooses title, message and buttons by the scene's panel.
    // Controls that are missing or hidden come back from button() as null, and appendIf() leaves
    // them out.
    std::string nameOf(model::PackageId package)
    {
        return wording::packageName(app::Face::facts(package));
    }

    // Keeps references to the context's controls and to the menu's entry among them, so it must
    // not outlive either. The scene is taken once in the constructor, so every step of a drawing
    // works from the same phase, openness and panel.
    class MenuDrawing {
    public:
        MenuDrawing(const ViewContext& context, const LiveControl& menu)
            : m_controls(context.controls)
            , m_menu(menu)
            , m_context(menu.role.package)
            , m_screenPackage(context.screen.package)
            , m_scene(app::Face::menuScene(*menu.control))
        {
        }

        Json draw() const
        {
            Json nav = element("nav", { { "class", "corner" }, { "aria-label", "Menu" } });
            // A hidden menu still leaves its empty nav on the page; only a missing one gives null.
            if (!m_menu.shown)
                return nav;
            appendIf(nav,
                button(inMenu(RoleKind::MenuButton), "Menu", textElement("span", "burger", "Menu"),
                    "corner-button"));
            if (m_scene.phase == MenuPhase::Closed)
                return nav;
            // Index 1 holds the attributes. The class is replaced for every phase but Closed, so
            // it also applies while the menu is opening or closing.
            nav[1]["class"] = "corner expanded";
            Json backdrop
                = button(inMenu(RoleKind::MenuBackdrop), "Tutup menu", Json(""), "backdrop");
            // The test must precede the write: indexing a null Json by number would turn it into
            // an array, and a broken element would be drawn.
            if (!backdrop.is_null()) {
                backdrop[1]["style"] = "opacity:" + styleNumber(m_scene.openness);
                nav.push_back(std::move(backdrop));
            }
            // The panel's buttons are not drawn until the phase is Open, so none of them can be
            // tapped while the shape is still growing or shrinking.
            if (m_scene.phase != MenuPhase::Open) {
                // The panel grows out of the round button's place, easing in and out.
                const double t = m_scene.openness;
                // The curve keeps 0, 0.5 and 1 in place and flattens both ends: an openness of
                // 0.25 gives 0.0625 * 2.5 = 0.15625, written as "0.156".
                nav.push_back(element("div",
                    { { "class", "menu-grow" }, { "aria-hidden", "true" },
                        { "style", "--t:" + styleNumber(t * t * (3 - 2 * t)) } }));
                return nav;
            }
            nav.push_back(panel());
            return nav;
        }

    private:
        // Finds only controls right inside the menu; those of a panel nested in it need findIn()
        // with that panel as the owner.
        const LiveControl* inMenu(RoleKind kind) const { return m_controls.findIn(m_menu, kind); }

        Json panel() const
        {
            Json actions = actionRow();
            std::string title;
            std::string message;
            // Stays null except for the Items panel, which is how the end of the method knows
            // whether to add the list and the version.
            Json items;
            switch (m_scene.panel) {
            case MenuPanel::Items:
                title = "Menu";
                message = m_context ? "Pindah ke paket lain atau keluar dari aplikasi."
                                    : "Pilih paket untuk langsung mulai dari soal pertama.";
                items = packageItems();
                appendIf(actions, button(inMenu(RoleKind::MenuExit), "Keluar", "quiet"));
                appendIf(actions, button(inMenu(RoleKind::MenuClose), "Tutup", ""));
                break;
            case MenuPanel::ExitPanel:
                title = "Keluar dari aplikasi?";
                // Goes by the screen's package, while the other messages that vary go by the
                // package of the menu itself.
                message = m_screenPackage ? "Jawaban dan skor paket ini tidak disimpan."
                                          : "Sampai jumpa di latihan berikutnya.";
                // The two answers sit one level deeper, in the exit panel's own sequence.
                // Searching by owner also keeps them apart from the controls with the same roles
                // that the exit dialog looks up on the main sequence.
                if (const LiveControl* exitPanel = inMenu(RoleKind::MenuExitPanel)) {
                    appendIf(actions,
                        button(m_controls.findIn(*exitPanel, RoleKind::ExitStay), "Tidak", "",
                            Focus::Take));
                    appendIf(actions,
                        button(m_controls.findIn(*exitPanel, RoleKind::ExitLeave), "Ya, keluar",
                            "quiet"));
                }
                break;
            case MenuPanel::Confirm:
                // The target is optional and must be tested before it is read.
                if (m_scene.target)
                    title = "Pindah ke " + nameOf(*m_scene.target) + "?";
                message = "Jawaban paket yang sedang kamu kerjakan akan dibuang dan waktunya "
                          "dihentikan.";
                appendIf(actions,
                    button(inMenu(RoleKind::MenuConfirmNo), "Tidak, lanjutkan", "", Focus::Take));
                appendIf(actions, button(inMenu(RoleKind::MenuConfirmYes), "Ya, pindah", "quiet"));
                break;
            case MenuPanel::StartPanel:
                if (m_scene.target) {
                    const model::PackageFacts facts = app::Face::facts(*m_scene.target);
                    title = wording::packageName(facts);
                    message = wording::packageContents(facts) + ", waktu 2 jam.";
                    if (m_context)
                        message += " Waktu paket yang tadi kamu kerjakan sudah dihentikan.";
                    // Searched by role and package over the whole list, so the panel found is the
                    // one about the target, wherever it is nested. Its start button is then looked
                    // up inside it.
                    if (const LiveControl* startPanel
                        = m_controls.find(RoleKind::StartPanel, *m_scene.target)) {
                        appendIf(actions,
                            button(m_controls.findIn(*startPanel, RoleKind::StartPanelStart),
                                "Mulai paket ini", "accent", Focus::Take));
                    }
                }
                break;
            case MenuPanel::None:
                break;
            }
            Json card = promptCard("menu-panel", title, message, std::move(actions));
            card[1]["role"] = "dialog";
            if (!items.is_null()) {
                // promptCard() puts the button row last, so inserting before the last child places
                // the packages between the message and the buttons. The version line is then
                // appended below the row.
                card.insert(card.end() - 1, std::move(items));
                card.push_back(
                    textElement("p", "muted version", "Versi " + std::string(app::kVersion)));
            }
            return card;
        }

        Json packageItems() const
        {
            Json items = element("div", { { "class", "menu-items" } });
            for (const model::PackageId package : model::kPackageIds) {
                const std::string name = nameOf(package);
                // With no package in the menu's role this is false for every entry, and no note is
                // drawn.
                const bool current = package == m_context;
                Json face = element("span", { { "class", "menu-face" } });
                face.push_back(textElement("b", "", name));
                if (current)
                    face.push_back(textElement("span", "menu-note", "sedang dikerjakan"));
                // The label replaces the face's text for a screen reader, so it has to repeat the
                // note, as in "UN Paket 01, sedang dikerjakan". A package whose control is missing
                // or hidden drops out of the list.
                appendIf(items,
                    button(m_controls.find(RoleKind::MenuPackage, package),
                        current ? name + ", sedang dikerjakan" : name, std::move(face),
                        "menu-item"));
            }
            return items;
        }

        const LiveControls& m_controls;
        const LiveControl& m_menu;
        std::optional<model::PackageId> m_context; // the package of the menu's variant
        std::optional<model::PackageId> m_screenPackage;
        model::MenuScene m_scene;
    };

} // namespace

Json cornerMenu(const ViewContext& context)
{
    const LiveControl* menu = context.controls.findOnMain(RoleKind::CornerMenu);
    return menu ? MenuDrawing(context, *menu).draw() : nullptr;
}

} // namespace web::widgets
