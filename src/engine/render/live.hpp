#pragma once

#include "engine/core/facility.hpp"
#include "engine/core/roster.hpp"
#include "engine/scene/component.hpp"

namespace Engine {

/// The live components of one kind, in the order they became live.
template <class T>
class Live : public Facility<Live<T>> {
public:
    static Roster<T>& All() { return Live::Get()._members; }

    /// Null when there is none.
    static T* Newest() {
        T* newest = nullptr;
        All().ForEach([&newest](T& member) { newest = &member; });
        return newest;
    }

private:
    Roster<T> _members;
};

/// The base of a component `T` that is found in `Live<T>`.
template <class T>
class Listed : public Component {
public:
    void OnEnable() override { Live<T>::All().Add(static_cast<T&>(*this)); }
    void OnDisable() override { Live<T>::All().Remove(static_cast<T&>(*this)); }
};

} // namespace Engine
