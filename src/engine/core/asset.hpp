#pragma once

#include "engine/core/type_name.hpp"

#include <concepts>
#include <memory>
#include <stdexcept>
#include <utility>

namespace Engine {

/// A piece of content that is loaded once and shared. Content names it by its path, or writes it in place.
/// Following an empty one throws.
template <class T>
class Asset {
public:
    Asset() = default;
    explicit Asset(std::shared_ptr<T> value) : _value(std::move(value)) {}

    template <class Derived>
    requires std::derived_from<Derived, T> Asset(const Asset<Derived>& other) : _value(other.Share()) {}

    T* Get() const { return _value.get(); }
    const std::shared_ptr<T>& Share() const { return _value; }
    explicit operator bool() const { return _value != nullptr; }

    T& operator*() const {
        if (!_value) {
            throw std::logic_error("Followed an empty asset of type " + TypeName<T>() + ".");
        }
        return *_value;
    }
    T* operator->() const { return &**this; }

    bool operator==(const Asset&) const = default;

private:
    std::shared_ptr<T> _value;
};

template <class T, class... Arguments>
Asset<T> MakeAsset(Arguments&&... arguments) {
    return Asset<T>{std::make_shared<T>(std::forward<Arguments>(arguments)...)};
}

} // namespace Engine
