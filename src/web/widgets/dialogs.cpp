// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/dialogs.h"

namespace web::widgets {

using model::RoleKind;

namespace {

    Json overlay(const std::string& title, const std::string& message, Json actions)
    {
        Json card = promptCard("dialog-card", title, message, std::move(actions));
        card[1]["role"] = "alertdialog";
        card[1]["aria-modal"] = "true";
        Json made = element("div", { { "class", "overlay" } });
        made.push_back(std::move(card));
        return made;
    }

    std::string stopMessage(const ViewContext& context, model::PackageId package)
    {
        const int left = context.face.sheet(package).unanswered;
        return (left > 0 ? "Masih ada " + std::to_string(left) + " soal yang belum dijawab."
                         : std::string("Semua soal pilihan ganda sudah dijawab."))
            + " Waktu terus berjalan selama pesan ini terbuka.";
    }

} // namespace

Json promptCard(
    std::string_view cls, const std::string& title, const std::string& message, Json actions)
{
    Json card = element("div", { { "class", cls }, { "aria-label", title } });
    card.push_back(textElement("h2", "heading", title));
    if (!message.empty())
        card.push_back(textElement("p", "", message));
    card.push_back(std::move(actions));
    return card;
}

Json actionRow()
{
    return element("div", { { "class", "actions" } });
}

Json exitOrStopDialog(const ViewContext& context)
{
    const LiveControls& controls = context.controls;
    Json actions = actionRow();
    if (const LiveControl* stop = controls.findOnMain(RoleKind::StopDialog)) {
        if (!stop->shown || !stop->role.package)
            return nullptr;
        appendIf(actions,
            button(controls.findOnMain(RoleKind::StopResume), "Kembali ke soal", "", Focus::Take));
        appendIf(actions, button(controls.findOnMain(RoleKind::StopEnd), "Akhiri tes", "quiet"));
        return overlay(
            "Akhiri tes?", stopMessage(context, *stop->role.package), std::move(actions));
    }
    const LiveControl* exit = controls.findOnMain(RoleKind::ExitDialog);
    if (!exit || !exit->shown)
        return nullptr;
    appendIf(actions, button(controls.findOnMain(RoleKind::ExitLeave), "Ya, keluar", "quiet"));
    appendIf(actions, button(controls.findOnMain(RoleKind::ExitStay), "Tidak", "", Focus::Take));
    return overlay("Keluar dari aplikasi?", "Jawaban dan skor tidak disimpan.", std::move(actions));
}

Json timeUpNotice(const ViewContext& context)
{
    const LiveControl* notice = context.controls.findOnMain(RoleKind::TimeUpNotice);
    if (!notice || !notice->shown)
        return nullptr;
    Json actions = actionRow();
    appendIf(actions,
        button(context.controls.findOnMain(RoleKind::TimeUpScore), "Lihat skor", "accent",
            Focus::Take));
    return overlay("Waktu habis!",
        "Dua jam sudah berlalu. Jawaban yang sudah kamu pilih tetap dinilai.", std::move(actions));
}

} // namespace web::widgets
