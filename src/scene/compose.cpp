// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/face.h"
#include "app/version.h"
#include "content/topics.h"
#include "scene/live_controls.h"
#include "scene/scene.h"
#include "scene/words.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace scene {

using model::RoleKind;
using model::ScreenKind;

namespace {

    // What leaving costs, said the same in the exit dialog and the menu's exit panel: the app
    // keeps nothing between runs.
    constexpr std::string_view kLeaveMessage
        = "Jawaban dan skor tidak disimpan. Sampai jumpa di latihan berikutnya.";

    // A question text longer than this reads as a passage: it goes beside the options.
    constexpr std::size_t kPassageLength = 420;

    // A wide question's text split where the passage ends: its last paragraph asks, when it
    // ends the text and something stands before it; otherwise nothing is split off.
    std::pair<std::string_view, std::string_view> passageAndAsked(std::string_view text)
    {
        // The returned views point into the text, so it must outlive them. Two paragraphs come
        // back as the first and the second; a single paragraph comes back whole, with an empty
        // second part.
        constexpr std::string_view kOpen = "<p>";
        constexpr std::string_view kClose = "</p>";
        const std::size_t start = text.rfind(kOpen);
        // A start of 0 means nothing stands before the last paragraph. The first closing tag after
        // it must also be the one that ends the text, so loose words behind the paragraph leave
        // the text unsplit.
        if (start == std::string_view::npos || start == 0 || !text.ends_with(kClose)
            || text.find(kClose, start) != text.size() - kClose.size())
            return { text, {} };
        return { text.substr(0, start), text.substr(start) };
    }

    std::string nameOf(model::PackageId package)
    {
        return words::packageName(app::Face::facts(package));
    }

    // A count out of a total as Indonesian says it: 4 and "50" give "4 dari 50".
    std::string plural(int count, std::string_view of)
    {
        return std::to_string(count) + " dari " + std::string(of);
    }

    // Whether the tag that `tag` starts with (after its '<') breaks the line.
    bool partsWords(std::string_view tag)
    {
        // A closing tag is judged by the same name as its opening one.
        if (tag.starts_with('/'))
            tag.remove_prefix(1);
        // Tags that can stand in the middle of a word or a unit. A name missing here counts as a
        // word break, so a new inline tag in the bank must be added, or plainText splits the words
        // around it.
        static constexpr std::string_view kInline[] = { "b", "i", "sup", "sub", "span", "u" };
        // The name ends at an attribute, a self-closing slash or the bracket, so a line break
        // gives the same name with or without the slash. With none of these, npos makes the rest
        // of the view the name.
        const auto end = tag.find_first_of(" />");
        const std::string_view name = tag.substr(0, end);
        return std::find(std::begin(kInline), std::end(kInline), name) == std::end(kInline);
    }

    // The bank's markup reduced to its words, for accessible names.
    std::string plainText(std::string_view html)
    {
        std::string text;
        bool inTag = false;
        // A blank still owed. It is written only before the next visible character, and only when
        // the result already holds some, so whitespace leaves no blank at either end and a run of
        // blanks and block tags gives a single one.
        bool space = false;
        for (std::size_t i = 0; i < html.size(); ++i) {
            const char c = html[i];
            if (c == '<') {
                inTag = true;
                // A block's tag parts words ("<br>", "</p><p>"); an inline one does not:
                // "km<sup>2".
                space = space || partsWords(html.substr(i + 1));
                continue;
            }
            // Angle brackets are taken as tag marks wherever they stand; one that belongs to the
            // text survives only as an entity.
            if (c == '>') {
                inTag = false;
                continue;
            }
            if (inTag)
                continue;
            if (c == '&') {
                static constexpr std::pair<std::string_view, std::string_view> kEntities[]
                    = { { "&amp;", "&" }, { "&lt;", "<" }, { "&gt;", ">" }, { "&quot;", "\"" },
                          { "&nbsp;", " " }, { "&#39;", "'" } };
                // An ampersand that starts none of the listed entities falls through and is copied
                // as it stands.
                const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                    [&](const auto& pair) { return html.substr(i).starts_with(pair.first); });
                if (entity != std::end(kEntities)) {
                    if (space && !text.empty())
                        text += ' ';
                    space = false;
                    // The entity's text goes straight into the result, so a non-breaking space is
                    // kept and does not merge with the blanks beside it.
                    text += entity->second;
                    // The loop's own step covers the last character: the ampersand's entity is
                    // five characters long, so i moves on by four here.
                    i += entity->first.size() - 1;
                    continue;
                }
            }
            if (c == ' ' || c == '\n' || c == '\t') {
                space = true;
                continue;
            }
            if (space && !text.empty())
                text += ' ';
            space = false;
            text += c;
        }
        return text;
    }

    std::optional<Picture> pictureOf(const content::Question& question)
    {
        // Without bytes there is no picture, and the question then also loses this reason for the
        // wide layout in question().
        const auto bytes = app::Face::picture(question);
        if (!bytes)
            return std::nullopt;
        return Picture { question.picture, *bytes, "Gambar soal " + std::to_string(question.number),
            "Klik atau ketuk untuk memperbesar", "Klik atau ketuk untuk menutup" };
    }

    std::optional<Pane> paneOf(const LiveControl* live)
    {
        // Only a missing control gives no pane; unlike buttonOf, this does not ask whether the
        // control is shown.
        if (!live)
            return std::nullopt;
        const stage::PaneSettings& settings = live->control->paneSettings();
        return Pane { settings.heightPercent, settings.scrollbarAlwaysOn,
            live->control->timesApplied(), "Isi soal" };
    }

    // The question answered on the way to `screen`, or 0.
    int questionBefore(const model::Screen& screen, const model::PackageFacts& facts)
    {
        // The first question gives 0, as nothing was answered before it.
        if (screen.kind == ScreenKind::Question)
            return screen.item - 1;
        // Essays are numbered on from the questions. With 40 questions, essay 41 follows question
        // 40 and gives 40; essay 42 follows another essay and gives 0.
        return screen.kind == ScreenKind::Essay && screen.item == facts.questionCount + 1
            ? facts.questionCount
            : 0;
    }

    // "Soal 4: D tercatat", said once on the screen after an answer; empty on others.
    std::string recordedOn(
        const app::Face& face, model::PackageId package, int item, ScreenKind kind)
    {
        const model::Screen screen { .kind = kind, .package = package, .item = item };
        const int previous = questionBefore(screen, app::Face::facts(package));
        // The face is asked only about a real question, since 0 stands for none. A question passed
        // without an answer also leaves chosen empty, and then there is no line to say.
        const auto chosen = previous > 0 ? face.chosenOption(package, previous) : std::nullopt;
        return chosen ? words::recorded(previous, *chosen) : std::string();
    }

    // Declared ahead because Composer uses it, while its definition needs faceOf further down.
    std::optional<Button> buttonOf(const app::Face& face, const LiveControl* live);

    // Builds one scene from one reading of the stage: the live controls and the screen are taken
    // in the constructor, so the parts agree with each other. Texts come from the bank and the
    // free functions below, buttons from the controls through on() and in(). It keeps a reference
    // to the face, which must outlive it.
    class Composer {
    public:
        explicit Composer(const app::Face& face)
            : m_face(face)
            , m_controls(face.stage().main())
            , m_screen(face.screen())
        {
        }

        Scene compose() const
        {
            Scene made;
            made.screen = m_screen;
            made.header = header();
            made.warning = warning();
            made.body = body();
            made.sheet = sheet();
            made.menu = menu();
            made.notice = timeUpNotice();
            made.dialog = dialog();
            made.wideTable = { "Tabel", "Geser tabel ke samping untuk melihat semuanya ▸" };
            made.nextPicture = nextPicture();
            return made;
        }

    private:
        // Empty when the control is not live or not shown, so a part of the scene offers a press
        // only where the stage has a control to take it.
        std::optional<Button> on(RoleKind kind) const
        {
            return buttonOf(m_face, m_controls.findOnMain(kind));
        }
        // For controls held by another control, such as the pager's or the menu's buttons.
        std::optional<Button> in(const LiveControl& owner, RoleKind kind) const
        {
            return buttonOf(m_face, m_controls.findIn(owner, kind));
        }

        // The view points into the question's own data and holds only as long as that does.
        std::string_view nextPicture() const
        {
            const model::Screen next = m_face.nextScreen();
            // Only a question followed by a question has a picture to name; when either is another
            // kind, the view is empty. A question screen must carry its package, which is read
            // unchecked below.
            if (m_screen.kind != ScreenKind::Question || next.kind != ScreenKind::Question)
                return {};
            return m_face.question(*next.package, next.item).picture;
        }

        double progress() const
        {
            // Step 3 of 12 gives 0.25; the cast keeps the division from dropping the fraction. A
            // screen without steps counts as complete, which also avoids a division by zero.
            return m_screen.steps > 0 ? double(m_screen.step) / m_screen.steps : 1;
        }

        std::optional<Header> header() const
        {
            // The package is read unchecked in the cases from the intro on, so a screen of those
            // kinds must carry one; the kinds left to the default may come without.
            const auto package = m_screen.package;
            switch (m_screen.kind) {
            case ScreenKind::ExamChoice:
            case ScreenKind::PackageChoice:
                return Header { std::string(words::kAppName), {}, {} };
            case ScreenKind::Intro:
                return Header { words::examName(app::Face::facts(*package).exam), {}, {} };
            case ScreenKind::Question:
            case ScreenKind::Essay:
            case ScreenKind::Finish:
                return Header { nameOf(*package), clock(m_face, *package),
                    on(RoleKind::StopButton) };
            case ScreenKind::Score:
                return Header { "Hasil · " + nameOf(*package), {}, {} };
            case ScreenKind::AnswerKey: {
                Header made { "Kunci jawaban · " + nameOf(*package), {}, {} };
                // The way back sits in the pager and not on the main sequence, so without a live
                // pager the header has its title only.
                if (const LiveControl* pager = m_controls.findOnMain(RoleKind::Pager))
                    made.action = in(*pager, RoleKind::PagerBack);
                return made;
            }
            default:
                return std::nullopt;
            }
        }

        // The qualifier reaches the free function; the bare name would find this member again.
        std::optional<Warning> warning() const { return scene::warning(m_face); }

        Body body() const
        {
            // There is no default case, so a compiler's switch warning can point out a screen kind
            // added later without a body.
            switch (m_screen.kind) {
            case ScreenKind::Opening:
            case ScreenKind::Title:
                return OpeningScreen { progress(), std::string(words::kAppName),
                    "Persiapan UN & USBN Geografi SMA/MA", on(RoleKind::TitleStart),
                    "Gambar bola dunia" };
            case ScreenKind::Run:
                return run();
            case ScreenKind::ExamChoice:
            case ScreenKind::PackageChoice:
                return choice();
            case ScreenKind::Intro:
                return intro(*m_screen.package);
            case ScreenKind::Question:
                return questionNow();
            case ScreenKind::Essay: {
                EssayScreen made = essay(m_face, *m_screen.package, m_screen.item);
                // essay() knows the bank's text only; the button has to come from the controls
                // live now.
                made.next = on(RoleKind::EssayNext);
                return made;
            }
            case ScreenKind::Finish:
                return finish(*m_screen.package);
            case ScreenKind::Score:
                return score(*m_screen.package);
            case ScreenKind::AnswerKey:
                return answerKey(*m_screen.package);
            case ScreenKind::Unused:
                break;
            }
            return std::monostate {};
        }

        RunScreen run() const
        {
            // A screen without a run is treated as the way from the title to the exams. The last
            // run breaks out to the return below, so the function returns on every path.
            switch (m_screen.run.value_or(model::Run::TitleToExams)) {
            case model::Run::TitleToExams:
                return { progress(), std::string(words::kAppName), "Pilih ujian" };
            case model::Run::ExamsToUn:
                return { progress(), "Pilih ujian", "Ujian Nasional" };
            case model::Run::ExamsToUsbn:
                break;
            }
            return { progress(), "Pilih ujian", "USBN" };
        }

        ChoiceScreen choice() const
        {
            ChoiceScreen made;
            // An exam on the screen means it has been chosen and its packages are on offer;
            // without one, the exams themselves are.
            if (const auto exam = m_screen.exam) {
                made.heading = words::examName(*exam);
                made.lead = "Pilih paket soal.";
                // The buttons follow the order of kPackageIds, not that of the controls. A package
                // whose button is not live or not shown is left out.
                for (const model::PackageId id : model::kPackageIds) {
                    if (app::Face::facts(id).exam == *exam) {
                        if (auto button
                            = buttonOf(m_face, m_controls.find(RoleKind::PackageChoice, id)))
                            made.choices.push_back(std::move(*button));
                    }
                }
                return made;
            }
            made.heading = "Pilih ujian";
            made.lead = "Ujian mana yang ingin kamu latih? Setiap paket dikerjakan dalam 2 jam, "
                        "seperti ujian sebenarnya.";
            // The outer loop fixes the order, UN before USBN, whichever control comes first on the
            // stage.
            for (const model::Exam exam : { model::Exam::UN, model::Exam::USBN }) {
                for (const LiveControl* live : m_controls.all(RoleKind::ExamChoice)) {
                    if (live->role.exam == exam) {
                        if (auto button = buttonOf(m_face, live))
                            made.choices.push_back(std::move(*button));
                    }
                }
            }
            return made;
        }

        IntroScreen intro(model::PackageId package) const
        {
            const model::PackageFacts facts = app::Face::facts(package);
            IntroScreen made;
            made.heading = words::packageName(facts);
            made.rulesTitle = "Yang perlu kamu ketahui";
            // These strings hold markup, as howTo does: a view that drew them as plain text would
            // show the tags.
            made.rules = { "<b>" + words::packageContents(facts) + "</b>.",
                "Waktu mengerjakan <b>2 jam</b>; jam di atas layar menghitung mundur.",
                "Setiap jawaban pilihan ganda yang benar bernilai <b>" + words::points(facts.points)
                    + " poin</b>; nilai penuh <b>100</b>. Jawaban salah tidak mengurangi nilai." };
            if (facts.essayCount > 0)
                made.rules.push_back("Soal uraian tidak dinilai: bandingkan jawabanmu dengan "
                                     "jawaban model di kunci jawaban.");
            made.howTo = "Klik atau ketuk satu pilihan, A sampai E, untuk menjawab. Jawaban "
                         "langsung tercatat di lembar jawaban dan soal berikutnya muncul; jawaban "
                         "tidak bisa diubah. Tombol <b>Berhenti</b> mengakhiri tes lebih awal.";
            made.start = on(RoleKind::IntroStart);
            return made;
        }

        QuestionScreen questionNow() const
        {
            // question() gives what the bank knows; the pane and the presses are added from the
            // live controls.
            QuestionScreen made = question(m_face, *m_screen.package, m_screen.item);
            made.pane = paneOf(m_controls.findOnMain(RoleKind::QuestionPane));
            for (Option& option : made.options) {
                for (const LiveControl* live : m_controls.all(RoleKind::OptionButton)) {
                    // The number is compared as well as the option, so a live button of another
                    // question is not tied to this text. An option without a shown button keeps
                    // its text and has nothing to press.
                    if (live->role.option == option.option && live->role.number == made.number)
                        option.button = buttonOf(m_face, live);
                }
            }
            return made;
        }

        FinishScreen finish(model::PackageId package) const
        {
            // The qualifier reaches the free function, which this member's name hides. That
            // function leaves the score button empty, to be filled on the next line.
            FinishScreen made = scene::finish(m_face, package);
            made.score = on(RoleKind::FinishScore);
            return made;
        }

        ScoreScreen score(model::PackageId package) const
        {
            const model::PackageFacts facts = app::Face::facts(package);
            const model::SheetCounts sheet = m_face.sheet(package);
            ScoreScreen made;
            made.caption = "Skor kamu";
            // Without a shown label both the score and its spoken name stay empty. The name is
            // made from the score, so it is set second.
            if (const LiveControl* label = m_controls.findOnMain(RoleKind::ScoreLabel);
                label && label->shown) {
                made.score = label->control->text();
                made.scoreName = "Skor " + *made.score + " dari 100";
            }
            made.outOf = "dari 100";
            made.correct = "Benar " + std::to_string(sheet.correct) + " dari "
                + std::to_string(facts.questionCount) + " soal pilihan ganda";
            // Wrong answers are those given but not correct: with 50 questions, 44 of them
            // answered and 33 correct, the line counts 33, 11 and 6.
            made.breakdown = std::to_string(sheet.correct) + " benar · "
                + std::to_string(sheet.answered - sheet.correct) + " salah · "
                + std::to_string(sheet.unanswered) + " tidak dijawab";
            for (const app::TopicTally& tally : m_face.weakestTopics(package)) {
                // The lead-in stands before the first topic and a semicolon before each later one;
                // without weak topics the whole line stays empty.
                made.weakest += made.weakest.empty() ? "Perlu dipelajari lagi: " : "; ";
                made.weakest += std::string(content::topicInfo(tally.topic).displayName) + " ("
                    + std::to_string(tally.correct) + " dari " + std::to_string(tally.total)
                    + " benar)";
            }
            made.timeCaption = "Sisa waktu";
            made.clock = clock(m_face, package);
            // The list fixes the order of the buttons, the answer key before the retry.
            for (const RoleKind kind : { RoleKind::AnswerKeyButton, RoleKind::RetryButton }) {
                if (auto button = on(kind))
                    made.buttons.push_back(std::move(*button));
            }
            // The prompt is added to the score screen rather than replacing it, and only while it
            // is shown. Its start button is looked up on the main sequence, not inside the prompt.
            if (const LiveControl* prompt = m_controls.findOnMain(RoleKind::RetryPrompt);
                prompt && prompt->shown) {
                Prompt retry { Prompt::Kind::Retry, "Mulai lagi dari awal?",
                    "Skor dan lembar jawaban ini akan dihapus, lalu waktu 2 jam dimulai lagi dari "
                    "soal 1.",
                    {} };
                if (auto start = on(RoleKind::RetryStart))
                    retry.buttons.push_back(std::move(*start));
                made.retry = std::move(retry);
            }
            return made;
        }

        AnswerKeyScreen answerKey(model::PackageId package) const
        {
            const model::PackageFacts facts = app::Face::facts(package);
            AnswerKeyScreen made;
            const LiveControl* pager = m_controls.findOnMain(RoleKind::Pager);
            // With no pager live there is no page to read, and the screen goes back with its
            // defaults.
            if (!pager)
                return made;
            made.page = app::Face::pagerPage(*pager->control);
            // With 40 questions and 5 essays, pages 1 to 40 show questions and 41 to 45 essays. A
            // page outside 1 to 45 sets no content, which keeps the bank from being asked for an
            // item it lacks.
            if (made.page > 0 && made.page <= facts.questionCount)
                made.content = keyQuestion(package, made.page);
            else if (made.page > facts.questionCount && made.page <= facts.itemCount())
                made.content = keyEssay(package, made.page);
            made.pane = paneOf(m_controls.findIn(*pager, RoleKind::ReviewPane));
            made.previous = in(*pager, RoleKind::PagerPrevious);
            made.next = in(*pager, RoleKind::PagerNext);
            // At either end the button stays in the scene and is only marked as ended: page 1 ends
            // the way back, page 45 of 45 the way on.
            if (made.previous)
                made.previous->ended = made.page <= 1;
            if (made.next)
                made.next->ended = made.page >= facts.itemCount();
            made.indicator = std::to_string(made.page) + " / " + std::to_string(facts.itemCount());
            made.indicatorName = "Halaman " + plural(made.page, std::to_string(facts.itemCount()));
            return made;
        }

        KeyQuestion keyQuestion(model::PackageId package, int page) const
        {
            const model::PackageFacts facts = app::Face::facts(package);
            const content::Question& question = m_face.question(package, page);
            const model::Option key = app::Face::keyOf(question);
            const auto chosen = m_face.chosenOption(package, page);
            KeyQuestion made;
            made.heading = "Soal " + plural(page, std::to_string(facts.questionCount));
            made.stem = { question.text };
            made.picture = pictureOf(question);
            made.keyLine = "Kunci jawaban: " + words::letter(key);
            for (const model::Option option : model::kOptions) {
                KeyOption& line = made.options[model::indexOf(option)];
                const bool isKey = option == key;
                // An empty optional equals no option, so an unanswered question has no chosen
                // line.
                const bool isChosen = chosen == option;
                line.option = option;
                line.letter = words::letter(option);
                // These words say what the state below shows, so both must follow the same four
                // cases.
                line.tags = isKey && isChosen ? "kunci, jawabanmu"
                    : isKey                   ? "kunci"
                    : isChosen                ? "jawabanmu"
                                              : "";
                line.text = { question.options[model::indexOf(option)] };
                line.state = isKey && isChosen ? KeyOption::State::KeyChosen
                    : isKey                    ? KeyOption::State::Key
                    : isChosen                 ? KeyOption::State::Chosen
                                               : KeyOption::State::Plain;
                // Built last, since it needs the letter, the tags and the text: "Pilihan C, kunci,
                // jawabanmu: " and then the option's words without their markup.
                line.name = "Pilihan " + line.letter + (line.tags.empty() ? "" : ", " + line.tags)
                    + ": " + plainText(line.text.html);
            }
            // Giving no answer is a verdict of its own, kept apart from a wrong one as on the
            // sheet. The check also makes it valid to read the option in the other branch.
            if (!chosen) {
                made.verdict = KeyQuestion::Verdict::Unanswered;
                made.verdictLine = "Kamu tidak menjawab soal ini.";
            } else {
                const bool right = *chosen == key;
                made.verdict = right ? KeyQuestion::Verdict::Right : KeyQuestion::Verdict::Wrong;
                made.verdictLine
                    = "Jawabanmu: " + words::letter(*chosen) + " — " + (right ? "benar" : "salah");
            }
            made.solutionTitle = "Pembahasan";
            made.solution = { question.solution };
            return made;
        }

        KeyEssay keyEssay(model::PackageId package, int page) const
        {
            // The page is the item's number in the package, counted on from the questions, while
            // the heading uses the essay's own number.
            const content::Essay& essay = m_face.essay(package, page);
            KeyEssay made;
            made.heading = "Soal uraian " + std::to_string(essay.number);
            made.question = { essay.question };
            made.answerTitle = "Jawaban model";
            made.answer = { essay.answer };
            made.pointsTitle = "Yang perlu ada dalam jawabanmu";
            for (const std::string& point : essay.points)
                made.points.push_back({ point });
            made.note = "Soal uraian tidak dinilai: skor hanya dihitung dari soal pilihan ganda.";
            return made;
        }

        std::optional<Sheet> sheet() const
        {
            const auto marks = m_controls.all(RoleKind::AnswerMark);
            // The first mark decides the package for the whole sheet, so marks of two packages
            // must not be live together. No marks, or a first mark without a package, means no
            // sheet.
            if (marks.empty() || !marks.front()->role.package)
                return std::nullopt;
            const model::PackageId package = *marks.front()->role.package;
            // Right and wrong appear only on the score and answer key screens. On the others the
            // sheet shows just which questions are answered, so it gives no key away during the
            // test.
            const bool verdicts
                = m_screen.kind == ScreenKind::Score || m_screen.kind == ScreenKind::AnswerKey;
            // 0 marks no cell, as questions count from 1.
            int current = 0;
            bool opensPage = false;
            if (m_screen.kind == ScreenKind::Question) {
                current = m_screen.item;
            } else if (const LiveControl* pager = m_controls.findOnMain(RoleKind::Pager)) {
                const int page = app::Face::pagerPage(*pager->control);
                // An essay's page has no cell on the sheet: with 40 questions, page 41 makes this
                // 0.
                current = page <= app::Face::facts(package).questionCount ? page : 0;
                opensPage = pager->shown;
            }
            Sheet made;
            made.title = "Lembar jawaban";
            for (const LiveControl* mark : marks) {
                Cell cell;
                cell.number = mark->role.number;
                // The answer is read from the mark itself, so the sheet agrees with what stands on
                // the stage.
                const auto chosen = app::Face::markedOption(*mark->control);
                cell.letter = chosen ? words::letter(*chosen) : std::string();
                cell.current = cell.number == current;
                cell.opensPage = opensPage;
                cell.name = "Soal " + std::to_string(cell.number)
                    + (chosen ? ", jawaban " + cell.letter : ", belum dijawab");
                // A question without an answer is Blank while verdicts are held back and
                // Unanswered once they are given; the legend explains only the second.
                if (!verdicts) {
                    cell.state = chosen ? Cell::State::Answered : Cell::State::Blank;
                } else if (!chosen) {
                    cell.state = Cell::State::Unanswered;
                } else {
                    const bool right
                        = *chosen == app::Face::keyOf(m_face.question(package, cell.number));
                    cell.state = right ? Cell::State::Right : Cell::State::Wrong;
                    // Added behind the answer, which gives "Soal 7, jawaban C, benar".
                    cell.name += right ? ", benar" : ", salah";
                }
                made.cells.push_back(std::move(cell));
            }
            if (verdicts)
                made.legend
                    = { { Cell::State::Right, "✓", "benar" }, { Cell::State::Wrong, "✗", "salah" },
                          { Cell::State::Unanswered, "–", "tidak dijawab" } };
            return made;
        }

        std::optional<Menu> menu() const
        {
            const LiveControl* live = m_controls.findOnMain(RoleKind::CornerMenu);
            if (!live)
                return std::nullopt;
            const model::MenuScene state = app::Face::menuScene(*live->control);
            Menu made;
            made.name = "Menu";
            // A live but hidden menu still gives a Menu, with nothing but its name set; only a
            // missing control gives none at all.
            if (!live->shown)
                return made;
            made.phase = state.phase;
            const double t = state.openness;
            // Eases the movement at both ends while 0 and 1 stay as they are: a quarter of the way
            // gives 0.0625 * 2.5, about 0.16, and half gives 0.5. An open menu is 1 whatever the
            // state's openness says.
            made.openness = state.phase == model::MenuPhase::Open ? 1 : t * t * (3 - 2 * t);
            made.button = in(*live, RoleKind::MenuButton);
            // The parts come in stages: a closed menu has the button alone, a moving one adds the
            // backdrop, and only an open one has a panel, so nothing in the panel can be pressed
            // while it moves.
            if (state.phase == model::MenuPhase::Closed)
                return made;
            made.backdrop = in(*live, RoleKind::MenuBackdrop);
            if (state.phase != model::MenuPhase::Open)
                return made;
            made.panel = menuPanel(*live, state, made);
            return made;
        }

        // Returns the panel but also writes to made: the list of packages and the version go
        // there, beside the prompt and not among its buttons.
        Prompt menuPanel(const LiveControl& menu, const model::MenuScene& state, Menu& made) const
        {
            const auto variant = menu.role.package; // the package of the menu's variant
            Prompt panel;
            panel.kind = Prompt::Kind::Menu;
            // Skips buttons that are not shown. The order of the calls below is the order of the
            // buttons in the panel.
            auto add = [&](std::optional<Button> button) {
                if (button)
                    panel.buttons.push_back(std::move(*button));
            };
            switch (state.panel) {
            case model::MenuPanel::Items:
                panel.title = "Menu";
                panel.message = variant ? "Pindah ke paket lain atau keluar dari aplikasi."
                                        : "Pilih paket untuk langsung mulai dari soal pertama.";
                for (const model::PackageId package : model::kPackageIds) {
                    if (auto button
                        = buttonOf(m_face, m_controls.find(RoleKind::MenuPackage, package)))
                        made.items.push_back({ std::move(*button), package == variant });
                }
                add(in(menu, RoleKind::MenuExit));
                add(in(menu, RoleKind::MenuClose));
                made.version = "Versi " + std::string(app::kVersion);
                break;
            case model::MenuPanel::ExitPanel:
                panel.title = "Keluar dari aplikasi?";
                panel.message = std::string(kLeaveMessage);
                // The two buttons stand one level deeper, in the exit panel inside the menu, so
                // that panel is found first. Without it the text is given with no buttons.
                if (const LiveControl* exitPanel
                    = m_controls.findIn(menu, RoleKind::MenuExitPanel)) {
                    add(in(*exitPanel, RoleKind::ExitStay));
                    add(in(*exitPanel, RoleKind::ExitLeave));
                }
                break;
            case model::MenuPanel::Confirm:
                // Without a target the title stays empty, but the message and the buttons are
                // still given.
                if (state.target)
                    panel.title = "Pindah ke " + nameOf(*state.target) + "?";
                // Once the package's test is over only its score is left to lose.
                panel.message = m_screen.kind == ScreenKind::Finish
                        || m_screen.kind == ScreenKind::Score
                        || m_screen.kind == ScreenKind::AnswerKey
                    ? "Skor paket yang tadi kamu kerjakan tidak disimpan."
                    : "Jawaban paket yang sedang kamu kerjakan akan dibuang dan waktunya "
                      "dihentikan.";
                add(in(menu, RoleKind::MenuConfirmNo));
                add(in(menu, RoleKind::MenuConfirmYes));
                break;
            case model::MenuPanel::StartPanel:
                if (state.target) {
                    const model::PackageFacts facts = app::Face::facts(*state.target);
                    panel.title = words::packageName(facts);
                    panel.message = words::packageContents(facts) + ", waktu 2 jam.";
                    // Said only when the menu belongs to a package; otherwise there is no earlier
                    // test whose time could have been stopped.
                    if (variant)
                        panel.message += " Waktu paket yang tadi kamu kerjakan sudah dihentikan.";
                    // The lookup names the target, so the button starts the same package that the
                    // title speaks of.
                    if (const LiveControl* start
                        = m_controls.find(RoleKind::StartPanel, *state.target))
                        add(in(*start, RoleKind::StartPanelStart));
                }
                break;
            case model::MenuPanel::None:
                break;
            }
            return panel;
        }

        std::optional<Prompt> timeUpNotice() const
        {
            const LiveControl* notice = m_controls.findOnMain(RoleKind::TimeUpNotice);
            if (!notice || !notice->shown)
                return std::nullopt;
            Prompt made { Prompt::Kind::TimeUp, "Rampung: waktu habis",
                "Dua jam sudah berlalu. Jawaban yang sudah kamu pilih tetap dinilai.", {} };
            if (auto button = on(RoleKind::TimeUpScore))
                made.buttons.push_back(std::move(*button));
            return made;
        }

        std::optional<Prompt> dialog() const
        {
            // A live stop dialog settles the answer: when it is hidden or has no package, the
            // result is empty and the exit dialog is not looked at.
            if (const LiveControl* stop = m_controls.findOnMain(RoleKind::StopDialog)) {
                if (!stop->shown || !stop->role.package)
                    return std::nullopt;
                const model::PackageId package = *stop->role.package;
                const model::PackageFacts facts = app::Face::facts(package);
                // The essay on the screen counts as still to do: on item 43 of 45, 45 - 43 + 1
                // gives 3. On other screens the package's full number of essays is counted.
                const int essaysLeft = m_screen.kind == ScreenKind::Essay
                    ? facts.itemCount() - m_screen.item + 1
                    : facts.essayCount;
                Prompt made { Prompt::Kind::Stop, "Akhiri tes?",
                    words::workLeft(m_face.sheet(package).unanswered, essaysLeft)
                        + " Waktu terus berjalan selama pesan ini terbuka.",
                    {} };
                for (const RoleKind kind : { RoleKind::StopResume, RoleKind::StopEnd }) {
                    if (auto button = on(kind))
                        made.buttons.push_back(std::move(*button));
                }
                return made;
            }
            // Both buttons of this dialog are looked up on the main sequence; the menu's exit
            // panel holds controls of the same two roles within itself.
            const LiveControl* exit = m_controls.findOnMain(RoleKind::ExitDialog);
            if (!exit || !exit->shown)
                return std::nullopt;
            Prompt made { Prompt::Kind::Exit, "Keluar dari aplikasi?", std::string(kLeaveMessage),
                {} };
            for (const RoleKind kind : { RoleKind::ExitStay, RoleKind::ExitLeave }) {
                if (auto button = on(kind))
                    made.buttons.push_back(std::move(*button));
            }
            return made;
        }

        const app::Face& m_face;
        LiveControls m_controls;
        model::Screen m_screen;
    };

    Button made(std::string label, Look look, bool bold = false, bool focus = false)
    {
        Button button;
        // The name takes its copy before the label is moved from. It equals the label unless the
        // caller sets a longer one afterwards.
        button.name = label;
        button.label = std::move(label);
        button.look = look;
        button.bold = bold;
        button.takesFocus = focus;
        return button;
    }

    // What a control's button says and how it looks, by its role.
    Button faceOf(const app::Face& face, const model::ControlRole& role)
    {
        // Only the words and the look are set here; the callers fill in tap and role. Package
        // choices, option buttons and the menu's packages read their package unchecked, as option
        // buttons do their option, so such a role must carry them.
        switch (role.kind) {
        case RoleKind::TitleStart:
            return made("Mulai", Look::Accent, true);
        case RoleKind::ExamChoice: {
            const model::Exam exam = role.exam.value_or(model::Exam::UN);
            Button button = made(exam == model::Exam::UN ? "UN" : "USBN", Look::Choice);
            button.below = words::examName(exam);
            button.name = button.label + ", " + button.below;
            return button;
        }
        case RoleKind::PackageChoice: {
            const model::PackageFacts facts = app::Face::facts(*role.package);
            const std::string name = words::packageName(facts);
            // A UN package is labelled by its edition alone, as the heading above the choices
            // names the exam. The accessible name stays complete for someone who meets the button
            // without the heading.
            Button button
                = made(facts.exam == model::Exam::UN ? "Paket " + std::string(facts.edition) : name,
                    Look::Choice);
            button.below = words::packageContents(facts) + " · 2 jam";
            button.name = name;
            return button;
        }
        case RoleKind::IntroStart:
            return made("Mulai mengerjakan", Look::Accent, true);
        case RoleKind::ExitLeave:
            return made("Ya, keluar", Look::Quiet);
        case RoleKind::ExitStay:
            return made("Tidak, tetap di sini", Look::Plain, false, true);
        case RoleKind::StopResume:
            return made("Kembali ke soal", Look::Plain, false, true);
        case RoleKind::StopEnd:
            return made("Akhiri tes", Look::Quiet);
        case RoleKind::StopButton:
            return made("Berhenti", Look::Bar);
        case RoleKind::TimeUpScore:
            return made("Lihat skor", Look::Accent, false, true);
        case RoleKind::OptionButton: {
            const content::Question& question = face.question(*role.package, role.number);
            const std::string letter = words::letter(*role.option);
            Button button = made(letter, Look::Option);
            // The label is the letter alone, so the option's words have to go into the name, free
            // of markup.
            button.name = "Pilihan " + letter + ": "
                + plainText(question.options[model::indexOf(*role.option)]);
            return button;
        }
        case RoleKind::EssayNext:
            // The last essay's button ends the test.
            return made(role.package && role.number == app::Face::facts(*role.package).itemCount()
                    ? "Selesai"
                    : "Lanjut",
                Look::Accent, true);
        case RoleKind::FinishScore:
            return made("Lihat skor", Look::Accent, true);
        case RoleKind::RetryButton:
            return made("Ulangi", Look::Quiet, true);
        case RoleKind::RetryStart:
            return made("Mulai lagi", Look::Accent, false, true);
        case RoleKind::AnswerKeyButton:
            return made("Kunci jawaban", Look::Plain, true);
        case RoleKind::PagerBack:
            return made("Kembali ke skor", Look::Bar);
        case RoleKind::PagerNext:
            return made("Selanjutnya", Look::Plain);
        case RoleKind::PagerPrevious:
            return made("Sebelumnya", Look::Quiet);
        case RoleKind::MenuButton:
            return made("Menu", Look::Corner);
        case RoleKind::MenuBackdrop:
            return made("Tutup menu", Look::Backdrop);
        case RoleKind::MenuExit:
            return made("Keluar", Look::Quiet);
        case RoleKind::MenuClose:
            return made("Tutup", Look::Plain);
        case RoleKind::MenuPackage: {
            Button button = made(nameOf(*role.package), Look::MenuItem, true);
            // The face is asked and not LiveControls, because faceOf also serves button() and
            // buttonFor(), which have no Composer. A missing menu leaves the button without its
            // note.
            const stage::Control* menu = face.mainControl(RoleKind::CornerMenu);
            if (menu && app::Face::roleOf(*menu).package == role.package) {
                button.note = "sedang dikerjakan";
                button.name += ", " + button.note;
            }
            return button;
        }
        case RoleKind::MenuConfirmYes:
            return made("Ya, pindah", Look::Quiet);
        case RoleKind::MenuConfirmNo:
            return made("Tidak, lanjutkan", Look::Plain, false, true);
        case RoleKind::StartPanelStart:
            return made("Mulai paket ini", Look::Accent, false, true);
        // A role without a case gets an empty button rather than an error, so a new kind of button
        // needs its own case to be readable.
        default:
            return made({}, Look::Plain);
        }
    }

    std::optional<Button> buttonOf(const app::Face& face, const LiveControl* live)
    {
        // A missing or hidden control ends here, before faceOf reads the role's package or option.
        // For the others, the path becomes the address that a press is delivered to.
        if (!live || !live->shown)
            return std::nullopt;
        Button made = faceOf(face, live->role);
        made.tap = live->path;
        made.role = live->role.kind;
        return made;
    }

} // namespace

Scene compose(const app::Face& face)
{
    return Composer(face).compose();
}

QuestionScreen question(const app::Face& face, model::PackageId package, int number)
{
    // This needs no live control: the pane and the option buttons are left empty for questionNow()
    // to fill, so a question can be described without standing on the stage.
    const content::Question& item = face.question(package, number);
    QuestionScreen made;
    made.number = number;
    made.progress
        = "Soal " + plural(number, std::to_string(app::Face::facts(package).questionCount));
    made.recorded = recordedOn(face, package, number, ScreenKind::Question);
    made.stem = { item.text };
    made.picture = pictureOf(item);
    for (const model::Option option : model::kOptions) {
        Option& line = made.options[model::indexOf(option)];
        line.option = option;
        line.letter = words::letter(option);
        line.text = { item.options[model::indexOf(option)] };
    }
    // One reason is enough: a pane in the bank, a picture or a long text. The length counts bytes,
    // markup included, and exactly 420 is still short.
    made.wide = item.questionPane || made.picture || item.text.size() > kPassageLength;
    if (made.wide) {
        // The full text set above gives way to the part before the last paragraph. When nothing
        // can be split off, the stem keeps all of it and the asked part is empty.
        const auto [passage, asked] = passageAndAsked(item.text);
        made.stem = { passage };
        made.asked = { asked };
    }
    made.scrollCue = "Gulir ke bawah untuk pilihan lainnya ▾";
    made.inPane = item.questionPane.has_value();
    return made;
}

EssayScreen essay(const app::Face& face, model::PackageId package, int number)
{
    const model::PackageFacts facts = app::Face::facts(package);
    EssayScreen made;
    made.number = number;
    // The number counts through the package while the line counts essays: item 43 after 40
    // questions reads "Uraian 3 dari 5".
    made.progress
        = "Uraian " + plural(number - facts.questionCount, std::to_string(facts.essayCount));
    made.recorded = recordedOn(face, package, number, ScreenKind::Essay);
    made.paperTitle = "Tulis jawabanmu di kertas.";
    made.paperNote = "Soal uraian tidak dinilai di aplikasi ini; bandingkan jawabanmu dengan "
                     "jawaban model di kunci jawaban setelah tes.";
    made.question = { face.essay(package, number).question };
    return made;
}

Button button(const app::Face& face, const stage::Control& control, std::string path)
{
    // Unlike buttonOf, this does not ask whether the control is shown, and it takes the path as
    // given; both are up to the caller.
    Button made = faceOf(face, app::Face::roleOf(control));
    made.tap = std::move(path);
    made.role = app::Face::roleOf(control).kind;
    return made;
}

Button buttonFor(const app::Face& face, const model::ControlRole& role)
{
    // Works from a role alone, with no control behind it, so tap is left unset.
    Button made = faceOf(face, role);
    made.role = role.kind;
    return made;
}

FinishScreen finish(const app::Face& face, model::PackageId package)
{
    const model::PackageFacts facts = app::Face::facts(package);
    // With 37 of 40 answered and 5 essays this reads "Kamu menjawab 37 dari 40 soal pilihan ganda;
    // 5 soal uraian kamu kerjakan di kertas." Without essays a full stop follows the first part.
    std::string answered = "Kamu menjawab "
        + plural(face.sheet(package).answered, std::to_string(facts.questionCount))
        + " soal pilihan ganda";
    answered += facts.essayCount > 0
        ? "; " + std::to_string(facts.essayCount) + " soal uraian kamu kerjakan di kertas."
        : ".";
    // The empty last member is the score button, which needs the live controls and is set by
    // Composer::finish().
    return { "Tes selesai", std::move(answered),
        "Lihat skormu, lalu pelajari kunci jawaban dan pembahasannya.", std::nullopt };
}

std::optional<Warning> warning(const app::Face& face)
{
    const model::Screen screen = face.screen();
    // Warnings belong to the time of answering, so other screens give none, even while their
    // header shows the clock. The package is checked because it is read unguarded below.
    if ((screen.kind != ScreenKind::Question && screen.kind != ScreenKind::Essay)
        || !screen.package)
        return std::nullopt;
    const model::ClockWarning level = face.clockWarning(*screen.package);
    if (level == model::ClockWarning::None)
        return std::nullopt;
    return Warning { level, words::timeWarning(level), "Peringatan waktu" };
}

std::optional<Clock> clock(const app::Face& face, model::PackageId package)
{
    // The label stands on the main sequence, so shown means visible.
    const stage::Control* label = face.mainControl(RoleKind::ClockLabel);
    if (!label || !label->isVisible())
        return std::nullopt;
    // The digits are the label's own text, while the spoken form is made from the seconds left.
    return Clock { label->text(), words::timeInWords(face.secondsLeft(package)),
        face.clockWarning(package) };
}

namespace {

    // Body type at a phone's, a laptop's and a full HD screen's size: a phone reads as a
    // printed page does, a laptop as the web's usual body type.
    struct TypeStep {
        // Width and height are looked up apart from each other, so a step need not match a screen
        // as a whole.
        int width;
        int height;
        double px;
    };
    // Both measures must rise from step to step, because typeAlong stops at the first step that is
    // not below the size.
    constexpr std::array kTypeSteps { TypeStep { 360, 640, 15 }, TypeStep { 1280, 800, 16 },
        TypeStep { 1920, 1080, 22 } };

    // The type for `size` along one of the steps' measures, straight between two steps and
    // held beyond the first and the last.
    double typeAlong(int size, int TypeStep::*measure)
    {
        // Past this check the size lies above the first step, so the share of the way computed in
        // the loop is never negative.
        if (size <= kTypeSteps.front().*measure)
            return kTypeSteps.front().px;
        for (std::size_t step = 1; step < kTypeSteps.size(); ++step) {
            const TypeStep& low = kTypeSteps[step - 1];
            const TypeStep& high = kTypeSteps[step];
            // A width of 820 lies halfway between 360 and 1280 and gives 15 + 1 * 460 / 920 =
            // 15.5. The type sizes are doubles and are multiplied in first, so the division keeps
            // its fraction.
            if (size <= high.*measure)
                return low.px
                    + (high.px - low.px) * (size - low.*measure) / (high.*measure - low.*measure);
        }
        return kTypeSteps.back().px;
    }

} // namespace

Layout layoutFor(int width, int height)
{
    // By width or by height, whichever gives less.
    const double px
        = std::min(typeAlong(width, &TypeStep::width), typeAlong(height, &TypeStep::height));
    // Worked through for 960 by 540: the width alone gives about 15.65 and the height 15, so the
    // type is 15 and the column 690. The wide column is the lesser of 912 and 1380, sideBySide is
    // true and sheetRows is 0.
    Layout made;
    // Rounded to a whole pixel, with 15.5 becoming 16. The column widths below are taken from the
    // rounded value, so they keep their proportion to the type that is drawn.
    made.bodyPx = static_cast<int>(std::lround(px));
    made.lineHeight = 1.45;
    // About 75 characters a line.
    made.columnWidth = made.bodyPx * 46;
    // Twice the column where there is room; otherwise the window's width less 24 pixels on either
    // side.
    made.wideColumnWidth = std::min(width - 2 * 24, made.columnWidth * 2);
    // Width alone is not enough: 1000 by 1200 stays stacked because it is taller than wide. The
    // limit includes 960, so the window's default size of 960 by 540 qualifies.
    made.sideBySide = width >= 960 && width > height;
    // On a phone the sheet is a strip of two rows, so the question keeps the height.
    made.sheetRows = width < 600 || height < 500 ? 2 : 0;
    return made;
}

} // namespace scene
