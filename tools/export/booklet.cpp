// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tools/export/booklet.h"

#include "tools/export/pdf_catalog.h"
#include "tools/export/picture.h"
#include "tools/export/text.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace exporter {

namespace {

    using namespace Qt::StringLiterals;

    // Positions and sizes in the code below are in units of the PDF writer, 1/600 inch, counted
    // from the top left corner of the paper. The constants named in millimetres or points have to
    // go through mm() or pt() before they meet such a value.
    constexpr int kDpi = 600;
    constexpr double kPageWidthMm = 210;
    constexpr double kPageHeightMm = 297;
    constexpr double kSideMarginMm = 20;
    constexpr double kTopMarginMm = 18;
    constexpr double kBottomMarginMm = 22;
    constexpr double kBodyPt = 10.5;

    // An inch is 25.4 mm, so mm(25.4) is 600 units and mm(210), the page width, is about 4961.
    constexpr double mm(double millimetres)
    {
        return millimetres * kDpi / 25.4;
    }
    // A point is 1/72 inch, so pt(72) is 600 units and pt(3) is 25.
    constexpr double pt(double points)
    {
        return points * kDpi / 72.0;
    }
    // Lengths in the documents' HTML and CSS are in pixels of 1/96 inch, whatever the device.
    int cssPx(double points)
    {
        // Rounds to whole pixels, so small values shift a little: 3 pt gives 4 px exactly, 2 pt
        // gives 2.67 and becomes 3, and 1 pt gives 1.33 and becomes 1.
        return qRound(points * 96.0 / 72.0);
    }

    QString qs(std::string_view text)
    {
        // The size is passed along because a string_view need not end in a null character.
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    }

    // A ruled table: every cell gets the table's own border, so that inner and outer lines are
    // one weight, and room between its text and its lines.
    QString ruledTable(double paddingPt)
    {
        // The tag is left open, without its ">", because printable() replaces just the "<table" at
        // its front. The attributes the table already had, and its ">", then follow these.
        return u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"%1\" "
               "style=\"border-collapse: collapse; border-color: #000000;\""_s.arg(
                   cssPx(paddingPt));
    }
    QString ruledCells()
    {
        // The \1 is filled in by the replacement in printable() with the name it matched, td or
        // th, so one string serves both kinds of cell. The tag stays open here too, for the cell's
        // own attributes. Both paddings take the same %1, which is 5 px for 4 pt.
        return u"<\\1 style=\"border-width: 1px; border-style: solid; border-color: #000000; "
               "padding-left: %1px; padding-right: %1px;\""_s.arg(cssPx(4));
    }

    // The bank's tables drawn with ruled cells, as on a printed paper.
    QString printable(std::string_view html)
    {
        QString text = qs(html);
        text.replace(
            QRegularExpression(u"<table(?=[\\s>])"_s, QRegularExpression::CaseInsensitiveOption),
            ruledTable(2));
        // The lookahead wants a space or ">" right after the name, so "<th>" and "<td
        // colspan=...>" match but "<thead>" does not. It consumes nothing, which leaves that
        // character in place to go on with the tag.
        text.replace(
            QRegularExpression(u"<(td|th)(?=[\\s>])"_s, QRegularExpression::CaseInsensitiveOption),
            ruledCells());
        return text;
    }

    // Whether an HTML piece's text ends in a colon, whatever closing tags follow it.
    bool endsInColon(std::string_view html)
    {
        QString text = qs(html).trimmed();
        static const QRegularExpression kClosingTags(
            u"(\\s*</[a-z]+>)+$"_s, QRegularExpression::CaseInsensitiveOption);
        // With "<p>Perhatikan tabel berikut: </p>" the pattern takes the space and "</p>"
        // together, and the text left ends in the colon. Several closing tags in a row, as in
        // "</b></p>", go in one match.
        text.remove(kClosingTags);
        return text.endsWith(u':');
    }

    // One piece of a row: a text, a picture or a rule, at an offset from the row's top left.
    struct Part {
        // The kind of a part is told by its pointers: draw() takes it for a text if `text` is set,
        // else for a picture if `picture` is set, else for a rule. `size` stays empty for a text,
        // whose height measure() has put into the row. The unique_ptr makes Part, and with it Row
        // and Block, movable but not copyable.
        QPointF at;
        std::unique_ptr<QTextDocument> text;
        std::shared_ptr<const Picture> picture;
        QSizeF size;
        double ruleWidth = 0; // a horizontal rule of this width, `size.width()` long
    };

    // A run of parts side by side that stays on one page; a heading stays with what follows.
    struct Row {
        std::vector<Part> parts;
        // The row's height leaves out `gapAfter`, so a row may end exactly at the bottom margin
        // with its gap hanging below it.
        double height = 0;
        double gapAfter = 0;
        bool keepWithNext = false;
    };

    // How far a laid-out document reaches: to its last line or table, not to the margin under
    // its last paragraph.
    double measure(const QTextDocument& document)
    {
        double height = 0;
        const auto* layout = document.documentLayout();
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            // The empty paragraph a document keeps after a closing table takes no room.
            if (block.length() <= 1)
                continue;
            // A line's y() counts from the top of its own text block, so the block's position in
            // the document is added to it.
            const double top = layout->blockBoundingRect(block).top();
            const QTextLayout* text = block.layout();
            for (int i = 0; i < text->lineCount(); ++i) {
                const QTextLine line = text->lineAt(i);
                height = std::max(height, top + line.y() + line.height());
            }
        }
        // Lines inside cells were counted above, but a table reaches further down than its last
        // line by the cell's padding and border. Tables are child frames of the root frame, and
        // the bottom of the frame takes these in.
        for (QTextFrame* frame : document.rootFrame()->childFrames())
            height = std::max(height, layout->frameBoundingRect(frame).bottom());
        return height;
    }

    // Rows that go on one page together when they fit on one; the first never stays alone at
    // the foot of a page.
    struct Block {
        std::vector<Row> rows;
        double spaceAfter = 0;
        QString what; // "soal 12", for the message when a row does not fit on a page
        QString bookmark; // its entry in the PDF's outline, if any
        int bookmarkLevel = 0;

        double height() const
        {
            // Counts the gap after the last row too, but not `spaceAfter`, which finish() adds
            // once the block is placed.
            double total = 0;
            for (const Row& row : rows)
                total += row.height + row.gapAfter;
            return total;
        }
    };

    // The language of every text the export writes, for screen readers and hyphenation.
    constexpr std::string_view kLanguage = "id";

    // An A4 document: its blocks are paged, then every page is drawn with its footer.
    class Sheet {
    public:
        // The page margins are zero because finish() and drawFooter() place things from the
        // paper's edge and keep the margins themselves. The resolution must be kDpi, the one mm()
        // and pt() count in, and it is set before document() uses the writer to lay out text.
        Sheet(const QString& title, QString footer)
            : m_buffer(&m_bytes)
            , m_writer(&m_buffer)
            , m_footer(std::move(footer))
        {
            m_buffer.open(QIODevice::WriteOnly);
            m_writer.setPageSize(QPageSize(QPageSize::A4));
            m_writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
            m_writer.setResolution(kDpi);
            m_writer.setTitle(title);
            m_writer.setCreator(u"Latihan Geografi"_s);
            m_font.setFamilies({ u"DejaVu Serif"_s, u"Noto Serif"_s, u"Liberation Serif"_s });
            m_font.setPointSizeF(kBodyPt);
            // No ligatures: "fi" must come out of the PDF as two letters a search can find.
            m_font.setStyleStrategy(QFont::PreferNoShaping);
        }

        double width() const { return mm(kPageWidthMm - 2 * kSideMarginMm); }

        std::unique_ptr<QTextDocument> document(const QString& html, double width)
        {
            auto document = std::make_unique<QTextDocument>();
            // Laying out against the writer gives the text the same font metrics it is drawn with.
            // With the screen's metrics, the lines and the heights measure() reads would not be in
            // units of the page.
            document->documentLayout()->setPaintDevice(&m_writer);
            document->setDefaultFont(m_font);
            document->setDocumentMargin(0);
            // A word too wide for its table cell by a rounding stays whole, not split anywhere.
            QTextOption option = document->defaultTextOption();
            option.setWrapMode(QTextOption::WordWrap);
            document->setDefaultTextOption(option);
            // The style sheet has to be set before setHtml(), since Qt applies it while it reads
            // the HTML and not to content already there. The 3 pt and 1 pt margins become 4 px and
            // 1 px.
            document->setDefaultStyleSheet(u"p { margin-top: 0px; margin-bottom: %1px; } "
                                           "ul, ol { margin-top: 0px; margin-bottom: %1px; } "
                                           "li { margin-bottom: %2px; }"_s.arg(cssPx(3))
                                               .arg(cssPx(1)));
            document->setHtml(html);
            // The width decides where lines break, so it must be set before measure() reads the
            // height.
            document->setTextWidth(width);
            return document;
        }

        // A row of one text at `indent`, with `label` in front of it at `labelIndent`.
        Row textRow(const QString& html, double indent = 0, const QString& label = {},
            double labelIndent = 0)
        {
            Row row;
            auto text = document(html, width() - indent);
            row.height = measure(*text);
            row.parts.push_back({ QPointF(indent, 0), std::move(text), {}, {} });
            if (!label.isEmpty()) {
                // The label gets the room between the two indents as its width, so a caller that
                // passes a label needs `indent` greater than `labelIndent`. For a question's
                // number that is 8 mm - 0, and for an option's letter 14.5 mm - 8 mm = 6.5 mm. A
                // label that wraps can make the row taller than its text.
                auto mark = document(label, indent - labelIndent);
                row.height = std::max(row.height, measure(*mark));
                row.parts.push_back({ QPointF(labelIndent, 0), std::move(mark), {}, {} });
            }
            return row;
        }

        // A bank text as rows, one per paragraph, list or table, so that a long text breaks
        // across pages between them; `label` goes in front of the first. A paragraph that
        // introduces a table or list, or ends in a colon, stays with what follows it.
        void addText(Block& block, std::string_view html, double indent, const QString& label = {},
            double labelIndent = 0)
        {
            // A text that topLevelBlocks() cuts into no pieces adds no rows, and its label is then
            // not drawn either.
            const auto pieces = topLevelBlocks(html);
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                Row row = textRow(
                    printable(pieces[i]), indent, i == 0 ? label : QString(), labelIndent);
                row.gapAfter = pt(3);
                const QString next = i + 1 < pieces.size() ? qs(pieces[i + 1]) : QString();
                // For the last piece `next` is empty, so just the colon counts. A question ending
                // in "adalah:" is thereby kept with whatever row the caller adds after it, such as
                // a picture or the first option.
                row.keepWithNext = next.startsWith(u"<table"_s, Qt::CaseInsensitive)
                    || next.startsWith(u"<ul"_s, Qt::CaseInsensitive)
                    || next.startsWith(u"<ol"_s, Qt::CaseInsensitive) || endsInColon(pieces[i]);
                block.rows.push_back(std::move(row));
            }
        }

        Row pictureRow(std::string_view svg, double indent, const QString& what)
        {
            std::shared_ptr<const Picture> picture;
            try {
                // The error is thrown again with the item's name in front, since the SVG text
                // alone would not tell which question it belongs to.
                picture = std::make_shared<const Picture>(svg);
            } catch (const std::runtime_error& error) {
                throw std::runtime_error(
                    "the picture of " + what.toStdString() + ": " + error.what());
            }
            const QSizeF box = picture->size();
            // The picture is fitted into 125 mm by 95 mm with its proportions kept, width first. A
            // box of 500 by 250 becomes 125 mm by 62.5 mm. A square one would be 125 mm high, so
            // its height is cut to 95 mm and the width worked out again, also 95 mm.
            double w = std::min(width() - indent, mm(125));
            double h = w * box.height() / box.width();
            if (h > mm(95)) {
                h = mm(95);
                w = h * box.width() / box.height();
            }
            Row row;
            row.height = h;
            row.gapAfter = mm(2.5);
            row.parts.push_back({ QPointF(indent, 0), nullptr, std::move(picture), QSizeF(w, h) });
            return row;
        }

        // The two arguments differ in unit: `thickness` is in points and converted here, while
        // `gapAfter` is already in device units, as from mm() or pt().
        Row ruleRow(double thickness, double gapAfter)
        {
            Row row;
            row.height = pt(thickness);
            row.gapAfter = gapAfter;
            Part rule { QPointF(0, 0), nullptr, nullptr, QSizeF(width(), 0) };
            rule.ruleWidth = pt(thickness);
            row.parts.push_back(std::move(rule));
            return row;
        }

        // Blocks are kept in the order they are added, and finish() places them in that order. A
        // block cannot be copied, so a caller has to move it in.
        void add(Block block) { m_blocks.push_back(std::move(block)); }

        // Pages the blocks and draws every page; returns the PDF and its page count.
        std::pair<QByteArray, int> finish()
        {
            // Pages count from 0 and `y` from the top of the paper. The row pointers lead into
            // m_blocks, which must stay unchanged until the last page is drawn.
            struct Placed {
                const Row* row;
                int page;
                double y;
            };
            // Rows may stand between 18 mm and 297 - 22 = 275 mm from the top, which leaves 257 mm
            // on a page.
            const double top = mm(kTopMarginMm);
            const double bottom = mm(kPageHeightMm - kBottomMarginMm);
            // `rows` and `keeps` run in step over the rows of all blocks in one flat list. A row
            // with keepWithNext at the end of its block, such as a section's heading, can so be
            // measured together with the first rows of the block after it.
            std::vector<const Row*> rows;
            std::vector<bool> keeps; // whether a row stays on the page of the one after it
            for (const Block& block : m_blocks) {
                for (const Row& row : block.rows) {
                    keeps.push_back(
                        row.keepWithNext || (&row == &block.rows.front() && block.rows.size() > 1));
                    rows.push_back(&row);
                }
            }
            // The height a row needs below it on its page: itself and the rows it keeps with,
            // unless together they would not fit on any page.
            const auto needed = [&](std::size_t index) {
                double height = rows[index]->height;
                // The chain goes on for as long as rows are kept with their next and ends at the
                // first that is not, or at the last row of the document. A kept row of 10 mm with
                // a 3 mm gap before one of 20 mm needs 33 mm: at 250 mm down the page that reaches
                // 283 mm, past the 275 mm limit, and a new page begins.
                for (std::size_t i = index; keeps[i] && i + 1 < rows.size(); ++i)
                    height += rows[i]->gapAfter + rows[i + 1]->height;
                return height <= bottom - top ? height : rows[index]->height;
            };
            std::vector<Placed> placed;
            std::vector<Bookmark> bookmarks;
            int page = 0;
            double y = top;
            // Position of the current row in `rows` and `keeps`. It must go up once for each row
            // placed, or needed() would measure a different row.
            std::size_t index = 0;
            for (const Block& block : m_blocks) {
                // A block that fits on a page but not on what is left of this one moves to the
                // next as a whole. One taller than a page starts where it is and breaks between
                // its rows. The test for y > top keeps a page from being left empty.
                if (y > top && y + block.height() > bottom && block.height() <= bottom - top)
                    ++page, y = top;
                for (const Row& row : block.rows) {
                    // A row cannot be split, so one taller than the 257 mm between the margins
                    // could not be placed on any page.
                    if (row.height > bottom - top)
                        throw std::runtime_error(
                            block.what.toStdString() + " has a paragraph taller than a page");
                    if (y > top && y + needed(index) > bottom)
                        ++page, y = top;
                    // The outline entry is made after both page breaks above, so that it points to
                    // where the block's first row really lands. PDF counts heights in points from
                    // the foot of the page: a row at the top margin, 18 mm down, is 279 mm up,
                    // which is about 790.9 points.
                    if (&row == &block.rows.front() && !block.bookmark.isEmpty()) {
                        bookmarks.push_back({ block.bookmark.toStdU16String(), block.bookmarkLevel,
                            page, (mm(kPageHeightMm) - y) * 72.0 / kDpi });
                    }
                    placed.push_back({ &row, page, y });
                    y += row.height + row.gapAfter;
                    ++index;
                }
                y += block.spaceAfter;
            }
            const int pages = page + 1;

            QPainter painter;
            // Beginning to paint opens the first page by itself, which is why newPage() is called
            // from the second page on.
            if (!painter.begin(&m_writer))
                throw std::runtime_error("the PDF writer cannot start");
            std::size_t next = 0;
            for (int p = 0; p < pages; ++p) {
                if (p > 0)
                    m_writer.newPage();
                // Rows were placed with page numbers that do not go down, so `next` can run
                // through the list once across all pages.
                for (; next < placed.size() && placed[next].page == p; ++next)
                    draw(painter, *placed[next].row, QPointF(mm(kSideMarginMm), placed[next].y));
                drawFooter(painter, p + 1, pages);
            }
            // Ending the painter writes the rest of the PDF into the buffer, so m_bytes is
            // complete only after this. The language and outline are then worked into the finished
            // bytes. The buffer is closed from here on, so finish() can be called once for a
            // sheet.
            painter.end();
            m_buffer.close();
            const std::string pdf
                = withLanguageAndOutline(m_bytes.toStdString(), kLanguage, bookmarks);
            return { QByteArray::fromStdString(pdf), pages };
        }

    private:
        static void draw(QPainter& painter, const Row& row, QPointF origin)
        {
            for (const Part& part : row.parts) {
                // Parts are drawn between save() and restore() so that the shift, clip or pen of
                // one does not carry over to the next.
                const QPointF at = origin + part.at;
                if (part.text) {
                    painter.save();
                    // A document draws itself from its own origin, so the painter is moved there
                    // instead of passing a position.
                    painter.translate(at);
                    part.text->drawContents(&painter);
                    painter.restore();
                } else if (part.picture) {
                    // A drawing may reach past its view box, as a coastline past the map's edge.
                    painter.save();
                    painter.setClipRect(QRectF(at, part.size));
                    part.picture->render(painter, QRectF(at, part.size));
                    painter.restore();
                } else {
                    painter.save();
                    painter.setPen(QPen(Qt::black, part.ruleWidth));
                    // A pen spreads to both sides of its line. Half the width is added so that the
                    // rule fills its row's height from the top down and does not reach into the
                    // row above.
                    const double y = at.y() + part.ruleWidth / 2;
                    painter.drawLine(QPointF(at.x(), y), QPointF(at.x() + part.size.width(), y));
                    painter.restore();
                }
            }
        }

        void drawFooter(QPainter& painter, int page, int pages)
        {
            const double left = mm(kSideMarginMm);
            // The footer's line lies 281 mm down, 6 mm below the lowest point a row can reach.
            const double y = mm(kPageHeightMm - kBottomMarginMm + 6);
            painter.save();
            painter.setPen(QPen(Qt::black, pt(0.5)));
            painter.drawLine(QPointF(left, y), QPointF(left + width(), y));
            QFont font = m_font;
            font.setPointSizeF(8.5);
            painter.setFont(font);
            const QRectF band(left, y + pt(3), width(), pt(12));
            // Both texts share one band, the title at its left edge and the page number at its
            // right, so together they must be shorter than the 170 mm of the line.
            painter.drawText(band, Qt::AlignLeft | Qt::AlignTop, m_footer);
            painter.drawText(
                band, Qt::AlignRight | Qt::AlignTop, u"Halaman %1 dari %2"_s.arg(page).arg(pages));
            painter.restore();
        }

        // The order of these three matters: the buffer writes into m_bytes and the writer into the
        // buffer. Members are built in the order declared and destroyed in reverse, so what each
        // one points to outlives it.
        QByteArray m_bytes;
        QBuffer m_buffer;
        QPdfWriter m_writer;
        QString m_footer;
        QFont m_font;
        std::vector<Block> m_blocks;
    };

    // Already in device units. Numbers stand in the first 8 mm, texts and option letters begin
    // there, and option texts begin 6.5 mm further in, at 14.5 mm.
    constexpr double kNumberColumn = mm(8);
    constexpr double kOptionColumn = mm(6.5);

    void addHeading(
        Sheet& sheet, const QString& heading, const QString& subheading, const Paper& paper)
    {
        Block block;
        Row title = sheet.textRow(u"<p align=\"center\" style=\"font-size: 14pt;\"><b>%1</b></p>"
                                  "<p align=\"center\" style=\"font-size: 12pt;\"><b>%2</b></p>"
                                  "<p align=\"center\">%3</p>"_s.arg(
                                      heading, qs(paper.examName()).toUpper(), subheading));
        title.gapAfter = mm(3);
        block.rows.push_back(std::move(title));
        // A thick and a thin rule 1.2 pt apart make the double line under the heading.
        block.rows.push_back(sheet.ruleRow(1.6, pt(1.2)));
        block.rows.push_back(sheet.ruleRow(0.5, mm(3)));
        sheet.add(std::move(block));
    }

    QString itemCounts(const Paper& paper)
    {
        // For a paper of 40 questions and 5 essays this gives "40 soal pilihan ganda dan 5 soal
        // uraian"; without essays the second half is left out. The cover shows it in the table of
        // fields and again in the instructions.
        QString counts = u"%1 soal pilihan ganda"_s.arg(paper.items->questions.size());
        if (!paper.items->essays.empty())
            counts += u" dan %1 soal uraian"_s.arg(paper.items->essays.size());
        return counts;
    }

    void addCover(Sheet& sheet, const Paper& paper)
    {
        const QString title = qs(paper.title());
        addHeading(
            sheet, u"NASKAH SOAL LATIHAN"_s, u"GEOGRAFI SMA/MA · %1"_s.arg(title.toUpper()), paper);

        const QString dots = QString(u'.').repeated(38);
        // The first arg() fills %1, the cell padding. The second takes the lowest places left, %2
        // to %4, in one pass: the dots for the three lines to write on, the paper's title and the
        // item counts.
        const QString fields = u"<table width=\"100%\" cellspacing=\"0\" cellpadding=\"%1\">"
                               "<tr><td width=\"20%\">Mata Pelajaran</td><td width=\"30%\">: "
                               "Geografi</td><td width=\"17%\">Nama</td><td>: %2</td></tr>"
                               "<tr><td>Paket</td><td>: %3</td><td>No. Peserta</td>"
                               "<td>: %2</td></tr>"
                               "<tr><td>Waktu</td><td>: 120 menit</td><td>Kelas</td>"
                               "<td>: %2</td></tr>"
                               "<tr><td>Jumlah Soal</td><td colspan=\"3\">: %4</td></tr>"
                               "</table>"_s.arg(cssPx(1.5))
                                   .arg(dots, title, itemCounts(paper));
        Block identity;
        Row fieldsRow = sheet.textRow(fields);
        fieldsRow.gapAfter = mm(3);
        identity.rows.push_back(std::move(fieldsRow));
        identity.rows.push_back(sheet.ruleRow(0.5, mm(3)));
        sheet.add(std::move(identity));

        QString rules = u"<p><b>PETUNJUK UMUM</b></p><ol>"
                        "<li>Tulislah nama, nomor peserta, dan kelas Anda pada tempat yang "
                        "tersedia.</li>"
                        "<li>Naskah ini terdiri atas %1. Periksalah kelengkapan dan kejelasan "
                        "setiap halaman sebelum mulai mengerjakan.</li>"
                        "<li>Waktu mengerjakan 120 menit.</li>"
                        "<li>Untuk soal pilihan ganda, pilihlah satu jawaban yang paling tepat "
                        "dengan memberi tanda silang (X) pada huruf A, B, C, D, atau E di lembar "
                        "jawaban.</li>"_s.arg(itemCounts(paper));
        // Added after arg() has filled in the counts above, so the numbered list grows by this
        // point only when there are essays to answer.
        if (!paper.items->essays.empty())
            rules += u"<li>Untuk soal uraian, tulislah jawaban Anda dengan jelas dan "
                     "lengkap di lembar jawaban.</li>"_s;
        rules += u"<li>Tidak diizinkan menggunakan kalkulator, telepon genggam, atau alat bantu "
                 "lainnya.</li>"
                 "<li>Periksalah kembali pekerjaan Anda sebelum diserahkan kepada pengawas.</li>"
                 "</ol>"_s;
        Block instructions;
        Row rulesRow = sheet.textRow(rules);
        rulesRow.gapAfter = mm(3);
        instructions.rows.push_back(std::move(rulesRow));
        instructions.rows.push_back(sheet.ruleRow(0.5, mm(4)));
        sheet.add(std::move(instructions));
    }

    // A part of the document, with its entry in the outline.
    void addSection(
        Sheet& sheet, const QString& heading, const QString& instruction, const QString& bookmark)
    {
        Block block;
        // The level stays 0, so the entries of level 1 that itemBlock() makes for the items after
        // it come under this section.
        block.bookmark = bookmark;
        Row row = sheet.textRow(u"<p><b>%1</b></p><p><i>%2</i></p>"_s.arg(heading, instruction));
        row.gapAfter = mm(3);
        row.keepWithNext = true;
        block.rows.push_back(std::move(row));
        sheet.add(std::move(block));
    }

    QString number(int n)
    {
        return u"%1."_s.arg(n);
    }

    QString letter(std::size_t option)
    {
        // Options count from 0, so 0 is A and 4 is E.
        return QChar(u'A' + static_cast<char16_t>(option));
    }

    // A block for one item, under its part in the outline.
    Block itemBlock(int itemNumber, const QString& what, double spaceAfter)
    {
        Block block;
        block.spaceAfter = spaceAfter;
        // `what` names the item in error messages, as in "pembahasan 12", while the outline says
        // "Soal 12" in the question paper and the answer key alike.
        block.what = u"%1 %2"_s.arg(what).arg(itemNumber);
        block.bookmark = u"Soal %1"_s.arg(itemNumber);
        block.bookmarkLevel = 1;
        return block;
    }

    void addQuestion(Sheet& sheet, const Paper& paper, const content::Question& question)
    {
        Block block = itemBlock(question.number, u"soal"_s, mm(4));
        // With a picture, the first paragraph comes above it and the rest below. Without one the
        // whole text is the lead and the rest is empty.
        const auto svg = paper.picture(question);
        const SplitText split
            = svg ? splitAfterFirstParagraph(question.text) : SplitText { question.text, {} };
        sheet.addText(block, split.lead, kNumberColumn, number(question.number));
        if (svg)
            block.rows.push_back(sheet.pictureRow(*svg, kNumberColumn, block.what));
        sheet.addText(block, split.rest, kNumberColumn);
        // Sets the space before the options, in place of the gap the last text or picture row came
        // with. The text or the picture must have given at least one row, since back() needs one.
        block.rows.back().gapAfter = mm(1.5);
        for (std::size_t option = 0; option < question.options.size(); ++option) {
            // An option is one row whatever its text holds, so a page break can fall between
            // options but not inside one.
            Row row = sheet.textRow(printable(question.options[option]),
                kNumberColumn + kOptionColumn, letter(option) + u'.', kNumberColumn);
            row.gapAfter = mm(0.8);
            block.rows.push_back(std::move(row));
        }
        sheet.add(std::move(block));
    }

    void addEssay(Sheet& sheet, const content::Essay& essay)
    {
        Block block = itemBlock(essay.number, u"soal"_s, mm(5));
        sheet.addText(block, essay.question, kNumberColumn, number(essay.number));
        sheet.add(std::move(block));
    }

    QString footerOf(const Paper& paper, const QString& what)
    {
        return u"Latihan Geografi · %1 · %2"_s.arg(qs(paper.title()), what);
    }

    std::pair<QByteArray, int> writeQuestions(const Paper& paper)
    {
        Sheet sheet(
            u"Naskah Soal Geografi %1"_s.arg(qs(paper.title())), footerOf(paper, u"Naskah Soal"_s));
        addCover(sheet, paper);
        addSection(sheet, u"I. PILIHAN GANDA"_s,
            u"Pilihlah satu jawaban yang paling tepat di antara A, B, C, D, dan E!"_s,
            u"I. Pilihan ganda"_s);
        for (const content::Question& question : paper.items->questions)
            addQuestion(sheet, paper, question);
        if (!paper.items->essays.empty()) {
            addSection(sheet, u"II. URAIAN"_s,
                u"Jawablah pertanyaan-pertanyaan berikut dengan jelas dan lengkap!"_s,
                u"II. Uraian"_s);
            for (const content::Essay& essay : paper.items->essays)
                addEssay(sheet, essay);
        }
        Block end;
        // A block of its own, so when the last page is full this line goes onto a new one.
        end.rows.push_back(sheet.textRow(u"<p align=\"center\"><b>SELAMAT MENGERJAKAN</b></p>"_s));
        sheet.add(std::move(end));
        return sheet.finish();
    }

    std::pair<QByteArray, int> writeAnswerKey(const Paper& paper)
    {
        const QString title = qs(paper.title());
        Sheet sheet(u"Kunci Jawaban Geografi %1"_s.arg(title), footerOf(paper, u"Kunci Jawaban"_s));
        addHeading(sheet, u"KUNCI JAWABAN DAN PEMBAHASAN"_s,
            u"GEOGRAFI SMA/MA · %1"_s.arg(title.toUpper()), paper);

        const auto& questions = paper.items->questions;
        constexpr std::size_t kColumns = 10;
        QString grid = u"<table width=\"100%\">"_s;
        for (std::size_t first = 0; first < questions.size(); first += kColumns) {
            grid += u"<tr>"_s;
            // Runs to the full ten columns even past the last question, and fills up with empty
            // cells. With 45 questions the fifth row has five keys and five blank cells.
            for (std::size_t i = first; i < first + kColumns; ++i) {
                grid += i < questions.size()
                    ? u"<td align=\"center\" width=\"10%\">%1. <b>%2</b></td>"_s
                          .arg(questions[i].number)
                          .arg(QChar(u'A' + static_cast<char16_t>(questions[i].key)))
                    : u"<td></td>"_s;
            }
            grid += u"</tr>"_s;
        }
        grid += u"</table>"_s;
        Block keys;
        keys.spaceAfter = mm(5);
        keys.bookmark = u"A. Kunci pilihan ganda"_s;
        // This needs no keepWithNext: finish() keeps the first row of a block of several rows with
        // the second, here the table.
        Row heading = sheet.textRow(u"<p><b>A. KUNCI PILIHAN GANDA</b></p>"_s);
        heading.gapAfter = mm(2);
        keys.rows.push_back(std::move(heading));
        // The table is a single row, so it is not split across pages. The std::string made here
        // lives until the call is over, long enough for the view that printable() takes.
        keys.rows.push_back(sheet.textRow(printable(grid.toStdString())));
        sheet.add(std::move(keys));

        addSection(sheet, u"B. PEMBAHASAN PILIHAN GANDA"_s, u"Kunci setiap soal dan alasannya."_s,
            u"B. Pembahasan pilihan ganda"_s);
        for (const content::Question& question : questions) {
            Block block = itemBlock(question.number, u"pembahasan"_s, mm(3.5));
            // The key is the index of the right option, counted from 0, and is used below without
            // a check, so it must be less than the number of options.
            const auto key = static_cast<std::size_t>(question.key);
            // The three values go in with a single arg() call, which fills the places in one pass.
            // With chained calls, a "%2" or "%3" inside an option's text would be taken for a
            // place to fill.
            Row keyRow = sheet.textRow(u"<p><b>Kunci: %1.</b> %2 <i>(materi: %3)</i></p>"_s.arg(
                                           letter(key), printable(question.options[key]),
                                           qs(content::topicInfo(question.topic).displayName)),
                kNumberColumn, number(question.number));
            keyRow.gapAfter = pt(3);
            keyRow.keepWithNext = true;
            block.rows.push_back(std::move(keyRow));
            sheet.addText(block, question.solution, kNumberColumn);
            sheet.add(std::move(block));
        }
        if (!paper.items->essays.empty()) {
            addSection(sheet, u"C. JAWABAN URAIAN"_s,
                u"Contoh jawaban dan pokok-pokok yang dinilai."_s, u"C. Jawaban uraian"_s);
            for (const content::Essay& essay : paper.items->essays) {
                Block block = itemBlock(essay.number, u"jawaban"_s, mm(4));
                sheet.addText(block, essay.question, kNumberColumn, number(essay.number));
                Row heading = sheet.textRow(u"<p><b>Jawaban:</b></p>"_s, kNumberColumn);
                heading.gapAfter = pt(3);
                // Set by hand because this row stands in the middle of its block, where the rule
                // for a block's first row does not reach.
                heading.keepWithNext = true;
                block.rows.push_back(std::move(heading));
                sheet.addText(block, essayGuide(essay), kNumberColumn);
                sheet.add(std::move(block));
            }
        }
        return sheet.finish();
    }

} // namespace

Booklet makeBooklet(const Paper& paper)
{
    // The two documents are built on separate sheets, so each counts its own pages from 1. An
    // error thrown while either is written leaves this function, and no half-made booklet is
    // returned.
    auto [questions, questionPages] = writeQuestions(paper);
    auto [answerKey, answerKeyPages] = writeAnswerKey(paper);
    return { std::move(questions), questionPages, std::move(answerKey), answerKeyPages };
}

} // namespace exporter
