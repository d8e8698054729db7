/*
 * Tells the reader what to know before a package starts: its contents, the time limit, the scoring
 * and how answering works. The text is built once in the constructor from the package's facts and
 * isn't refreshed, so another package needs another page. The start button isn't part of it;
 * createChild puts it in the footer when its control arrives.
 */
#include "qt/pages/intro_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/wording.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace qt::pages {

using namespace Qt::StringLiterals;
using widgets::makeTextLabel;

IntroPage::IntroPage(const ViewContext& context, model::PackageId package)
    : m_context(context)
    , m_frame(*this)
{
    const model::PackageFacts facts = app::Face::facts(package);
    m_frame.title().setText(widgets::wording::examName(facts.exam));
    auto& column = m_frame.column();
    column.addWidget(makeTextLabel(widgets::wording::packageName(facts), "heading"));
    const QString points = widgets::wording::points(facts.points);
    QString rules = u"<ul>"_s;
    rules += u"<li><b>%1</b>.</li>"_s.arg(widgets::wording::packageContents(facts));
    rules += u"<li>Waktu mengerjakan <b>2 jam</b>; jam di atas layar menghitung mundur.</li>"_s;
    // The two literals join into one before arg runs, so the marker in the first is filled
    // although arg follows the second.
    rules += u"<li>Setiap jawaban pilihan ganda yang benar bernilai <b>%1 poin</b>; "
             "nilai penuh <b>100</b>. Jawaban salah tidak mengurangi nilai.</li>"_s.arg(points);
    // This item depends on the package having essays, and has to be added before the list is
    // closed below.
    if (facts.essayCount > 0)
        rules += u"<li>Soal uraian tidak dinilai: bandingkan jawabanmu dengan jawaban "
                 "model di kunci jawaban.</li>"_s;
    rules += u"</ul>"_s;
    auto* card = new QFrame;
    card->setProperty("role", u"card"_s);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(14, 12, 14, 12);
    cardLayout->addWidget(makeTextLabel(u"Yang perlu kamu ketahui"_s, "subheading"));
    cardLayout->addWidget(makeTextLabel(rules));
    column.addWidget(card);
    column.addWidget(makeTextLabel(
        u"Klik atau ketuk satu pilihan, A sampai E, untuk menjawab. Jawaban langsung tercatat "
        "di lembar jawaban dan soal berikutnya muncul; jawaban tidak bisa diubah. "
        "Tombol <b>Berhenti</b> mengakhiri tes lebih awal."_s));
    column.addStretch();
}

ControlView* IntroPage::createChild(const stage::Control& child, const std::string& path)
{
    if (app::Face::roleOf(child).kind != model::RoleKind::IntroStart)
        return nullptr;
    auto* button = widgets::makeButton<widgets::WrappingButton>(
        m_context, path, u"Mulai mengerjakan"_s, u"<b>Mulai mengerjakan</b>"_s, "accent");
    // The button goes in first, so that updateFooter works on a footer that already holds it.
    m_frame.footer().addWidget(button);
    m_frame.updateFooter();
    return button;
}

} // namespace qt::pages
