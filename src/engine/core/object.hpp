#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

namespace Engine {

/// Anything whose end others must be able to notice: the target of a `Ref`, the owner of a handler, routine or tween.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

private:
    friend class UntypedRef;

    /// Outlives the object for as long as a `Ref` holds it.
    struct Anchor {
        Object* Target;
        size_t Holders;
    };

    mutable Anchor* _anchor = nullptr;
};

/// The part of `Ref` that does not depend on the target's type.
class UntypedRef {
public:
    UntypedRef() = default;
    explicit UntypedRef(const Object* target);
    UntypedRef(const UntypedRef& other) : _anchor(other._anchor) {
        if (_anchor) {
            ++_anchor->Holders;
        }
    }
    UntypedRef(UntypedRef&& other) noexcept : _anchor(std::exchange(other._anchor, nullptr)) {}
    UntypedRef& operator=(UntypedRef other) noexcept {
        std::swap(_anchor, other._anchor);
        return *this;
    }
    ~UntypedRef() {
        if (_anchor) {
            Release(_anchor);
        }
    }

    Object* Target() const { return _anchor ? _anchor->Target : nullptr; }
    explicit operator bool() const { return Target() != nullptr; }

protected:
    [[noreturn]] static void ThrowDead(const std::type_info& type);

private:
    friend class Object;
    static void Release(Object::Anchor* anchor);

    Object::Anchor* _anchor = nullptr;
};

/// Points at an object without owning it. Tests false once the object is gone; following it then throws.
template <class T>
class Ref : public UntypedRef {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : UntypedRef(target) {}

    template <class Derived>
    requires std::derived_from<Derived, T> Ref(const Ref<Derived>& other) : UntypedRef(other) {}

    /// Null when empty or gone.
    T* Get() const { return static_cast<T*>(Target()); }

    T& operator*() const {
        if (!Target()) {
            ThrowDead(typeid(T));
        }
        return *Get();
    }
    T* operator->() const { return &**this; }

    bool operator==(const Ref& other) const { return Target() == other.Target(); }
    bool operator==(const Object* other) const { return Target() == other; }
};

} // namespace Engine
