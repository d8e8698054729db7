/*
 * Turns the current state of the app into one JSON tree of page elements. A Builder first flattens
 * the stage's nested controls into a list of paths, roles and visibility, then picks a page layout
 * from the kind of screen and looks controls up in that list by role. Texts and counts come from
 * the catalogue, the package contents and the app's answers, while buttons, clock and total appear
 * only if their control is shown. Drawing helpers return null for something absent, and the caller
 * drops it. The answer sheet, corner menu, time-up notice and dialog are added beside the page,
 * not inside it.
 */
#include "web/view/scene.h"

#include "web/view/stage_reading.h"
#include "web/view/wording.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace web::view {

namespace {

    using Json = nlohmann::json;
    using packages::kCatalogue;

    // The cast turns a negative number into a huge index, so callers must pass a real catalogue
    // position. A value that may be negative, such as the menu context, has to be tested first.
    const packages::PackageInfo& infoOf(int package)
    {
        return kCatalogue[static_cast<std::size_t>(package)];
    }

    // Each element is an array: the tag at index 0, the attribute object at index 1, then the
    // children. The attributes are present even when empty, so code may write to element[1], and a
    // size of 2 means there are no children.
    Json el(std::string_view tag, Json attributes = Json::object())
    {
        Json element = Json::array();
        element.push_back(tag);
        element.push_back(std::move(attributes));
        return element;
    }

    // The text becomes a string child. An empty class leaves the attribute out rather than writing
    // an empty one.
    Json textEl(std::string_view tag, std::string_view cls, std::string text)
    {
        Json element = el(tag, cls.empty() ? Json::object() : Json { { "class", cls } });
        element.push_back(std::move(text));
        return element;
    }

    // Markup travels in the "html" attribute instead of a string child, which keeps it apart from
    // plain text. Use this for strings that contain tags, and textEl for the rest.
    Json richEl(std::string_view tag, std::string_view cls, std::string html)
    {
        return el(tag, { { "class", cls }, { "html", std::move(html) } });
    }

    // The format must consume exactly one double.
    std::string fixed(const char* format, double value)
    {
        char buffer[32];
        // The size limit cuts a longer result to 31 characters and still ends it with a zero, so
        // the conversion to a string stays within the buffer.
        std::snprintf(buffer, sizeof buffer, format, value);
        return buffer;
    }

    // Whether a button takes the focus when it appears: a dialog's safe answer does.
    enum class Focus { Keep, Take };

    // One control on the current screen, shown or not, with where a tap on it goes.
    struct Live {
        // Borrowed from the stage, which must keep the control alive while the drawing is built.
        const stage::Control* control;
        // The names from the outermost control down, joined with "/". The main sequence itself
        // adds no name.
        std::string path;
        ControlRole role;
        // True only if the control and every control around it are visible.
        bool shown;
    };

    // Walks the tree depth first and lists a control before the ones nested in it. Hidden controls
    // are listed too, because some callers need to know that a control exists even when it can't
    // be tapped.
    void collect(const stage::Sequence& sequence, const std::string& prefix, bool shown,
        std::vector<Live>& out)
    {
        for (const auto& control : sequence.controls()) {
            const std::string path = prefix + control->name();
            // Visibility is passed down: a visible control inside a hidden one counts as hidden,
            // so no button is drawn for it.
            const bool visible = shown && control->isVisible();
            out.push_back({ control.get(), path, roleOf(*control, sequence), visible });
            // A control "menu" holding "close" gives the paths "menu" and "menu/close".
            if (const stage::Sequence* nested = control->sequence())
                collect(*nested, path + "/", visible, out);
        }
    }

    // Holds the state for a single drawing. The screen and the list of controls are read once in
    // the constructor, so all parts of the tree describe the same moment; a later change needs a
    // new Builder.
    class Builder {
    public:
        explicit Builder(const app::App& app)
            : m_app(app)
            , m_screen(screenAt(app.stage().main().position()))
        {
            // The list is filled here and not changed afterwards, so the pointers that find()
            // hands out stay valid for the life of the Builder.
            collect(app.stage().main(), {}, true, m_live);
        }

        // The children keep a fixed order: page, answer sheet, corner menu, time-up notice,
        // dialog.
        Json build()
        {
            Json root = el("div", { { "class", "app" } });
            root.push_back(page());
            if (Json sheet = answerSheet(); !sheet.is_null())
                root.push_back(std::move(sheet));
            // The menu is looked up with find(), so a hidden menu still leaves an empty nav
            // element. The notice and the dialog below use shown() and leave nothing behind when
            // hidden.
            if (const Live* menu = find(Role::Menu))
                root.push_back(cornerMenu(*menu));
            if (const Live* notice = shown(Role::TimeUpNotice))
                root.push_back(timeUpNotice(*notice));
            if (shown(Role::Dialog))
                root.push_back(exitDialog());
            return root;
        }

    private:
        // Returns the first match in stage order, hidden or not. A negative package matches any
        // package; otherwise the package must match too.
        const Live* find(Role role, int package = -1) const
        {
            for (const Live& live : m_live) {
                if (live.role.role == role && (package < 0 || live.role.package == package))
                    return &live;
            }
            return nullptr;
        }
        // Tests only the first match that find() gives. If that one is hidden the result is null,
        // even if a later control has the same role.
        const Live* shown(Role role, int package = -1) const
        {
            const Live* live = find(role, package);
            return live && live->shown ? live : nullptr;
        }

        // A button for a shown control; null when the control is missing or hidden.
        Json button(const Live* live, const std::string& name, Json face, std::string_view cls,
            Focus focus = Focus::Keep) const
        {
            // Callers can therefore pass the result of find() directly and leave the check for
            // missing or hidden controls to this line, as long as they add the button through
            // addIf().
            if (!live || !live->shown)
                return nullptr;
            Json attributes { { "type", "button" }, { "class", "btn " + std::string(cls) },
                { "data-tap", live->path } };
            // A face that is just the name already reads correctly, so it gets no label. A
            // built-up face, or a text that differs from the name, needs the label to give the
            // button its full name.
            if (!face.is_string() || face.get<std::string>() != name)
                attributes["aria-label"] = name;
            if (focus == Focus::Take)
                attributes["data-focus"] = "1";
            Json element = el("button", std::move(attributes));
            element.push_back(std::move(face));
            return element;
        }
        // Shorthand for a button whose visible text is also its name, which means it never gets a
        // separate label.
        Json button(const Live* live, const std::string& name, std::string_view cls,
            Focus focus = Focus::Keep) const
        {
            return button(live, name, Json(name), cls, focus);
        }

        // Turns the null of a missing part into no child at all. A plain push_back would put a
        // null into the tree.
        static void addIf(Json& parent, Json child)
        {
            if (!child.is_null())
                parent.push_back(std::move(child));
        }

        // The parts of a framed page that differ between screens. A screen fills them and moves
        // the whole frame into framed(). Each starts as an element without children, so its size
        // is 2.
        struct Frame {
            Json barEnd = el("div", { { "class", "bar-end" } });
            Json column = el("div", { { "class", "column" } });
            Json footer = el("div", { { "class", "footer-row" } });
        };

        // `key` names the scroll area: a new key is a new area, scrolled to the top.
        Json framed(std::string_view title, Frame frame, std::string key = {}) const
        {
            // By default the stage position is the key, so moving to another position starts at
            // the top while a redraw at the same position keeps the scroll area.
            if (key.empty())
                key = std::to_string(m_app.stage().main().position());
            Json page = el("div", { { "class", "page framed" } });
            Json bar = el("header", { { "class", "bar" } });
            bar.push_back(textEl("h1", "bar-title", std::string(title)));
            bar.push_back(std::move(frame.barEnd));
            page.push_back(std::move(bar));
            Json body = el("main", { { "class", "body" }, { "data-key", std::move(key) } });
            body.push_back(std::move(frame.column));
            page.push_back(std::move(body));
            // Tag and attributes make up the first two entries, so a size above 2 means a child
            // was added. Screens without footer buttons, or with all of them hidden, get no
            // footer.
            if (frame.footer.size() > 2) {
                Json footer = el("footer", { { "class", "footer" } });
                footer.push_back(std::move(frame.footer));
                page.push_back(std::move(footer));
            }
            return page;
        }

        // Null when there is no clock label or it is hidden, so the callers add it through
        // addIf(). The visible text is the label's own; the seconds left only decide the warning
        // class and the spoken time.
        Json clock(int package) const
        {
            const Live* label = shown(Role::ClockLabel);
            if (!label)
                return nullptr;
            const int left = secondsLeft(m_app, package);
            // The comparison needs the exact word the label shows at the end, so a change to that
            // text must be made here as well. Either sign of the end forces warning level 3 and a
            // spoken time of zero, even if the two disagree for a moment.
            const bool over = label->control->text() == "Rampung" || left == 0;
            Json element = el("span",
                { { "class",
                      "clock warn-" + std::to_string(over ? 3 : clockWarning(m_app, package)) },
                    { "role", "timer" }, { "aria-label", wording::timeInWords(over ? 0 : left) } });
            element.push_back(label->control->text());
            return element;
        }

        // The three attempt screens share one layout, as do the two choice screens. A blank screen
        // leaves the switch and gets an empty page, so the root always has a page as its first
        // child.
        Json page() const
        {
            switch (m_screen.kind) {
            case ScreenKind::Opening:
                return opening();
            case ScreenKind::Run:
                return run();
            case ScreenKind::ExamChoice:
            case ScreenKind::PackageChoice:
                return choice();
            case ScreenKind::Intro:
                return intro();
            case ScreenKind::Question:
            case ScreenKind::Essay:
            case ScreenKind::Finish:
                return attempt();
            case ScreenKind::Score:
                return score();
            case ScreenKind::AnswerKey:
                return answerKey();
            case ScreenKind::Blank:
                break;
            }
            return el("div", { { "class", "page" } });
        }

        // The step within the animation runs the drawing: at item 8 the globe is at 0.80, the
        // title at 0.60 and the subtitle at 0.33.
        Json opening() const
        {
            const double progress = m_screen.item / 10.0;
            Json page = el("div", { { "class", "page opening" } });
            Json globe = el("div",
                { { "class", "globe" }, { "style", "--p:" + fixed("%.2f", progress) },
                    { "aria-hidden", "true" } });
            page.push_back(std::move(globe));
            // The title stays invisible up to item 5 and is full at item 10. The clamp keeps
            // earlier items from giving a negative opacity.
            const double titleFade = std::clamp((m_screen.item - 5) / 5.0, 0.0, 1.0);
            // Starts two steps after the title and ends with it at item 10.
            const double subtitleFade = std::clamp((m_screen.item - 7) / 3.0, 0.0, 1.0);
            page.push_back(el("h1",
                { { "class", "title" }, { "style", "opacity:" + fixed("%.2f", titleFade) } }));
            // back() is the heading just added, so the text becomes its child. This must come
            // before the next push_back on the page.
            page.back().push_back("Latihan Geografi");
            page.push_back(el("p",
                { { "class", "subtitle" },
                    { "style", "opacity:" + fixed("%.2f", subtitleFade) } }));
            page.back().push_back("Persiapan UN & USBN Geografi SMA/MA");
            // The start control may be missing or hidden while the animation plays; the button
            // appears once the control is shown.
            addIf(page,
                button(find(Role::TitleStart), "Mulai", textEl("b", "", "Mulai"), "accent wide"));
            return page;
        }

        // Cross-fades two texts between screens: at item 3 the old one has opacity 0.70 and the
        // new one 0.30. It is hidden from screen readers because it holds nothing but the
        // transition.
        Json run() const
        {
            static const char* const kTexts[][2] = { { "Latihan Geografi", "Pilih ujian" },
                { "Pilih ujian", "Ujian Nasional" }, { "Pilih ujian", "USBN" } };
            // The value of the run is used as the row number, so the rows must stay in the order
            // of the enum and a new run needs its own row.
            const auto& texts = kTexts[static_cast<int>(m_screen.run)];
            const double t = m_screen.item / 10.0;
            Json page = el("div", { { "class", "page run" }, { "aria-hidden", "true" } });
            page.push_back(el(
                "p", { { "class", "run-from" }, { "style", "opacity:" + fixed("%.2f", 1 - t) } }));
            page.back().push_back(texts[0]);
            page.push_back(
                el("p", { { "class", "run-to" }, { "style", "opacity:" + fixed("%.2f", t) } }));
            page.back().push_back(texts[1]);
            page.push_back(
                el("div", { { "class", "run-bar" }, { "style", "--p:" + fixed("%.2f", t) } }));
            return page;
        }

        // Two lines in one button. As the face isn't a plain string, button() adds the name passed
        // by the caller as a label.
        static Json choiceFace(const std::string& line, const std::string& below)
        {
            Json face = el("span", { { "class", "choice-face" } });
            face.push_back(textEl("span", "choice-line", line));
            face.push_back(textEl("span", "choice-below", below));
            return face;
        }

        // Draws both choice screens. Their lists follow a fixed order in the code or the
        // catalogue, not the order of the controls on the stage.
        Json choice() const
        {
            Frame frame;
            if (m_screen.kind == ScreenKind::ExamChoice) {
                frame.column.push_back(textEl("h2", "heading", "Pilih ujian"));
                frame.column.push_back(textEl("p", "muted",
                    "Ujian mana yang ingin kamu latih? Setiap paket dikerjakan dalam 2 jam, "
                    "seperti ujian sebenarnya."));
                Json list = el("div", { { "class", "choices" } });
                // The outer loop sets the order, UN before USBN, whatever order the controls have
                // in the list. Hidden ones come back as null and are dropped.
                for (const auto exam : { packages::Exam::UN, packages::Exam::USBN }) {
                    for (const Live& live : m_live) {
                        if (live.role.role != Role::ExamChoice || live.role.exam != exam)
                            continue;
                        const bool un = exam == packages::Exam::UN;
                        const std::string line = un ? "UN" : "USBN";
                        addIf(list,
                            button(&live, line + ", " + wording::examName(exam),
                                choiceFace(line, wording::examName(exam)), "choice"));
                    }
                }
                frame.column.push_back(std::move(list));
            } else {
                frame.column.push_back(textEl("h2", "heading", wording::examName(m_screen.exam)));
                frame.column.push_back(textEl("p", "muted", "Pilih paket soal."));
                Json list = el("div", { { "class", "choices" } });
                // The catalogue index is also the package number in a control's role, so
                // reordering the catalogue must go together with whatever sets those roles.
                for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
                    const auto& info = kCatalogue[i];
                    if (info.exam != m_screen.exam)
                        continue;
                    const std::string name = wording::packageName(info);
                    // The heading already names the exam, so a UN package shows only its edition,
                    // while other packages show the full name. The label keeps the full name in
                    // both cases.
                    const std::string line = info.exam == packages::Exam::UN
                        ? "Paket " + std::string(info.edition)
                        : name;
                    addIf(list,
                        button(find(Role::PackageChoice, static_cast<int>(i)), name,
                            choiceFace(line, wording::packageContents(info) + " · 2 jam"),
                            "choice"));
                }
                frame.column.push_back(std::move(list));
            }
            return framed("Latihan Geografi", std::move(frame));
        }

        Json intro() const
        {
            const auto& info = infoOf(m_screen.package);
            Frame frame;
            frame.column.push_back(textEl("h2", "heading", wording::packageName(info)));
            Json card = el("section", { { "class", "card" } });
            card.push_back(textEl("h3", "subheading", "Yang perlu kamu ketahui"));
            // Built as markup because of the list and bold parts. The number of points comes from
            // the catalogue, but the two hours and the full mark of 100 are fixed text here and
            // must be kept in step by hand.
            std::string rules = "<ul><li><b>" + wording::packageContents(info) + "</b>.</li>"
                + "<li>Waktu mengerjakan <b>2 jam</b>; jam di atas layar menghitung mundur.</li>"
                + "<li>Setiap jawaban pilihan ganda yang benar bernilai <b>"
                + wording::points(info.points)
                + " poin</b>; nilai penuh <b>100</b>. Jawaban salah tidak mengurangi nilai.</li>";
            // Packages without essays skip this rule, so the text doesn't mention a kind of
            // question the user won't meet.
            if (info.essayCount > 0)
                rules += "<li>Soal uraian tidak dinilai: bandingkan jawabanmu dengan jawaban "
                         "model di kunci jawaban.</li>";
            rules += "</ul>";
            card.push_back(richEl("div", "rules", rules));
            frame.column.push_back(std::move(card));
            frame.column.push_back(richEl("p", "",
                "Sentuh satu pilihan, A sampai E, untuk menjawab. Jawaban langsung tercatat di "
                "lembar jawaban dan soal berikutnya muncul; jawaban tidak bisa diubah. Tombol "
                "<b>Berhenti</b> mengakhiri tes lebih awal."));
            addIf(frame.footer,
                button(find(Role::IntroStart), "Mulai mengerjakan",
                    textEl("b", "", "Mulai mengerjakan"), "accent"));
            return framed(wording::examName(info.exam), std::move(frame));
        }

        // Null for a question without a picture. The caller adds it through addIf(), so no empty
        // image is drawn.
        static Json picture(const content::Question& question)
        {
            if (question.picture.empty())
                return nullptr;
            return el("img",
                { { "class", "picture" }, { "src", question.picture },
                    { "alt", "Gambar soal " + std::to_string(question.number) } });
        }

        static Json questionContent(const content::Question& question)
        {
            Json content = el("div", { { "class", "content" } });
            content.push_back(richEl("div", "rich", question.text));
            addIf(content, picture(question));
            return content;
        }

        // Takes its height from the control's settings: a heightPercent of 60 becomes
        // "height:60vh". The tabindex lets keyboard users focus the area and scroll it.
        Json pane(const Live& live, Json content) const
        {
            const stage::PaneSettings& settings = live.control->paneSettings();
            Json element = el("div",
                { { "class",
                      std::string("pane") + (settings.scrollbarAlwaysOn ? " pane-scroll" : "") },
                    { "role", "region" }, { "aria-label", "Isi soal" }, { "tabindex", "0" },
                    { "style", "height:" + std::to_string(settings.heightPercent) + "vh" } });
            element.push_back(std::move(content));
            return element;
        }

        // Draws a question, an essay or the end of the test with the same bar. Items count from 1
        // through the questions and then on through the essays.
        Json attempt() const
        {
            const int package = m_screen.package;
            const auto& info = infoOf(package);
            const auto& items = m_app.packages().items(package);
            Frame frame;
            addIf(frame.barEnd, clock(package));
            addIf(frame.barEnd, button(find(Role::StopButton), "Berhenti", "bar"));
            if (m_screen.kind == ScreenKind::Question) {
                const int number = m_screen.item;
                // Items start at 1 and the vector at 0, so item 1 reads index 0. The screen must
                // therefore never report a question with item 0.
                const auto& question = items.questions[static_cast<std::size_t>(number - 1)];
                frame.column.push_back(textEl("h2", "subheading",
                    "Soal " + std::to_string(number) + " dari "
                        + std::to_string(info.questionCount)));
                // Uses find(), so a pane that exists frames the question even when it is hidden.
                // Without a pane the content goes straight into the column, and the question can
                // be read either way.
                if (const Live* paneLive = find(Role::Pane))
                    frame.column.push_back(pane(*paneLive, questionContent(question)));
                else
                    frame.column.push_back(questionContent(question));
                Json options = el("div", { { "class", "options" } });
                // Going by option number keeps the answers in order from A to E, even if the stage
                // lists the buttons differently. The question must hold five options.
                for (int option = 0; option < 5; ++option) {
                    for (const Live& live : m_live) {
                        if (live.role.role != Role::OptionButton || live.role.option != option)
                            continue;
                        const std::string letter = wording::optionLetter(option);
                        Json face = el("span", { { "class", "option-face" } });
                        face.push_back(textEl("span", "badge", letter));
                        face.push_back(richEl("span", "option-text",
                            question.options[static_cast<std::size_t>(option)]));
                        addIf(options,
                            button(&live, "Soal " + std::to_string(number) + ", jawaban " + letter,
                                std::move(face), "option"));
                    }
                }
                frame.column.push_back(std::move(options));
            } else if (m_screen.kind == ScreenKind::Essay) {
                // Essays follow the questions in the item count. With 50 questions, item 51 gives
                // index 0 and item 52 gives index 1.
                const auto& essay
                    = items
                          .essays[static_cast<std::size_t>(m_screen.item - info.questionCount - 1)];
                frame.column.push_back(
                    textEl("h2", "subheading", "Soal uraian " + std::to_string(essay.number)));
                frame.column.push_back(richEl("div", "rich", essay.question));
                frame.column.push_back(textEl("p", "muted",
                    "Tulis jawabanmu di kertas. Soal uraian tidak dinilai di aplikasi ini; "
                    "bandingkan jawabanmu dengan jawaban model di kunci jawaban setelah tes."));
                addIf(frame.footer,
                    button(find(Role::EssayNext), "Lanjut", textEl("b", "", "Lanjut"), "accent"));
            } else {
                frame.column.push_back(textEl("h2", "heading", "Tes selesai"));
                frame.column.push_back(textEl("p", "",
                    "Kamu menjawab " + std::to_string(answeredCount(m_app, package)) + " dari "
                        + std::to_string(info.questionCount) + " soal pilihan ganda."));
                frame.column.push_back(textEl(
                    "p", "muted", "Lihat skormu, lalu pelajari kunci jawaban dan pembahasannya."));
                addIf(frame.column,
                    button(find(Role::FinishScore), "Lihat skor", textEl("b", "", "Lihat skor"),
                        "accent"));
            }
            return framed(wording::packageName(info), std::move(frame));
        }

        // Combines the total shown on the stage with the count of correct answers read from the
        // app. The retry prompt is added below the buttons only while its control is shown.
        Json score() const
        {
            const int package = m_screen.package;
            const auto& info = infoOf(package);
            Frame frame;
            Json card = el("section", { { "class", "card score-card" } });
            card.push_back(textEl("p", "muted center", "Skor kamu"));
            // The score is taken as text from the control rather than worked out again, so the
            // page can't differ from the stage. While the control is hidden, the card has no
            // number.
            if (const Live* total = shown(Role::ScoreTotal)) {
                const std::string& text = total->control->text();
                // With the role "img" the number is read out as its label, for example "Skor 80
                // dari 100", instead of as a bare number.
                Json value = el("p",
                    { { "class", "score" }, { "role", "img" },
                        { "aria-label", "Skor " + text + " dari 100" } });
                value.push_back(text);
                card.push_back(std::move(value));
            }
            card.push_back(textEl("p", "subheading center", "dari 100"));
            card.push_back(textEl("p", "center",
                "Benar " + std::to_string(correctCount(m_app, package)) + " dari "
                    + std::to_string(info.questionCount) + " soal pilihan ganda"));
            Json time = el("p", { { "class", "time-row" } });
            time.push_back(textEl("span", "muted", "Sisa waktu"));
            addIf(time, clock(package));
            card.push_back(std::move(time));
            frame.column.push_back(std::move(card));
            Json buttons = el("div", { { "class", "stack" } });
            addIf(buttons,
                button(find(Role::AnswerKeyButton), "Kunci jawaban",
                    textEl("b", "", "Kunci jawaban"), ""));
            addIf(buttons,
                button(find(Role::RetryButton), "Ulangi", textEl("b", "", "Ulangi"), "quiet"));
            frame.column.push_back(std::move(buttons));
            if (shown(Role::RetryPrompt)) {
                Json prompt = el("section",
                    { { "class", "card prompt" }, { "role", "group" },
                        { "aria-label", "Mulai lagi dari awal?" } });
                prompt.push_back(textEl("h3", "subheading", "Mulai lagi dari awal?"));
                prompt.push_back(textEl("p", "",
                    "Skor dan lembar jawaban ini akan dihapus, lalu waktu 2 jam dimulai lagi dari "
                    "soal 1."));
                // Focus moves to the restart button when the prompt appears, because it is the
                // only action inside the prompt.
                addIf(prompt, button(find(Role::RetryStart), "Mulai lagi", "accent", Focus::Take));
                frame.column.push_back(std::move(prompt));
            }
            return framed("Hasil · " + wording::packageName(info), std::move(frame));
        }

        // One page of the answer key. Pages start at 1 and run through the questions, then the
        // essays, so page must lie between 1 and the package's item count.
        Json review(int package, int page) const
        {
            const auto& info = infoOf(package);
            const auto& items = m_app.packages().items(package);
            Json content = el("div", { { "class", "content" } });
            const auto box = [](std::string_view cls, std::string heading, std::string html) {
                Json element = el("section", { { "class", "box " + std::string(cls) } });
                element.push_back(textEl("h3", "subheading", std::move(heading)));
                // An empty body leaves just the heading, which is how the box for an unanswered
                // question is drawn.
                if (!html.empty())
                    element.push_back(richEl("div", "rich", std::move(html)));
                return element;
            };
            if (page <= info.questionCount) {
                const auto& question = items.questions[static_cast<std::size_t>(page - 1)];
                content.push_back(textEl("h2", "subheading",
                    "Soal " + std::to_string(page) + " dari " + std::to_string(info.itemCount())));
                content.push_back(richEl("div", "rich", question.text));
                addIf(content, picture(question));
                // Returns a copy of the option's text, since the return type is deduced without a
                // reference. The box can take it over without touching the question.
                const auto option
                    = [&](int index) { return question.options[static_cast<std::size_t>(index)]; };
                content.push_back(box("key",
                    "Kunci jawaban: " + wording::optionLetter(question.key), option(question.key)));
                // Tests whether an answer exists, not its value, so option index 0 counts as an
                // answer like the others.
                if (const auto chosen = chosenOption(m_app, package, page)) {
                    const bool right = *chosen == question.key;
                    content.push_back(box(right ? "chosen-right" : "chosen-wrong",
                        "Jawabanmu: " + wording::optionLetter(*chosen) + " — "
                            + (right ? "benar" : "salah"),
                        option(*chosen)));
                } else {
                    content.push_back(box("chosen-none", "Kamu tidak menjawab soal ini.", {}));
                }
                content.push_back(textEl("h3", "subheading", "Pembahasan"));
                content.push_back(richEl("div", "rich", question.solution));
                return content;
            }
            // Pages past the questions map to essays from index 0: with 50 questions, page 51 is
            // the first essay.
            const auto& essay
                = items.essays[static_cast<std::size_t>(page - info.questionCount - 1)];
            content.push_back(
                textEl("h2", "subheading", "Soal uraian " + std::to_string(essay.number)));
            content.push_back(richEl("div", "rich", essay.question));
            content.push_back(textEl("h3", "subheading", "Jawaban model"));
            content.push_back(richEl("div", "rich", essay.answer));
            std::string points = "<ul>";
            for (const auto& point : essay.points)
                points += "<li>" + point + "</li>";
            points += "</ul>";
            content.push_back(box("key", "Yang perlu ada dalam jawabanmu", points));
            content.push_back(textEl("p", "muted",
                "Soal uraian tidak dinilai: skor hanya dihitung dari soal pilihan ganda."));
            return content;
        }

        // The pager and pane are looked up together with the package, so a control that belongs to
        // another package isn't picked up.
        Json answerKey() const
        {
            const int package = m_screen.package;
            const auto& info = infoOf(package);
            const int page = answerKeyPage(m_app, package);
            Frame frame;
            addIf(frame.barEnd, button(find(Role::PagerBack, package), "Kembali ke skor", "bar"));
            // Page 0 has no content to draw. Without this test review() would read the question at
            // index -1.
            if (page > 0) {
                if (const Live* paneLive = find(Role::Pane, package))
                    frame.column.push_back(pane(*paneLive, review(package, page)));
                else
                    frame.column.push_back(review(package, page));
            }
            addIf(frame.footer, button(find(Role::PagerPrevious, package), "Sebelumnya", "quiet"));
            // The indicator is added without a condition, so this screen has a footer even when
            // both pager buttons are hidden.
            frame.footer.push_back(textEl("span", "muted indicator",
                std::to_string(page) + " / " + std::to_string(info.itemCount())));
            addIf(frame.footer, button(find(Role::PagerNext, package), "Selanjutnya", ""));
            // The page number is part of the key because the page can change while the main
            // position stays the same. At position 412, pages 7 and 8 give "412/7" and "412/8", so
            // each page starts at the top.
            return framed("Kunci jawaban · " + wording::packageName(info), std::move(frame),
                std::to_string(m_app.stage().main().position()) + "/" + std::to_string(page));
        }

        // Drawn whenever the stage has answer marks, with one cell per mark in stage order.
        // Visibility isn't tested. The cells are list items without a tap path, so they show
        // answers but can't change them.
        Json answerSheet() const
        {
            std::vector<const Live*> marks;
            for (const Live& live : m_live) {
                if (live.role.role == Role::AnswerMark)
                    marks.push_back(&live);
            }
            if (marks.empty())
                return nullptr;
            // All marks are taken to belong to the same package, so the first one decides whose
            // answers are read.
            const int package = marks.front()->role.package;
            const auto& info = infoOf(package);
            // Zero matches no cell, as questions are numbered from 1. It stays zero on screens
            // that show no single question.
            int current = 0;
            if (m_screen.kind == ScreenKind::Question)
                current = m_screen.item;
            else if (m_screen.kind == ScreenKind::AnswerKey) {
                const int page = answerKeyPage(m_app, package);
                // An essay page in the answer key has no cell, so nothing is marked as current
                // there.
                current = page <= info.questionCount ? page : 0;
            }
            Json sheet
                = el("section", { { "class", "sheet" }, { "aria-label", "Lembar jawaban" } });
            sheet.push_back(textEl("h2", "sheet-title", "Lembar jawaban"));
            Json cells = el("ol", { { "class", "cells" } });
            for (const Live* mark : marks) {
                const int number = mark->role.question;
                const auto chosen = chosenOption(m_app, package, number);
                std::string cls = "cell";
                if (chosen)
                    cls += " answered";
                if (number == current)
                    cls += " current";
                const std::string letter = chosen ? wording::optionLetter(*chosen) : "";
                Json cell = el("li",
                    { { "class", cls },
                        { "aria-label",
                            "Soal " + std::to_string(number)
                                + (chosen ? ", jawaban " + letter : ", belum dijawab") } });
                // Index 1 is the attribute object that el() always creates, so an attribute can
                // still be added after the element is built.
                if (number == current)
                    cell[1]["aria-current"] = "step";
                cell.push_back(textEl("span", "cell-number", std::to_string(number)));
                if (chosen)
                    cell.push_back(textEl("b", "", letter));
                cells.push_back(std::move(cell));
            }
            sheet.push_back(std::move(cells));
            return sheet;
        }

        // The title serves as both heading and spoken label. An empty message leaves out its
        // paragraph.
        Json dialogCard(std::string_view role, const std::string& title, const std::string& message,
            Json actions) const
        {
            Json card = el("div",
                { { "class", "dialog-card" }, { "role", role }, { "aria-modal", "true" },
                    { "aria-label", title } });
            card.push_back(textEl("h2", "heading", title));
            if (!message.empty())
                card.push_back(textEl("p", "", message));
            card.push_back(std::move(actions));
            return card;
        }

        // The single button takes the focus, so the keyboard goes straight to the only way on. If
        // its control is hidden, the notice is drawn without a button.
        Json timeUpNotice(const Live&) const
        {
            Json actions = el("div", { { "class", "actions" } });
            addIf(actions, button(find(Role::TimeUpScore), "Lihat skor", "accent", Focus::Take));
            Json overlay = el("div", { { "class", "overlay" } });
            overlay.push_back(dialogCard("alertdialog", "Waktu habis!",
                "Dua jam sudah berlalu. Jawaban yang sudah kamu pilih tetap dinilai.",
                std::move(actions)));
            return overlay;
        }

        // The same two controls serve two questions, and their meaning turns around. During a
        // question or essay, DialogYes goes back and DialogNo ends the test; elsewhere DialogYes
        // leaves the app and DialogNo stays. Labels and focus must be changed together with that
        // mapping.
        Json exitDialog() const
        {
            // The end screen of a test isn't included, so it asks about leaving the app instead of
            // ending the test.
            const bool stopping
                = m_screen.kind == ScreenKind::Question || m_screen.kind == ScreenKind::Essay;
            Json actions = el("div", { { "class", "actions" } });
            Json overlay = el("div", { { "class", "overlay" } });
            if (stopping) {
                const auto& info = infoOf(m_screen.package);
                // With 50 questions and 12 answered, the message says 38 are left. At zero it
                // switches to the sentence that all have been answered.
                const int left = info.questionCount - answeredCount(m_app, m_screen.package);
                // The brackets matter: without them the last sentence would be joined only to the
                // second branch and be lost while questions are still open.
                const std::string message
                    = (left > 0 ? "Masih ada " + std::to_string(left) + " soal yang belum dijawab."
                                : std::string("Semua soal pilihan ganda sudah dijawab."))
                    + " Waktu terus berjalan selama pesan ini terbuka.";
                // Focus goes to the answer that loses nothing, here going back to the questions,
                // so an accidental Enter doesn't end the test.
                addIf(actions, button(find(Role::DialogYes), "Kembali ke soal", "", Focus::Take));
                addIf(actions, button(find(Role::DialogNo), "Akhiri tes", "quiet"));
                overlay.push_back(
                    dialogCard("alertdialog", "Akhiri tes?", message, std::move(actions)));
            } else {
                addIf(actions, button(find(Role::DialogYes), "Ya, keluar", "quiet"));
                addIf(actions, button(find(Role::DialogNo), "Tidak", "", Focus::Take));
                overlay.push_back(dialogCard("alertdialog", "Keluar dari aplikasi?",
                    "Jawaban dan skor tidak disimpan.", std::move(actions)));
            }
            return overlay;
        }

        // The menu's position in its own sequence decides what is drawn: nothing but the button,
        // the growing shape, or one of the panels. The control passed in must have a nested
        // sequence, as it is used without a test.
        Json cornerMenu(const Live& menu) const
        {
            const stage::Sequence& sequence = *menu.control->sequence();
            const int position = sequence.position();
            const MenuState state = menuState(position);
            // A negative context means that no package is in progress; otherwise it is the index
            // of that package.
            const int context = menuContext(*menu.control);
            Json nav = el("nav", { { "class", "corner" }, { "aria-label", "Menu" } });
            // Leaves an empty nav element when the menu is hidden.
            if (!menu.shown)
                return nav;
            addIf(nav,
                button(find(Role::MenuButton), "Menu", textEl("span", "burger", "Menu"),
                    "corner-button"));
            if (state == MenuState::Closed)
                return nav;
            // Replaces the class set above, so the base class "corner" has to be repeated.
            nav[1]["class"] = "corner expanded";
            const double openness = menuOpenness(position);
            if (const Live* backdrop = shown(Role::MenuBackdrop)) {
                Json hit = button(backdrop, "Tutup menu", Json(""), "backdrop");
                // Writing to index 1 relies on a real button. That holds because the backdrop came
                // from shown(), so button() can't return null here.
                hit[1]["style"] = "opacity:" + fixed("%.2f", openness);
                nav.push_back(std::move(hit));
            }
            if (state == MenuState::Opening || state == MenuState::Closing) {
                // Eases the growth with a curve that starts and ends slowly: an openness of 0.25
                // becomes 0.156, and 0.5 stays 0.5. The backdrop uses the plain value.
                const double eased = openness * openness * (3 - 2 * openness);
                nav.push_back(el("div",
                    { { "class", "menu-grow" }, { "aria-hidden", "true" },
                        { "style", "--t:" + fixed("%.3f", eased) } }));
                // Returning here keeps the panels and their buttons out of the tree until the menu
                // has finished moving.
                return nav;
            }
            Json panel = el("div",
                { { "class", "menu-panel" }, { "role", "dialog" }, { "aria-label", "Menu" } });
            Json actions = el("div", { { "class", "actions" } });
            if (state == MenuState::Open) {
                panel.push_back(textEl("h2", "subheading", "Menu"));
                panel.push_back(textEl("p", "",
                    context < 0 ? "Pilih paket untuk langsung mulai dari soal pertama."
                                : "Pindah ke paket lain atau keluar dari aplikasi."));
                Json items = el("div", { { "class", "menu-items" } });
                for (std::size_t i = 0; i < kCatalogue.size(); ++i) {
                    const std::string name = wording::packageName(kCatalogue[i]);
                    // With a negative context no index can match, so no package is marked as in
                    // progress.
                    const bool current = static_cast<int>(i) == context;
                    Json face = el("span", { { "class", "menu-face" } });
                    face.push_back(textEl("b", "", name));
                    if (current)
                        face.push_back(textEl("span", "menu-note", "sedang dikerjakan"));
                    addIf(items,
                        button(find(Role::MenuPackage, static_cast<int>(i)),
                            current ? name + ", sedang dikerjakan" : name, std::move(face),
                            "menu-item"));
                }
                panel.push_back(std::move(items));
                addIf(actions, button(shown(Role::MenuExit), "Keluar", "quiet"));
                addIf(actions, button(shown(Role::MenuClose), "Tutup", ""));
            } else if (state == MenuState::ExitPanel) {
                panel.push_back(textEl("h2", "subheading", "Keluar dari aplikasi?"));
                panel.push_back(textEl("p", "", "Jawaban dan skor tidak disimpan."));
                addIf(actions, button(shown(Role::ExitPanelYes), "Ya, keluar", "accent"));
                addIf(actions, button(shown(Role::ExitPanelNo), "Tidak", "quiet", Focus::Take));
            } else if (state == MenuState::Confirm) {
                // The target package is worked out from the menu's position, so it must be read in
                // a state where the position stands for a package.
                const int target = menuTargetAt(position);
                panel.push_back(textEl(
                    "h2", "subheading", "Pindah ke " + wording::packageName(infoOf(target)) + "?"));
                panel.push_back(textEl("p", "", "Waktu dan jawaban paket ini akan dihentikan."));
                addIf(actions, button(shown(Role::MenuConfirmYes), "Ya, pindah", "accent"));
                // Refusing takes the focus, because confirming stops the clock and answers of the
                // current package.
                addIf(actions, button(shown(Role::MenuConfirmNo), "Tidak", "quiet", Focus::Take));
            } else {
                // Reached by whatever state the tests above leave over: the panel that offers to
                // start the target package.
                const int target = menuTargetAt(position);
                const auto& info = infoOf(target);
                std::string message = wording::packageContents(info) + ", waktu 2 jam.";
                // The extra sentence appears only if a package was in progress before the switch.
                if (context >= 0)
                    message += " Waktu paket yang tadi kamu kerjakan sudah dihentikan.";
                panel.push_back(textEl("h2", "subheading", wording::packageName(info)));
                panel.push_back(textEl("p", "", message));
                addIf(actions,
                    button(shown(Role::StartPanelStart), "Mulai paket ini", "accent", Focus::Take));
            }
            panel.push_back(std::move(actions));
            nav.push_back(std::move(panel));
            return nav;
        }

        // A reference, so the app must outlive the Builder.
        const app::App& m_app;
        Screen m_screen;
        // In stage order, with parents before their children; find() relies on this order when
        // several controls share a role.
        std::vector<Live> m_live;
    };

} // namespace

std::string sceneJson(const app::App& app)
{
    // The Builder lives only for this expression, so its pointers into the stage don't outlast the
    // call. dump() writes compact JSON and throws if a string isn't valid UTF-8, so the content
    // texts must be.
    return Builder(app).build().dump();
}

} // namespace web::view
