#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// The full name with dots between its scopes: `Client.DeadState`.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

} // namespace Engine
