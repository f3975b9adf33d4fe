/*
 * Lets references notice an object's end through a shared anchor, which the first reference
 * creates and the last holder deletes.
 */
#include "engine/core/object.hpp"

#include "engine/core/type_name.hpp"

#include <stdexcept>

namespace Engine {

Object::~Object() {
    if (_anchor) {
        _anchor->Target = nullptr;
        UntypedRef::Release(_anchor);
    }
}

UntypedRef::UntypedRef(const Object* target) {
    if (!target) {
        return;
    }
    if (!target->_anchor) {
        // The 1 is the object's own hold; the new reference adds its own below, making 2.
        target->_anchor = new Object::Anchor{const_cast<Object*>(target), 1};
    }
    _anchor = target->_anchor;
    ++_anchor->Holders;
}

void UntypedRef::Release(Object::Anchor* anchor) {
    if (--anchor->Holders == 0) {
        delete anchor;
    }
}

void UntypedRef::ThrowDead(const std::type_info& type) {
    throw std::logic_error("Followed a reference to a " + TypeName(type) + " that is not there.");
}

} // namespace Engine
