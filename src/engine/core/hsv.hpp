#pragma once

#include "engine/core/color.hpp"

namespace Engine {

/// A colour as hue (a share of the circle, from red), saturation and value.
struct Hsv {
    float Hue = 0.0f;
    float Saturation = 0.0f;
    float Value = 0.0f;

    static Hsv From(const Color& color) {
        const float most = glm::max(color.R, glm::max(color.G, color.B));
        const float range = most - glm::min(color.R, glm::min(color.G, color.B));
        if (range == 0.0f || most <= 0.0f) {
            return {0.0f, 0.0f, most};
        }
        const float sector = most == color.R   ? (color.G - color.B) / range
                             : most == color.G ? 2.0f + (color.B - color.R) / range
                                               : 4.0f + (color.R - color.G) / range;
        return {glm::fract(sector / kSectors), range / most, most};
    }

    Hsv Shifted(float saturation, float value) const { return {Hue, Saturation + saturation, Value + value}; }

    /// Opaque. Nothing is clamped, so a value above 1 gives channels above 1.
    Color ToColor() const {
        const auto channel = [this](float offset) {
            const float place = glm::mod(offset + Hue * kSectors, kSectors);
            return Value * (1.0f - Saturation * Clamp01(glm::min(place, 4.0f - place)));
        };
        return {channel(5.0f), channel(3.0f), channel(1.0f)};
    }

private:
    static constexpr float kSectors = 6.0f;
};

} // namespace Engine
