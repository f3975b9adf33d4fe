/*
 * Makes type names readable by demangling them and putting dots between scopes. A name that cannot
 * be demangled is used raw.
 */
#include "engine/core/type_name.hpp"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string TypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> readable{
        abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free};
    std::string name = readable ? readable.get() : type.name();
    for (size_t at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
        // Erasing one colon leaves the other to overwrite: "A::B", "A:B", "A.B".
        name.erase(at, 1)[at] = '.';
    }
    return name;
}

} // namespace Engine
