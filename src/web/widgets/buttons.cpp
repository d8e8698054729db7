// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/buttons.h"

namespace web::widgets {

namespace {

    // Turns a scene's button into a JSON button element. The look picks the classes, the visible
    // face is built from label, below and note, and one shared step puts class, tap path and focus
    // mark together. Both public overloads go through that step and differ in the face they pass
    // and in when they add an aria-label.
    std::string_view lookClass(scene::Look look)
    {
        switch (look) {
        case scene::Look::Accent:
            return "btn accent";
        case scene::Look::Plain:
            return "btn";
        case scene::Look::Quiet:
            return "btn quiet";
        case scene::Look::Bar:
            return "btn bar";
        case scene::Look::Choice:
            return "btn choice";
        case scene::Look::Option:
            return "btn option";
        case scene::Look::MenuItem:
            return "btn menu-item";
        case scene::Look::Corner:
            return "btn corner-button";
        case scene::Look::Backdrop:
            return "btn backdrop";
        }
        return "btn";
    }

    // A lone label comes back bare, as a plain string or a bold element; with a line below or a
    // note, the parts go into one "face" span, where a plain label needs its own "line" span.
    Json faceOf(const scene::Button& button)
    {
        Json label = button.bold ? textElement("b", "", button.label) : Json(button.label);
        if (button.below.empty() && button.note.empty())
            return label;
        Json face = element("span", { { "class", "face" } });
        face.push_back(button.bold ? std::move(label) : textElement("span", "line", button.label));
        if (!button.below.empty())
            face.push_back(textElement("span", "below", button.below));
        if (!button.note.empty())
            face.push_back(textElement("span", "note", button.note));
        return face;
    }

    // The words a face shows, as a screen reader would take them from it.
    std::string wordsOf(const scene::Button& button)
    {
        std::string words = button.label;
        for (const std::string* part : { &button.below, &button.note }) {
            if (!part->empty())
                words += ' ' + *part;
        }
        return words;
    }

    Json tappable(const scene::Button& button, Json face)
    {
        std::string cls(lookClass(button.look));
        Json attributes { { "type", "button" }, { "data-tap", button.tap } };
        // An ended button keeps its tap path and gets aria-disabled, not the disabled attribute,
        // so it can still be focused.
        if (button.ended) {
            cls += " ended";
            attributes["aria-disabled"] = "true";
        }
        attributes["class"] = std::move(cls);
        if (button.takesFocus)
            attributes["data-focus"] = "1";
        Json made = element("button", std::move(attributes));
        made.push_back(std::move(face));
        return made;
    }

} // namespace

Json button(const scene::Button& button, Json face)
{
    Json made = tappable(button, std::move(face));
    made[1]["aria-label"] = button.name;
    return made;
}

Json button(const scene::Button& button)
{
    Json made = tappable(button, faceOf(button));
    // Label "Mulai" with note "50 soal" reads "Mulai 50 soal"; a name equal to that needs no
    // aria-label.
    if (button.name != wordsOf(button))
        made[1]["aria-label"] = button.name;
    return made;
}

void appendButton(Json& parent, const std::optional<scene::Button>& button)
{
    // The parameter hides the function of the same name, hence the qualified call.
    if (button)
        parent.push_back(widgets::button(*button));
}

} // namespace web::widgets
