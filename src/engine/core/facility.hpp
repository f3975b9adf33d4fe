#pragma once

#include "engine/core/type_name.hpp"

#include <stdexcept>

namespace Engine {

/// A piece of engine state that is reached from anywhere through `T::Get()`. The `Runtime` owns one of each, so they
/// begin and end with a run.
template <class T>
class Facility {
public:
    Facility(const Facility&) = delete;
    Facility& operator=(const Facility&) = delete;

    static bool Exists() { return _current != nullptr; }

    static T& Get() {
        if (!_current) {
            throw std::logic_error(TypeName<T>() + " was asked for outside a run.");
        }
        return static_cast<T&>(*_current);
    }

protected:
    Facility() {
        if (_current) {
            throw std::logic_error("Only one " + TypeName<T>() + " can exist at a time.");
        }
        _current = this;
    }
    ~Facility() { _current = nullptr; }

private:
    static inline Facility* _current = nullptr;
};

} // namespace Engine
