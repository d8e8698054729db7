// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/widgets/controls.h"

namespace web::widgets {

namespace {

    // Flattens the stage's nested sequences into one list and makes buttons from its entries. The
    // constructor counts the whole tree, reserves that many places, and then collect() fills them
    // depth first, each owner ahead of the controls nested in it. Entries point at their owners
    // within the same vector, so the count and the walk must cover the same controls. The lookups
    // scan the list in order and return pointers into it or null, and button() turns null into
    // "draw nothing".
    std::size_t countControls(const stage::Sequence& sequence)
    {
        std::size_t count = 0;
        for (const auto& control : sequence.controls()) {
            ++count;
            if (const stage::Sequence* nested = control->sequence())
                count += countControls(*nested);
        }
        return count;
    }

} // namespace

LiveControls::LiveControls(const stage::Sequence& main)
{
    // Must come before collect(): if the vector grew during the walk, it would move its entries
    // and leave the owner pointers dangling.
    m_controls.reserve(countControls(main));
    collect(main, nullptr);
}

void LiveControls::collect(const stage::Sequence& sequence, const LiveControl* owner)
{
    for (const auto& control : sequence.controls()) {
        // A control "b" nested in a control "a" of the main sequence gets the path "a/b".
        const std::string path = owner ? owner->path + '/' + control->name() : control->name();
        const bool shown = (!owner || owner->shown) && control->isVisible();
        // The reference stays good while the nested call appends more entries, since the room for
        // them is already reserved.
        const LiveControl& live = m_controls.emplace_back(
            LiveControl { control.get(), owner, path, app::Face::roleOf(*control), shown });
        if (const stage::Sequence* nested = control->sequence())
            collect(*nested, &live);
    }
}

const LiveControl* LiveControls::find(model::RoleKind kind) const
{
    for (const LiveControl& live : m_controls) {
        if (live.role.kind == kind)
            return &live;
    }
    return nullptr;
}

const LiveControl* LiveControls::findOnMain(model::RoleKind kind) const
{
    return findOwnedBy(nullptr, kind);
}

const LiveControl* LiveControls::findIn(const LiveControl& owner, model::RoleKind kind) const
{
    return findOwnedBy(&owner, kind);
}

// Owners are compared by address, so `owner` must be an entry of this list, not a copy. Null
// matches the main sequence; controls nested deeper than one level below `owner` are passed over.
const LiveControl* LiveControls::findOwnedBy(const LiveControl* owner, model::RoleKind kind) const
{
    for (const LiveControl& live : m_controls) {
        if (live.owner == owner && live.role.kind == kind)
            return &live;
    }
    return nullptr;
}

const LiveControl* LiveControls::find(model::RoleKind kind, model::PackageId package) const
{
    for (const LiveControl& live : m_controls) {
        // A role without a package doesn't equal any `package`, so it is skipped.
        if (live.role.kind == kind && live.role.package == package)
            return &live;
    }
    return nullptr;
}

// Hidden controls are included, and the pointers last as long as this object.
std::vector<const LiveControl*> LiveControls::all(model::RoleKind kind) const
{
    std::vector<const LiveControl*> found;
    for (const LiveControl& live : m_controls) {
        if (live.role.kind == kind)
            found.push_back(&live);
    }
    return found;
}

Json button(
    const LiveControl* live, const std::string& name, Json face, std::string_view cls, Focus focus)
{
    if (!live || !live->shown)
        return nullptr;
    Json attributes { { "type", "button" }, { "class", "btn " + std::string(cls) },
        { "data-tap", live->path } };
    // The type is tested first because get<std::string>() throws on anything else. A face that is
    // an element, such as the bold one, therefore gets the label even when its text equals the
    // name.
    if (!face.is_string() || face.get<std::string>() != name)
        attributes["aria-label"] = name;
    if (focus == Focus::Take)
        attributes["data-focus"] = "1";
    Json made = element("button", std::move(attributes));
    made.push_back(std::move(face));
    return made;
}

Json button(const LiveControl* live, const std::string& name, std::string_view cls, Focus focus)
{
    return button(live, name, Json(name), cls, focus);
}

Json boldButton(const LiveControl* live, const std::string& name, std::string_view cls)
{
    return button(live, name, textElement("b", "", name), cls);
}

} // namespace web::widgets
