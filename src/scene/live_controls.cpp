// SPDX-FileCopyrightText: 2026 Latihan Geografi developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "scene/live_controls.h"

namespace scene {

namespace {

    // Walks nested sequences the same way as collect(), so the total matches the number of entries
    // collect() appends.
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
    // Must come before collect(): growing the vector during the walk would leave the owner
    // pointers already stored dangling.
    m_controls.reserve(countControls(main));
    collect(main, nullptr);
}

// Depth first: a control is entered before those nested in it, so every lookup meets an owner
// ahead of its contents.
void LiveControls::collect(const stage::Sequence& sequence, const LiveControl* owner)
{
    for (const auto& control : sequence.controls()) {
        // An owner at "a/b" holding "c" gives "a/b/c"; on the main sequence the path is the bare
        // name.
        const std::string path = owner ? owner->path + '/' + control->name() : control->name();
        // Hidden controls are entered too, so a lookup can return one whose `shown` is false.
        const bool shown = (!owner || owner->shown) && control->isVisible();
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

// Compares owners by address, so `owner` must be an entry of this object, not a copy. Deeper
// descendants don't match.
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
        if (live.role.kind == kind && live.role.package == package)
            return &live;
    }
    return nullptr;
}

// The pointers lead into m_controls and are valid only while this object lives.
std::vector<const LiveControl*> LiveControls::all(model::RoleKind kind) const
{
    std::vector<const LiveControl*> found;
    for (const LiveControl& live : m_controls) {
        if (live.role.kind == kind)
            found.push_back(&live);
    }
    return found;
}

} // namespace scene
