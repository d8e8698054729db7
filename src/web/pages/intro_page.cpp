// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/pages/pages.h"

#include "web/widgets/page_frame.h"
#include "web/widgets/wording.h"

namespace web::pages {

using namespace widgets;

// Explains the rules of one package before the clock starts, with figures taken from that
// package's facts, and puts the start button in the footer.
Json introPage(const ViewContext& context)
{
    // The facts can't be read without a package; the view puts an empty page in place of the null.
    if (!context.screen.package)
        return nullptr;
    const model::PackageFacts facts = app::Face::facts(*context.screen.package);
    PageFrame frame;
    frame.column.push_back(textElement("h2", "heading", wording::packageName(facts)));
    Json card = element("section", { { "class", "card" } });
    card.push_back(textElement("h3", "subheading", "Yang perlu kamu ketahui"));
    // The list is joined as markup and handed over whole to htmlElement(), so whatever is added
    // here must already be valid HTML.
    std::string rules = "<ul><li><b>" + wording::packageContents(facts) + "</b>.</li>"
        + "<li>Waktu mengerjakan <b>2 jam</b>; jam di atas layar menghitung mundur.</li>"
        + "<li>Setiap jawaban pilihan ganda yang benar bernilai <b>" + wording::points(facts.points)
        + " poin</b>; nilai penuh <b>100</b>. Jawaban salah tidak mengurangi nilai.</li>";
    // Packages without essays leave this rule out. It has to be added before the closing tag
    // below.
    if (facts.essayCount > 0)
        rules += "<li>Soal uraian tidak dinilai: bandingkan jawabanmu dengan jawaban model di "
                 "kunci jawaban.</li>";
    rules += "</ul>";
    card.push_back(htmlElement("div", "rules", rules));
    // The card is finished at this point; after the move it must not be touched again.
    frame.column.push_back(std::move(card));
    frame.column.push_back(htmlElement("p", "",
        "Sentuh satu pilihan, A sampai E, untuk menjawab. Jawaban langsung tercatat di lembar "
        "jawaban dan soal berikutnya muncul; jawaban tidak bisa diubah. Tombol <b>Berhenti</b> "
        "mengakhiri tes lebih awal."));
    appendIf(frame.footer,
        boldButton(context.controls.findOnMain(model::RoleKind::IntroStart), "Mulai mengerjakan",
            "accent"));
    return frame.page(wording::examName(facts.exam), scrollKeyOf(context.screen));
}

} // namespace web::pages
