/*
 * Decides which page class shows a screen, and holds the do-nothing defaults of Page. pageKeyFor
 * reduces a screen to a key with just what tells its page from the others, and makePage builds the
 * page for a key. Screens with equal keys can share one page, so a further field set in a key
 * splits pages that were one.
 */
#include "qt/pages/page.h"

#include "qt/pages/answer_key_page.h"
#include "qt/pages/attempt_page.h"
#include "qt/pages/choice_page.h"
#include "qt/pages/intro_page.h"
#include "qt/pages/opening_page.h"
#include "qt/pages/run_page.h"
#include "qt/pages/score_page.h"

namespace qt::pages {

using model::ScreenKind;

ControlView* Page::createChild(const stage::Control&, const std::string&)
{
    return nullptr;
}

void Page::setScreen(const model::Screen&) { }

void Page::syncPage() { }

PageKey pageKeyFor(const model::Screen& screen)
{
    PageKey key;
    switch (screen.kind) {
    // Neither sets more than the kind, so the title screen's key equals the opening's.
    case ScreenKind::Opening:
    case ScreenKind::Title:
        key.kind = PageKind::Opening;
        break;
    case ScreenKind::Run:
        key.kind = PageKind::Run;
        key.run = screen.run;
        break;
    case ScreenKind::ExamChoice:
    case ScreenKind::PackageChoice:
        key.kind = PageKind::Choice;
        key.exam = screen.exam;
        break;
    case ScreenKind::Intro:
        key.kind = PageKind::Intro;
        key.package = screen.package;
        break;
    // Only the package is kept, so the questions, essays and finish of one package have equal
    // keys; its score screen differs by kind.
    case ScreenKind::Question:
    case ScreenKind::Essay:
    case ScreenKind::Finish:
        key.kind = PageKind::Attempt;
        key.package = screen.package;
        break;
    case ScreenKind::Score:
        key.kind = PageKind::Score;
        key.package = screen.package;
        break;
    case ScreenKind::AnswerKey:
        key.kind = PageKind::AnswerKey;
        key.package = screen.package;
        break;
    case ScreenKind::Unused:
        break;
    }
    return key;
}

std::unique_ptr<Page> makePage(const PageKey& key, const ViewContext& context)
{
    switch (key.kind) {
    case PageKind::Opening:
        return std::make_unique<OpeningPage>(context);
    case PageKind::Run:
        return std::make_unique<RunPage>(context);
    case PageKind::Choice:
        return std::make_unique<ChoicePage>(context);
    case PageKind::Intro:
        return std::make_unique<IntroPage>(context);
    case PageKind::Attempt:
        // A key without its package cannot make this page and ends at the plain one below.
        if (key.package)
            return std::make_unique<AttemptPage>(context, *key.package);
        break;
    case PageKind::Score:
        if (key.package)
            return std::make_unique<ScorePage>(context, *key.package);
        break;
    case PageKind::AnswerKey:
        return std::make_unique<AnswerKeyPage>(context);
    case PageKind::Blank:
        break;
    }
    // The plain page draws nothing of the scene, and its createChild returns null for every
    // control.
    return std::make_unique<Page>();
}

} // namespace qt::pages
