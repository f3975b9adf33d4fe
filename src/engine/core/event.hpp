#pragma once

#include "engine/core/object.hpp"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// Calls its handlers in the order they were added. A handler ends with its owner. Handlers added or removed while
/// the event is being raised count from the next time.
template <class... Arguments>
class Event {
public:
    void Add(const Object* owner, std::function<void(Arguments...)> handler) {
        Append({UntypedRef{owner}, {}, std::move(handler)});
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner* owner, Method method) {
        Append(
            {UntypedRef{owner}, method, [owner, method](Arguments... arguments) { (owner->*method)(arguments...); }});
    }

    /// Like `Add`, but however often it is called the method is there once, at the end.
    template <class Owner, class Method>
    void AddUnique(Owner* owner, Method method) {
        Remove(owner, method);
        Add(owner, method);
    }

    template <class Method>
    void Remove(const Object* owner, Method method) {
        Handlers kept = Living();
        std::erase_if(kept, [&](const Handler& handler) {
            const Method* added = std::any_cast<Method>(&handler.Method);
            return handler.Owner.Target() == owner && added && *added == method;
        });
        _handlers = std::make_shared<const Handlers>(std::move(kept));
    }

    void Clear() { _handlers.reset(); }

    void Raise(Arguments... arguments) const {
        if (const auto handlers = _handlers) {
            for (const Handler& handler : *handlers) {
                if (handler.Owner) {
                    handler.Call(arguments...);
                }
            }
        }
    }

private:
    struct Handler {
        UntypedRef Owner;
        std::any Method;
        std::function<void(Arguments...)> Call;
    };
    using Handlers = std::vector<Handler>;

    Handlers Living() const {
        Handlers living = _handlers ? *_handlers : Handlers{};
        std::erase_if(living, [](const Handler& handler) { return !handler.Owner; });
        return living;
    }

    void Append(Handler handler) {
        Handlers extended = Living();
        extended.push_back(std::move(handler));
        _handlers = std::make_shared<const Handlers>(std::move(extended));
    }

    /// Replaced rather than changed, so that a raise keeps the list it began with.
    std::shared_ptr<const Handlers> _handlers;
};

} // namespace Engine
