#pragma once

#include "stage/sequence.h"

#include <deque>
#include <string>
#include <string_view>

namespace stage {

// Owns the app's tap handlers for the whole run, at stable addresses. Names may repeat: the
// corner menu's variants each have their own `paket1`.
class HandlerTable {
public:
    const Handler& add(std::string name, std::function<void(Sequence&)> run)
    {
        return m_handlers.emplace_back(Handler { std::move(name), std::move(run) });
    }

    const Handler* find(std::string_view name) const
    {
        for (const Handler& handler : m_handlers) {
            if (handler.name == name)
                return &handler;
        }
        return nullptr;
    }

private:
    std::deque<Handler> m_handlers;
};

} // namespace stage
