/*
 * Switches images and labels between an enabled and a disabled colour, and turns a grayscale
 * effect on an image up or down. The colour records only write to their widgets and keep no note
 * of the current look. The grayscale one needs `Init` before either of its switches, because these
 * write to the material that is made there.
 */
#pragma once

#include "engine/core/fields.hpp"
#include "engine/render/material.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/utility/namespaces.hpp"

namespace Client {

/// Records that a screen can hold to switch an image or a label between two looks.
class ColorImageUiElement {
public:
    virtual ~ColorImageUiElement() = default;

    virtual void SetColorToEnable() { image->Color = enabledColor; }
    virtual void SetColorToDisable() { image->Color = disabledColor; }

private:
    Ref<Image> image;
    Color enabledColor;
    Color disabledColor;

    FIELDS(image, enabledColor, disabledColor)
};

class ColorImageUiElementWithText final : public ColorImageUiElement {
public:
    void SetColorToEnable() override {
        // The image is private to the base, so it can only be coloured through the base's method.
        ColorImageUiElement::SetColorToEnable();
        text->Color = textEnabledColor;
    }

    void SetColorToDisable() override {
        ColorImageUiElement::SetColorToDisable();
        text->Color = textDisabledColor;
    }

private:
    Ref<Label> text;
    Color textEnabledColor;
    Color textDisabledColor;

    FIELDS_AFTER(ColorImageUiElement, text, textEnabledColor, textDisabledColor)
};

class ColorTextUiElement {
public:
    void SetColorToEnable() const { text->Color = enabledColor; }
    void SetColorToDisable() const { text->Color = disabledColor; }

private:
    Ref<Label> text;
    Color enabledColor;
    Color disabledColor;

    FIELDS(text, enabledColor, disabledColor)
};

class GrayscaleColorImageUiElement {
public:
    /// Gives the image a material of its own, so that others that shared it keep their colour.
    void Init() {
        // An image without a material gets a default one, so `_mat` is set in both cases.
        _mat = image->Material ? MakeAsset<Material>(*image->Material) : MakeAsset<Material>();
        image->Material = _mat;
    }

    void EnableGrayscale() const { _mat->SetFloat(EffectAmount, 1.0f); }
    void DisableGrayscale() const { _mat->SetFloat(EffectAmount, 0.0f); }

private:
    static constexpr const char* EffectAmount = "_EffectAmount";

    Ref<Image> image;
    Asset<Material> _mat;

    // `_mat` is not listed, since `Init` makes it at run time.
    FIELDS(image)
};

} // namespace Client
