/*
 * Looks up a material's named values, with zeros standing in for a missing name, and derives its
 * glow from them.
 */
#include "engine/render/material.hpp"

#include <algorithm>

namespace Engine {

float Material::GetFloat(const std::string& name) const {
    const float* value = _floats.Find(name);
    return value ? *value : 0.0f;
}

Color Material::GetColor(const std::string& name) const {
    const Engine::Color* value = _colors.Find(name);
    return value ? *value : Engine::Color{0.0f, 0.0f, 0.0f, 0.0f};
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::ranges::find(_keywords, keyword) != _keywords.end();
}

void Material::EnableKeyword(std::string keyword) {
    // Keeps each keyword in the list once, however often it is enabled.
    if (!IsKeywordEnabled(keyword)) {
        _keywords.push_back(std::move(keyword));
    }
}

Vec3 Material::Emission() const {
    // The keyword without the colour adds nothing, and the colour without the keyword is ignored.
    // Alpha is dropped.
    return IsKeywordEnabled("_EMISSION") ? Vec3{GetColor("_EmissionColor").ToVec4()} : Vec3{};
}

} // namespace Engine
