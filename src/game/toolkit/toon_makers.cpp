/*
 * Turns the main colour of each listed material into toon tones and writes them to the material
 * itself, so everything that uses the material changes. Both tools go through `SetTones` and
 * `SetLighting`, and run only when called, not on waking.
 */
#include "game/toolkit/toon_makers.hpp"

#include "game/data/settings.hpp"

namespace Client {
namespace {

/// A lit tone and a shade with a hard edge between them.
void SetTones(Material& material, const Hsv& lit, const Hsv& shade, float shadeSize) {
    // The property serves as the test for a toon shader, so a material that has it keeps its own.
    // The swap comes before the writes below because they address the toon shader's properties.
    if (!material.HasProperty("_SelfShadingSize")) {
        material.Shader = Settings::Get().ToonShader;
    }
    material.SetColor("_BaseColor", lit.ToColor());
    material.SetColor("_ColorDim", shade.ToColor());
    material.SetFloat("_SelfShadingSize", shadeSize);
    material.SetFloat("_ShadowEdgeSize", 0.0f);
    material.SetFloat("_Flatness", 1.0f);
}

void SetLighting(Material& material, float lightContribution, float shadowPower, const Hsv& shadow) {
    material.SetFloat("_LightContribution", lightContribution);
    material.SetFloat("_ShadowMode", 1.0f);
    material.SetFloat("_ShadowPower", shadowPower);
    material.SetColor("_ShadowColor", shadow.ToColor());
}

} // namespace

void AutoToonMaker::AutoTooning() const {
    constexpr float kShadeSize = 0.7f;
    for (const Asset<Material>& material : tooningMaterials) {
        const Hsv main = Hsv::From(material->Color);
        // The shade is shifted from the main colour and not from the lit tone, so changing the
        // first pair of settings leaves it alone. It also colours the shadows.
        const Hsv shade = main.Shifted(secondSaturationChange, secondValueChange);
        SetTones(*material, main.Shifted(firstSaturationChange, firstValueChange), shade, kShadeSize);
        SetLighting(*material, lightContribution, shadowPower, shade);
    }
}

void ToonMaker::Tooning() const {
    for (const Asset<Material>& material : materials) {
        // Unlike in `AutoToonMaker`, the shades start from this adjusted tone.
        const Hsv lit = Hsv::From(material->Color).Shifted(fullSaturationChange, fullValueChange);
        SetTones(*material, lit, lit.Shifted(saturationChange, valueChange), selfShadingSize);

        // Taken from the lit tone, not from the first shade, so the two shades can be tuned
        // separately.
        const Hsv extraShade = lit.Shifted(extraSaturationChange, extraValueChange);
        material->SetFloat("_CelExtraEnabled", 1.0f);
        material->SetColor("_ColorDimExtra", extraShade.ToColor());
        material->SetFloat("_SelfShadingSizeExtra", extraSelfShadingSize);
        material->SetFloat("_ShadowEdgeSizeExtra", 0.0f);
        material->SetFloat("_FlatnessExtra", 1.0f);

        material->SetFloat("_GradientEnabled", 1.0f);
        material->SetColor("_ColorGradient", lit.Shifted(gradientSaturationChange, gradientValueChange).ToColor());
        material->SetFloat("_GradientSize", gradientSize);

        // Shadows take the extra shade's colour, not the first one's.
        SetLighting(*material, lightContribution, shadowPower, extraShade);
    }
}

} // namespace Client
