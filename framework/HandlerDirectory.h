#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Brindle {

// A manager's pages or dialogs, known by the names of their objects.
template <class Handler>
class HandlerDirectory {
public:
    // Hides it. The second of two with one name is refused with an error.
    void Register(Handler& handler) {
        handler.Owner().SetActive(false);
        const Handler* namesake = Find(handler.Owner().Name());
        if (!namesake)
            handlers.emplace_back(handler);
        else if (namesake != &handler)
            Log::Error("Two screens are named \"{}\"; the second cannot be opened", handler.Owner().Name());
    }

    void RegisterChildren(const Object& parent) {
        for (Object* child : std::vector(parent.Children()))
            if (auto* handler = child->Get<Handler>()) Register(*handler);
    }

    Handler* Find(std::string_view name) const {
        for (Handler* handler : handlers)
            if (handler && handler->Owner().Name() == name) return handler;
        return nullptr;
    }

    const std::vector<Handle<Handler>>& All() const { return handlers; }

private:
    std::vector<Handle<Handler>> handlers;
};

}  // namespace Brindle
