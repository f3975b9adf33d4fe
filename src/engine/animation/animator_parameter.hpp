#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// Names a parameter of an animator. The id is a hash of the name: keep one in a constant where it is used often.
struct AnimatorParameter {
    int Id = 0;

    constexpr AnimatorParameter() = default;
    constexpr AnimatorParameter(int id) : Id(id) {}
    constexpr AnimatorParameter(std::string_view name) : Id(Hash(name)) {}
    constexpr AnimatorParameter(const char* name) : Id(Hash(name)) {}
    AnimatorParameter(const std::string& name) : Id(Hash(name)) {}

    constexpr bool operator==(const AnimatorParameter&) const = default;

private:
    /// FNV-1a.
    static constexpr int Hash(std::string_view name) {
        uint32_t hash = 2166136261u;
        for (const char letter : name) {
            hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
        }
        return static_cast<int>(hash);
    }
};

} // namespace Engine
