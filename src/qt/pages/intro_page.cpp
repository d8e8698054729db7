/*
 * Draws a package's introduction: a heading, a card with the rules as a list, the how-to text and,
 * under them, a slot for the start button. The constructor reads the scene's texts once; there is
 * no syncPage here, so a later change in the scene does not reach them. createChild fills the slot
 * when the start control comes.
 */
#include "qt/pages/intro_page.h"

#include "qt/widgets/buttons.h"
#include "qt/widgets/content_view.h"
#include "qt/widgets/strings.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace qt::pages {

using namespace Qt::StringLiterals;
using widgets::makePlainLabel;
using widgets::makeTextLabel;
using widgets::toQString;

IntroPage::IntroPage(const ViewContext& context)
    : m_context(context)
    , m_frame(*this)
    , m_start(new QVBoxLayout)
{
    if (context.scene.header)
        m_frame.title().setText(toQString(context.scene.header->title));
    const auto* intro = std::get_if<scene::IntroScreen>(&context.scene.body);
    // Without an intro body only the slot is placed: it was made without a parent, and a button
    // added to it needs a layout that belongs to the page.
    if (!intro) {
        m_frame.column().addLayout(m_start);
        return;
    }
    auto& column = m_frame.column();
    // The rules and their start button stand together in the middle of a tall window.
    column.addStretch();
    column.addWidget(makePlainLabel(intro->heading, "heading"));
    // The rules and the how-to are in the app's own light markup.
    QString rules = u"<ul>"_s;
    // Nothing is escaped here, so that markup inside a rule can take effect.
    for (const std::string& rule : intro->rules)
        rules += u"<li>"_s + toQString(rule) + u"</li>"_s;
    rules += u"</ul>"_s;
    auto* card = new QFrame;
    card->setProperty("role", u"card"_s);
    auto* cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(14, 12, 14, 12);
    cardLayout->addWidget(makePlainLabel(intro->rulesTitle, "subheading"));
    cardLayout->addWidget(makeTextLabel(rules));
    column.addWidget(card);
    column.addWidget(makeTextLabel(toQString(intro->howTo)));
    column.addLayout(m_start);
    column.addStretch();
}

ControlView* IntroPage::createChild(const stage::Control& child, const std::string& path)
{
    if (app::Face::roleOf(child).kind != model::RoleKind::IntroStart)
        return nullptr;
    widgets::ActionView* button
        = widgets::makeActionButton(m_context, scene::button(m_context.face, child, path));
    button->setMostCharacters(widgets::kActionCharacters);
    m_start->addLayout(widgets::centredRow(button));
    return button;
}

} // namespace qt::pages
