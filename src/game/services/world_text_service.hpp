#pragma once

#include "engine/core/color.hpp"
#include "game/services/template_factory.hpp"
#include "game/services/ui_provider.hpp"

#include <string>

namespace Client {

/// Texts that pop up in the world and are despawned after `BalanceData::HideWorldUiTime`. Outside a ride each of these
/// does nothing and returns a dead handle.
class WorldTextService {
public:
    WorldTextService(SharedData& data, TemplateFactory& templateFactory, UiProvider& uiProvider)
        : _data(data), _templateFactory(templateFactory), _uiProvider(uiProvider) {}

    /// Grows in place.
    Entity CreateWorldText(const Asset<ObjectTemplate>& original, const Vec3& createPosition, const Quat& quaternion,
                           Transform* parent) const;

    /// Rises, grows and fades.
    Entity CreateWorldTextWithFade(const Asset<ObjectTemplate>& original, const Vec3& createPosition,
                                   const Quat& quaternion, Transform* parent) const;

    /// Rises while it grows from nothing and shrinks back.
    Entity CreateWorldTextWithSinSize(const Asset<ObjectTemplate>& original, const Vec3& createPosition,
                                      const Quat& quaternion, Transform* parent) const;

    /// The same with a text, and fading. An all-zero colour keeps the one that the label has.
    Entity CreateWorldTextWithSinSizeAndSettings(const Asset<ObjectTemplate>& original, std::string_view text,
                                                 const Vec3& createPosition, const Quat& quaternion, Transform* parent,
                                                 const Color& color) const;

private:
    Entity Spawn(const Asset<ObjectTemplate>& original, const Vec3& position, const Quat& rotation,
                 Transform* parent) const;

    SharedData& _data;
    TemplateFactory& _templateFactory;
    UiProvider& _uiProvider;
};

} // namespace Client
