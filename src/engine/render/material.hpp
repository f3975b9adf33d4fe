#pragma once

#include "engine/core/color.hpp"
#include "engine/core/fields.hpp"
#include "engine/core/ordered_map.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// How a surface is drawn. Everything that shares the asset changes with it, which is how a whole level is tinted.
/// With the keyword "_EMISSION" on, the colour "_EmissionColor" is added whatever the light.
class Material {
public:
    Engine::Color Color; ///< Multiplies the mesh's own colours, its glowing parts excepted.
    std::string Shader = "Cel";
    bool Unlit = false;
    bool Transparent = false;
    bool Additive = false; ///< Brightens what is behind it. Implies `Transparent`.
    float Rim = 0.0f;      ///< 0 to 1: how far a transparent surface clears where it faces the eye, like a bubble.

    bool HasProperty(const std::string& name) const { return _floats.Contains(name) || _colors.Contains(name); }

    /// Zero for a property that was never set.
    float GetFloat(const std::string& name) const;
    Engine::Color GetColor(const std::string& name) const;
    void SetFloat(std::string name, float value) { _floats.Set(std::move(name), value); }
    void SetColor(std::string name, const Engine::Color& value) { _colors.Set(std::move(name), value); }

    bool IsKeywordEnabled(std::string_view keyword) const;
    void EnableKeyword(std::string keyword);

    /// The light that it gives off by itself.
    Vec3 Emission() const;

private:
    OrderedMap<std::string, float> _floats;
    OrderedMap<std::string, Engine::Color> _colors;
    std::vector<std::string> _keywords;

    FIELDS(Color, Shader, Unlit, Transparent, Additive, Rim, _floats, _colors, _keywords)
};

} // namespace Engine
