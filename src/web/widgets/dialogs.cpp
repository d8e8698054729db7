// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/dialogs.h"

namespace web::widgets {

using model::RoleKind;

namespace {

    // Builds the dialogs that cover a screen and the card they share with the corner menu.
    // exitOrStopDialog() and timeUpNotice() look their panel up on the main sequence and return
    // null when it is missing or hidden. Otherwise they fill an actionRow() with the panel's
    // buttons and hand it to overlay(), which wraps a promptCard() and marks it as a modal alert.
    // The stop dialog goes first: where its control exists, the exit dialog is not looked at.
    Json overlay(const std::string& title, const std::string& message, Json actions)
    {
        Json card = promptCard("dialog-card", title, message, std::move(actions));
        card[1]["role"] = "alertdialog";
        card[1]["aria-modal"] = "true";
        Json made = element("div", { { "class", "overlay" } });
        made.push_back(std::move(card));
        return made;
    }

    // "Masih ada 3 soal pilihan ganda dan 5 soal uraian yang belum dikerjakan."
    std::string workLeft(int questions, int essays)
    {
        std::string parts;
        if (questions > 0)
            parts = std::to_string(questions) + " soal pilihan ganda";
        // An empty `parts` means no questions were left, so the joining " dan " is dropped: 0
        // questions and 5 essays give just "5 soal uraian". If both counts are zero it stays
        // empty, which selects the sentence for finished work.
        if (essays > 0)
            parts += (parts.empty() ? "" : " dan ") + std::to_string(essays) + " soal uraian";
        return parts.empty() ? "Semua soal sudah dikerjakan."
                             : "Masih ada " + parts + " yang belum dikerjakan.";
    }

    std::string stopMessage(const ViewContext& context, model::PackageId package)
    {
        const model::PackageFacts facts = app::Face::facts(package);
        // On an essay screen the essays before the current one count as done and the current one
        // as still open: with an itemCount() of 45, item 43 leaves 45 - 43 + 1 = 3. On other
        // screens all the essays are left.
        const int essaysLeft = context.screen.kind == model::ScreenKind::Essay
            ? facts.itemCount() - context.screen.item + 1
            : facts.essayCount;
        return workLeft(context.face.sheet(package).unanswered, essaysLeft)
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
    // The row must stay the last child, because the corner menu inserts its packages just before
    // it.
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
        // A hidden stop dialog ends the search here rather than falling through to the exit
        // dialog. The package is required because the message below reads it.
        if (!stop->shown || !stop->role.package)
            return nullptr;
        // The focus goes to the answer that keeps the attempt running, so a stray Enter doesn't
        // end it.
        appendIf(actions,
            button(controls.findOnMain(RoleKind::StopResume), "Kembali ke soal", "", Focus::Take));
        appendIf(actions, button(controls.findOnMain(RoleKind::StopEnd), "Akhiri tes", "quiet"));
        return overlay(
            "Akhiri tes?", stopMessage(context, *stop->role.package), std::move(actions));
    }
    const LiveControl* exit = controls.findOnMain(RoleKind::ExitDialog);
    if (!exit || !exit->shown)
        return nullptr;
    // Outside an attempt nothing is lost by leaving; after one, its score is.
    const model::ScreenKind kind = context.screen.kind;
    // Only the finish and score screens warn about the score; every other screen that reaches this
    // point gets the farewell.
    const std::string message
        = kind == model::ScreenKind::Finish || kind == model::ScreenKind::Score
        ? "Skor paket ini tidak disimpan."
        : "Sampai jumpa di latihan berikutnya.";
    appendIf(actions,
        button(controls.findOnMain(RoleKind::ExitStay), "Tidak, tetap di sini", "", Focus::Take));
    appendIf(actions, button(controls.findOnMain(RoleKind::ExitLeave), "Ya, keluar", "quiet"));
    return overlay("Keluar dari aplikasi?", message, std::move(actions));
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
