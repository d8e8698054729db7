/*
 * Maps screen numbers to pages and builds the page for each kind of screen. pageKeyFor turns a
 * screen into a key that is the same for all screens one page covers, and makePage builds the page
 * for that key. A page then follows the stage through setScreen for the screen number, createChild
 * for the widget of a named control, and syncPage for texts that depend on the marks. On an
 * attempt page setScreen has to come before createChild, because it makes the slots that the
 * screen's controls go into.
 */
#include "qt/pages.h"

#include "app/app.h"
#include "qt/answer_key_view.h"
#include "qt/buttons.h"
#include "qt/content_view.h"
#include "qt/labels.h"
#include "qt/opening_art.h"
#include "qt/page_frame.h"
#include "qt/pane_view.h"
#include "qt/prompt_view.h"
#include "qt/reading.h"
#include "qt/theme.h"
#include "qt/wording.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

namespace window {

using namespace Qt::StringLiterals;

namespace {

    using packages::kCatalogue;

    // `package` must be a valid catalogue index; -1 would turn into a huge one. pageKeyFor gives
    // -1 only with kinds whose pages never call this.
    const packages::PackageInfo& infoOf(int package)
    {
        return kCatalogue[static_cast<std::size_t>(package)];
    }

    // Both texts go in as markup. The single arg call fills all three places at once, so a % sign
    // inside a text is not taken for a placeholder.
    QString big(const QString& line, const QString& below)
    {
        return u"<span style=\"font-size:19pt; font-weight:800; color:%1\">%2</span><br>%3"_s.arg(
            theme::kTealDark.name(), line, below);
    }

    // The opening: the globe draws itself over screens 1 to 9 while the title fades in; screen
    // 10 is the title screen with its start button.
    class OpeningPage final : public Page {
    public:
        // Each fade is made with its label as parent, so the labels must be initialised first; the
        // order of the members below takes care of that.
        explicit OpeningPage(const ViewContext& context)
            : m_context(context)
            , m_art(new GlobeArt)
            , m_title(makeTextLabel(u"Latihan Geografi"_s, "title"))
            , m_subtitle(makeTextLabel(u"Persiapan UN & USBN Geografi SMA/MA"_s, "subheading"))
            , m_titleFade(new QGraphicsOpacityEffect(m_title))
            , m_subtitleFade(new QGraphicsOpacityEffect(m_subtitle))
            , m_buttonSlot(new QVBoxLayout)
        {
            auto* layout = new QVBoxLayout(this);
            // The top margin leaves room for the round menu button in the corner.
            layout->setContentsMargins(20, theme::cornerSize(*this) + 16, 20, 28);
            layout->setSpacing(10);
            // The globe is the one item with a stretch, so it takes the spare height.
            layout->addWidget(m_art, 1);
            m_title->setAlignment(Qt::AlignCenter);
            m_subtitle->setAlignment(Qt::AlignCenter);
            m_title->setGraphicsEffect(m_titleFade);
            m_subtitle->setGraphicsEffect(m_subtitleFade);
            layout->addWidget(m_title);
            layout->addWidget(m_subtitle);
            layout->addSpacing(12);
            layout->addLayout(m_buttonSlot);
        }

        // The title starts to appear after screen 5 and the subtitle after screen 7, and both are
        // full at 10. Screen 8 gives the globe 0.8, the title 3 / 5 = 0.6 and the subtitle 1 / 3.
        // The bounds keep earlier screens at 0.
        void setScreen(int screen) override
        {
            m_art->setProgress(screen / 10.0);
            const double fade = qBound(0.0, (screen - 5) / 5.0, 1.0);
            m_titleFade->setOpacity(fade);
            m_subtitleFade->setOpacity(qBound(0.0, (screen - 7) / 3.0, 1.0));
        }

        ControlView* createChild(const stage::Control& child, const std::string& path) override
        {
            if (child.name() != "btn_hit")
                return nullptr;
            auto* button = makeButton<WrappingButton>(
                m_context, path, u"Mulai"_s, u"<b>Mulai</b>"_s, "accent");
            // The stretches of 1, 3 and 1 give the button about three fifths of the row. On a wide
            // window this limit stops its growth and the side stretches take up the rest.
            button->setMaximumWidth(fontMetrics().averageCharWidth() * 36);
            auto* row = new QHBoxLayout;
            row->addStretch(1);
            row->addWidget(button, 3);
            row->addStretch(1);
            m_buttonSlot->addLayout(row);
            return button;
        }

    private:
        const ViewContext& m_context;
        GlobeArt* m_art;
        QLabel* m_title;
        QLabel* m_subtitle;
        QGraphicsOpacityEffect* m_titleFade;
        QGraphicsOpacityEffect* m_subtitleFade;
        QVBoxLayout* m_buttonSlot;
    };

    // A run between two screens, drawn from its position.
    class RunPage final : public Page {
    public:
        RunPage(int first, const QString& from, const QString& to)
            : m_first(first)
            , m_art(new TransitionArt(from, to))
        {
            auto* layout = new QVBoxLayout(this);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(m_art);
        }

        // A run has nine screens, so progress goes from 0.1 on the first to 0.9 on the last. In
        // the run from 11, screen 15 gives (15 - 11 + 1) / 10 = 0.5.
        void setScreen(int screen) override { m_art->setProgress((screen - m_first + 1) / 10.0); }

    private:
        int m_first;
        TransitionArt* m_art;
    };

    // A choice button's control, its accessible name and its two-line face.
    struct ChoiceFace {
        // This view owns no text. It points at a literal or at a name in the catalogue, both of
        // which outlast the page.
        std::string_view button;
        QString accessibleName;
        QString face;
    };

    // The examination choice and the two package choices.
    class ChoicePage final : public Page {
    public:
        // Screen 20 offers the two examinations; the other choice screens list the packages of one
        // examination. Only the faces are gathered here. The buttons come later, when createChild
        // is called with their controls.
        ChoicePage(const ViewContext& context, int screen)
            : m_context(context)
            , m_frame(*this)
            , m_buttons(new QVBoxLayout)
        {
            m_frame.title().setText(u"Latihan Geografi"_s);
            QString heading;
            QString text;
            if (screen == 20) {
                heading = u"Pilih ujian"_s;
                text = u"Ujian mana yang ingin kamu latih? Setiap paket dikerjakan dalam 2 jam, "
                       "seperti ujian sebenarnya."_s;
                m_faces.push_back(
                    { "paketun_btn", u"UN, Ujian Nasional"_s, big(u"UN"_s, u"Ujian Nasional"_s) });
                m_faces.push_back({ "paketusbn_btn", u"USBN, Ujian Sekolah Berstandar Nasional"_s,
                    big(u"USBN"_s, u"Ujian Sekolah Berstandar Nasional"_s) });
            } else {
                // pageKeyFor sends only 20, 30 and 40 here, so anything but 30 in this branch is
                // 40.
                const packages::Exam exam
                    = screen == 30 ? packages::Exam::UN : packages::Exam::USBN;
                heading = wording::examName(exam);
                text = u"Pilih paket soal."_s;
                for (const auto& info : kCatalogue) {
                    if (info.exam != exam)
                        continue;
                    const QString name = wording::packageName(info);
                    // The heading above already names the examination, so a UN face shows just
                    // "Paket" and the edition. The accessible name stays the full package name,
                    // since it may be read without the heading.
                    const QString line = exam == packages::Exam::UN ? u"Paket "_s
                            + QString::fromLatin1(
                                info.edition.data(), qsizetype(info.edition.size()))
                                                                    : name;
                    m_faces.push_back({ info.choiceButton, name,
                        big(line, wording::packageContents(info) + u" · 2 jam"_s) });
                }
            }
            m_frame.column().addWidget(makeTextLabel(heading, "heading"));
            m_frame.column().addWidget(makeTextLabel(text, "muted"));
            m_buttons->setSpacing(12);
            m_frame.column().addLayout(m_buttons);
            m_frame.column().addStretch();
        }

        // A face's index in m_faces is also its button's rank, so the order in which the
        // constructor adds the faces matters.
        ControlView* createChild(const stage::Control& child, const std::string& path) override
        {
            for (std::size_t rank = 0; rank < m_faces.size(); ++rank) {
                const ChoiceFace& face = m_faces[rank];
                // A control that matches no face ends in null, so only the choices listed for this
                // screen get a button.
                if (face.button != child.name())
                    continue;
                auto* button = makeButton<WrappingButton>(
                    m_context, path, face.accessibleName, face.face, "choice");
                insertRanked(*m_buttons, button, static_cast<int>(rank));
                return button;
            }
            return nullptr;
        }

    private:
        const ViewContext& m_context;
        PageFrame m_frame;
        std::vector<ChoiceFace> m_faces;
        QVBoxLayout* m_buttons;
    };

    // A package's intro: what the package holds, the time and how it is scored.
    class IntroPage final : public Page {
    public:
        // The counts and the points per answer come from the catalogue entry, so this page follows
        // a change there without an edit.
        IntroPage(const ViewContext& context, int package)
            : m_context(context)
            , m_frame(*this)
        {
            const auto& info = infoOf(package);
            m_frame.title().setText(wording::examName(info.exam));
            auto& column = m_frame.column();
            column.addWidget(makeTextLabel(wording::packageName(info), "heading"));
            const QString points = wording::points(info.points);
            QString rules = u"<ul>"_s;
            rules += u"<li><b>%1</b>.</li>"_s.arg(wording::packageContents(info));
            // The two hours are written out in this text, not read from the package. The menu's
            // start panel, the choice page and the retry prompt spell them out too, so a change of
            // the time limit touches them all.
            rules
                += u"<li>Waktu mengerjakan <b>2 jam</b>; jam di atas layar menghitung mundur.</li>"_s;
            rules += u"<li>Setiap jawaban pilihan ganda yang benar bernilai <b>%1 poin</b>; "
                     "nilai penuh <b>100</b>. Jawaban salah tidak mengurangi nilai.</li>"_s.arg(
                         points);
            // A package without essays leaves this rule out, so the list never speaks of items the
            // student will not meet.
            if (info.essayCount > 0)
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
                u"Sentuh satu pilihan, A sampai E, untuk menjawab. Jawaban langsung tercatat "
                "di lembar jawaban dan soal berikutnya muncul; jawaban tidak bisa diubah. "
                "Tombol <b>Berhenti</b> mengakhiri tes lebih awal."_s));
            column.addStretch();
        }

        ControlView* createChild(const stage::Control& child, const std::string& path) override
        {
            if (child.name() != "mulai")
                return nullptr;
            auto* button = makeButton<WrappingButton>(
                m_context, path, u"Mulai mengerjakan"_s, u"<b>Mulai mengerjakan</b>"_s, "accent");
            m_frame.footer().addWidget(button);
            // This page has no syncPage of its own that would update the footer later, so it is
            // done as soon as the button is in.
            m_frame.updateFooter();
            return button;
        }

    private:
        const ViewContext& m_context;
        PageFrame m_frame;
    };

    // A whole attempt, from the first question to the finish screen: the clock and the stop
    // button stay in the top bar while the body shows each question, essay or the finish.
    class AttemptPage final : public Page {
    public:
        // Only the title is set here. The body depends on the screen and is built by setScreen.
        AttemptPage(const ViewContext& context, int package)
            : m_context(context)
            , m_package(package)
            , m_info(infoOf(package))
            , m_frame(*this)
        {
            m_frame.title().setText(wording::packageName(m_info));
        }

        // Replaces the whole body for each new screen, while the top bar and the frame stay. That
        // is how the clock and the stop button last through the attempt.
        void setScreen(int screen) override
        {
            // A repeated call must not rebuild the body, or the widgets createChild has put into
            // it would be lost. m_screen starts at 0, so the first real screen gets through.
            if (screen == m_screen)
                return;
            m_screen = screen;
            if (m_body) {
                // Hidden at once so that it never shows beside the new body, but deleted later, so
                // that a button inside it can finish handling the press that led here.
                m_body->hide();
                m_body->deleteLater();
            }
            m_body = new QWidget;
            auto* layout = new QVBoxLayout(m_body);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->setSpacing(12);
            // These point into the old body. Clearing them all first means that a slot the new
            // screen lacks reads as null, which createChild and syncPage test for.
            m_options = nullptr;
            m_finish = nullptr;
            m_contentSlot = nullptr;
            m_finishText = nullptr;
            const auto& items = m_context.app.packages().items(m_package);
            // Questions count from 1: if the first question were on screen 101, screen 112 would
            // give 112 - 101 + 1 = 12. Past the last question the number is not used.
            const int number = screen - m_info.firstQuestionScreen + 1;
            // The attempt's screens come in order: the questions, then the essays, then the
            // finish. A package without essays goes straight from the first branch to the last.
            if (screen <= m_info.lastQuestionScreen()) {
                layout->addWidget(makeTextLabel(
                    u"Soal %1 dari %2"_s.arg(number).arg(m_info.questionCount), "subheading"));
                m_contentSlot = new QVBoxLayout;
                layout->addLayout(m_contentSlot);
                // When the stage has a pane, createChild puts a PaneView into the slot, and adding
                // the question here as well would fill it twice. The stage must already be on the
                // new screen when this runs.
                const bool hasPane = m_context.app.stage().main().control("asp")
                    || m_context.app.stage().main().control("pane");
                if (!hasPane)
                    m_contentSlot->addWidget(
                        makeQuestionContent(items.questions[static_cast<std::size_t>(number - 1)]));
                m_options = new QVBoxLayout;
                m_options->setSpacing(8);
                layout->addLayout(m_options);
            } else if (screen <= m_info.lastAttemptScreen()) {
                // The first screen after the questions gives index 0.
                const auto& essay = items.essays[static_cast<std::size_t>(
                    screen - m_info.lastQuestionScreen() - 1)];
                layout->addWidget(
                    makeTextLabel(u"Soal uraian %1"_s.arg(essay.number), "subheading"));
                layout->addWidget(makeEssayContent(essay));
            } else {
                layout->addWidget(makeTextLabel(u"Tes selesai"_s, "heading"));
                m_finishText = makeTextLabel({});
                layout->addWidget(m_finishText);
                layout->addWidget(makeTextLabel(
                    u"Lihat skormu, lalu pelajari kunci jawaban dan pembahasannya."_s, "muted"));
                m_finish = new QVBoxLayout;
                layout->addLayout(m_finish);
            }
            // The stretch sits below everything and takes the spare height, so a short question
            // stays at the top.
            layout->addStretch();
            m_frame.column().addWidget(m_body);
            // The scroll area outlives the body, so without this a new question would open as far
            // down as the last one was left.
            m_frame.body().verticalScrollBar()->setValue(0);
        }

        void syncPage(const stage::Sequence& main) override
        {
            // m_finishText is set only on the finish screen. With 50 questions and 3 left blank
            // the text says 47 of 50.
            if (m_finishText) {
                const int answered = m_info.questionCount - unansweredCount(main, m_info);
                setTextIfChanged(*m_finishText,
                    u"Kamu menjawab %1 dari %2 soal pilihan ganda."_s.arg(answered).arg(
                        m_info.questionCount));
            }
            m_frame.updateFooter();
        }

        // Gives each control its widget and place. The top bar and footer are there on every
        // screen, but the pane, the score button and the options need a slot that setScreen makes
        // only for their own screens. Without it their names end in null.
        ControlView* createChild(const stage::Control& child, const std::string& path) override
        {
            const std::string& name = child.name();
            if (name == "timer_txt") {
                auto* clock
                    = new ClockLabel(m_context.app.packages().state(m_package), theme::kTeal);
                // Index 0 keeps the clock in front of the stop button, whichever of the two is
                // created first.
                m_frame.barEnd().insertWidget(0, clock);
                return clock;
            }
            if (name == "stopdulu") {
                auto* button = makeButton<WrappingButton>(
                    m_context, path, u"Berhenti"_s, u"Berhenti"_s, "bar");
                m_frame.barEnd().addWidget(button);
                return button;
            }
            if ((name == "asp" || name == "pane") && m_contentSlot) {
                auto* pane = new PaneView(m_context);
                m_contentSlot->addWidget(pane);
                return pane;
            }
            if (name == "tombollanjut") {
                auto* button = makeButton<WrappingButton>(
                    m_context, path, u"Lanjut"_s, u"<b>Lanjut</b>"_s, "accent");
                // The footer lies outside m_body, so rebuilding the body does not take this button
                // away.
                m_frame.footer().addWidget(button);
                return button;
            }
            if (name == "lihatskorebutton" && m_finish) {
                auto* button = makeButton<WrappingButton>(
                    m_context, path, u"Lihat skor"_s, u"<b>Lihat skor</b>"_s, "accent");
                m_finish->addWidget(button);
                return button;
            }
            // The option buttons, "tombol12c": the letter is the name's last character.
            const int option = name.back() - 'a';
            // For "tombol12c" the last character gives 'c' - 'a' = 2, the third option. The range
            // test turns away names that merely begin the same way, and m_options is null on
            // screens without options.
            if (name.starts_with("tombol") && option >= 0 && option < 5 && m_options) {
                // The question comes from the screen, not from the digits in the control's name,
                // so m_screen must be up to date by now.
                const int number = m_screen - m_info.firstQuestionScreen + 1;
                const auto& question = m_context.app.packages()
                                           .items(m_package)
                                           .questions[static_cast<std::size_t>(number - 1)];
                const QString letter = wording::optionLetter(option);
                // The accessible name gives only the question and the letter. The option's own
                // words follow in the description, with the markup taken out.
                auto* button = makeButton<WrappingButton>(m_context, path,
                    u"Soal %1, jawaban %2"_s.arg(number).arg(letter),
                    richText(question.options[static_cast<std::size_t>(option)]), "option");
                button->setBadge(letter);
                button->setAccessibleDescription(
                    wording::plainText(question.options[static_cast<std::size_t>(option)]));
                insertRanked(*m_options, button, option);
                return button;
            }
            return nullptr;
        }

    private:
        const ViewContext& m_context;
        int m_package;
        // Refers to an entry of the catalogue, so the page keeps no copy of it.
        const packages::PackageInfo& m_info;
        PageFrame m_frame;
        int m_screen = 0;
        // Turns null when the widget is deleted, so setScreen can test it before touching the old
        // body.
        QPointer<QWidget> m_body;
        // These four belong to m_body and hold only until the next setScreen clears or replaces
        // them.
        QVBoxLayout* m_contentSlot = nullptr;
        QVBoxLayout* m_options = nullptr;
        QVBoxLayout* m_finish = nullptr;
        QLabel* m_finishText = nullptr;
    };

    // The score screen: the score, the time that was left, how many answers were right, and
    // the ways on.
    class ScorePage final : public Page {
    public:
        // Lays out the fixed texts and leaves empty slots for the score, the clock, the buttons
        // and the retry prompt. createChild fills the slots as the controls turn up, so the order
        // on screen does not depend on the order of creation.
        ScorePage(const ViewContext& context, int package)
            : m_context(context)
            , m_package(package)
            , m_info(infoOf(package))
            , m_frame(*this)
            , m_scoreSlot(new QVBoxLayout)
            , m_timeRow(new QHBoxLayout)
            , m_correct(makeTextLabel({}))
            , m_buttons(new QVBoxLayout)
            , m_retrySlot(new QVBoxLayout)
        {
            m_frame.title().setText(u"Hasil · "_s + wording::packageName(m_info));
            auto& column = m_frame.column();
            auto* card = new QFrame;
            card->setProperty("role", u"card"_s);
            auto* cardLayout = new QVBoxLayout(card);
            cardLayout->setContentsMargins(16, 14, 16, 16);
            cardLayout->setSpacing(4);
            auto* caption = makeTextLabel(u"Skor kamu"_s, "muted");
            caption->setAlignment(Qt::AlignCenter);
            cardLayout->addWidget(caption);
            cardLayout->addLayout(m_scoreSlot);
            auto* outOf = makeTextLabel(u"dari 100"_s, "subheading");
            outOf->setAlignment(Qt::AlignCenter);
            cardLayout->addWidget(outOf);
            cardLayout->addSpacing(8);
            m_correct->setAlignment(Qt::AlignCenter);
            cardLayout->addWidget(m_correct);
            // The row now holds a stretch, the caption and another stretch, at indexes 0, 1 and 2.
            // The clock is later inserted by index, so a change here must be matched there.
            m_timeRow->addStretch();
            m_timeRow->addWidget(makeTextLabel(u"Sisa waktu"_s, "muted"));
            m_timeRow->addStretch();
            cardLayout->addLayout(m_timeRow);
            column.addWidget(card);
            m_buttons->setSpacing(10);
            column.addLayout(m_buttons);
            column.addLayout(m_retrySlot);
            column.addStretch();
        }

        void syncPage(const stage::Sequence& main) override
        {
            const auto& items = m_context.app.packages().items(m_package);
            // Counted from the marks on the stage against the key each time, apart from the score
            // label, which follows its own control.
            setTextIfChanged(*m_correct,
                u"Benar %1 dari %2 soal pilihan ganda"_s.arg(correctCount(main, m_info, items))
                    .arg(m_info.questionCount));
            // The retry prompt opens below the buttons; bring it into view when it does.
            const bool retryShown = m_retry && !m_retry->isHidden();
            // Scrolls only on the change from hidden to shown; doing it on every sync would pull
            // the page back whenever the student scrolls away. isHidden looks at the prompt's own
            // state, so it does not depend on whether the page itself is on screen yet.
            if (retryShown && !m_retryShown) {
                // Queued, so the layout has given the prompt its place first.
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        // By the time this runs the prompt may be gone, and the QPointer is then
                        // null. If the page itself is gone, Qt drops the call, because `this` is
                        // its context object.
                        if (m_retry)
                            m_frame.body().ensureWidgetVisible(m_retry);
                    },
                    Qt::QueuedConnection);
            }
            // Stored on every sync, so closing the prompt and opening it again scrolls to it once
            // more.
            m_retryShown = retryShown;
        }

        ControlView* createChild(const stage::Control& child, const std::string& path) override
        {
            const std::string& name = child.name();
            if (name == "total") {
                auto* score = new ScoreLabel;
                m_scoreSlot->addWidget(score);
                return score;
            }
            if (name == "timer_txt") {
                auto* clock
                    = new ClockLabel(m_context.app.packages().state(m_package), theme::kCard);
                // Index 2 is right after the caption and before the closing stretch, which keeps
                // caption and clock together in the middle.
                m_timeRow->insertWidget(2, clock);
                return clock;
            }
            if (name == "kunci" || name == "ulangi") {
                const bool key = name == "kunci";
                const QString text = key ? u"Kunci jawaban"_s : u"Ulangi"_s;
                auto* button = makeButton<WrappingButton>(
                    m_context, path, text, u"<b>%1</b>"_s.arg(text), key ? "" : "quiet");
                // The answer key gets the lower rank, 0, and the quieter retry button gets 1.
                insertRanked(*m_buttons, button, key ? 0 : 1);
                return button;
            }
            if (name == "responulangi") {
                auto* prompt
                    = new PromptView(m_context, PromptView::Look::Card, u"Mulai lagi dari awal?"_s,
                        u"Skor dan lembar jawaban ini akan dihapus, lalu waktu 2 jam dimulai lagi "
                        "dari soal 1."_s,
                        { { "mulaiulangi", u"Mulai lagi"_s, "accent" } });
                m_retrySlot->addWidget(prompt);
                // Kept so that syncPage can tell when the prompt opens; until then m_retry is null
                // and counts as not shown.
                m_retry = prompt;
                return prompt;
            }
            return nullptr;
        }

    private:
        const ViewContext& m_context;
        int m_package;
        const packages::PackageInfo& m_info;
        PageFrame m_frame;
        QVBoxLayout* m_scoreSlot;
        QHBoxLayout* m_timeRow;
        QLabel* m_correct;
        QVBoxLayout* m_buttons;
        QVBoxLayout* m_retrySlot;
        QPointer<PromptView> m_retry;
        bool m_retryShown = false;
    };

    // The answer key screen: its pager is the whole page.
    class AnswerKeyPage final : public Page {
    public:
        // The page is just an empty layout without margins until the pager's control arrives.
        AnswerKeyPage(const ViewContext& context, int package)
            : m_context(context)
            , m_package(package)
        {
            auto* layout = new QVBoxLayout(this);
            layout->setContentsMargins(0, 0, 0, 0);
        }

        ControlView* createChild(const stage::Control& child, const std::string&) override
        {
            // The pager's name differs from package to package, so it is looked up in the
            // catalogue rather than written here.
            if (child.name() != infoOf(m_package).pager)
                return nullptr;
            auto* pager = new AnswerKeyView(m_context, m_package);
            layout()->addWidget(pager);
            return pager;
        }

    private:
        const ViewContext& m_context;
        int m_package;
    };

} // namespace

// The default for pages that place no controls, such as the runs and the blank page: every control
// is turned down.
ControlView* Page::createChild(const stage::Control&, const std::string&)
{
    return nullptr;
}

// Does nothing, for pages that look the same on every screen they cover. The page kinds that span
// several screens override it.
void Page::setScreen(int) { }

void Page::syncPage(const stage::Sequence&) { }

// Screens that share a page give equal keys: 3 and 9 both give Opening with first screen 1, and
// each screen of an attempt gives that package's first question screen. A caller can therefore
// keep its page for as long as the key stays the same.
PageKey pageKeyFor(int screen)
{
    if (screen >= 1 && screen <= 10)
        return { PageKind::Opening, -1, 1 };
    // The runs cover 11 to 19, 21 to 29 and 31 to 39. The tens between and after them are the
    // choice screens, tested next.
    for (const int first : { 11, 21, 31 }) {
        if (screen >= first && screen < first + 9)
            return { PageKind::Run, -1, first };
    }
    if (screen == 20 || screen == 30 || screen == 40)
        return { PageKind::Choice, -1, screen };
    const int package = packageAt(screen);
    // Must come before infoOf, which needs a valid index.
    if (package < 0)
        return {};
    const auto& info = infoOf(package);
    if (screen == info.introScreen)
        return { PageKind::Intro, package, screen };
    // The questions, the essays and the finish all fall in this range, so one AttemptPage serves
    // the whole attempt.
    if (screen >= info.firstQuestionScreen && screen <= info.finishScreen)
        return { PageKind::Attempt, package, info.firstQuestionScreen };
    if (screen == info.scoreScreen)
        return { PageKind::Score, package, screen };
    if (screen == info.answerKeyScreen)
        return { PageKind::AnswerKey, package, screen };
    // A screen that belongs to a package but matches none of its known places gets the default
    // key.
    return {};
}

// Pages keep a reference to `context`, so it must outlive them. The result is never null.
std::unique_ptr<Page> makePage(const PageKey& key, const ViewContext& context)
{
    switch (key.kind) {
    case PageKind::Opening:
        return std::make_unique<OpeningPage>(context);
    case PageKind::Run:
        // The first screen tells the three runs apart: 11 leads to the choice of examination, 21
        // to UN and 31 to USBN. The two texts are what the run starts from and what it ends on.
        if (key.first == 11)
            return std::make_unique<RunPage>(key.first, u"Latihan Geografi"_s, u"Pilih ujian"_s);
        return std::make_unique<RunPage>(
            key.first, u"Pilih ujian"_s, key.first == 21 ? u"Ujian Nasional"_s : u"USBN"_s);
    case PageKind::Choice:
        return std::make_unique<ChoicePage>(context, key.first);
    case PageKind::Intro:
        return std::make_unique<IntroPage>(context, key.package);
    case PageKind::Attempt:
        return std::make_unique<AttemptPage>(context, key.package);
    case PageKind::Score:
        return std::make_unique<ScorePage>(context, key.package);
    case PageKind::AnswerKey:
        return std::make_unique<AnswerKeyPage>(context, key.package);
    case PageKind::Blank:
        break;
    }
    // A plain Page takes no controls and ignores every screen, so the caller can treat a blank
    // screen like all the others.
    return std::make_unique<Page>();
}

} // namespace window
