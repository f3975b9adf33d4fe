#pragma once

#include "engine/physics/contacts.hpp"

#include <vector>

class btDispatcher;
class btPersistentManifold;

namespace Engine {

/// Tells listeners what touched in a step. Contacts that nobody would hear of are not looked into.
class ContactReporter {
public:
    void Report(btDispatcher& dispatcher);

private:
    struct Touch {
        Ref<Collider> First;
        Collision AsSeenByFirst;
        bool IsTrigger;

        bool IsSamePair(const Touch& other) const;
        Collision AsSeenBySecond() const;
    };

    void Gather(const btPersistentManifold& manifold);
    static void Tell(const Touch& touch, void (ContactListener::*callback)(const Collision&));
    static void Tell(const Touch& touch, void (ContactListener::*callback)(Collider&));

    std::vector<Touch> _touches;
    std::vector<Touch> _earlier;
};

} // namespace Engine
