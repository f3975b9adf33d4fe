/*
 * Spawns texts in the world and animates them with tweens. The public methods all go through
 * Spawn, which needs a registered game UI, adds the text to its screens and sets the despawn
 * timer. Each method then tests the handle before it touches the object, because Spawn returns a
 * dead one when there is no game UI.
 */
#include "game/services/world_text_service.hpp"

#include "engine/scene/transform_tweens.hpp"
#include "game/components/spawning.hpp"
#include "game/components/world_ui.hpp"
#include "game/screens/game_ui.hpp"

namespace Client {
namespace {

constexpr Vec3 kRise = 0.3f * kUp;
constexpr Vec3 kFullSize{1.5f};
constexpr float kMoveSeconds = 0.5f;
constexpr float kPopSeconds = 0.3f;
// The longest tween here. The despawn timer does not wait for tweens, so a HideWorldUiTime below
// 0.9 seconds would cut the fade short.
constexpr float kFadeSeconds = 0.9f;

// The entity must have a WorldUiTextProvider with its label set. Only the fading variants call
// this, so the others do not depend on a label.
Label& LabelOf(Entity text) {
    return *text.Get<WorldUiTextProvider>().Text;
}

// Sums the squares of all four channels, alpha included. Opaque black gives 1 and counts as a
// colour; only a value with every channel near zero means "keep the label's own".
bool IsAllZero(const Color& color) {
    return glm::dot(color.ToVec4(), color.ToVec4()) < 1e-10f;
}

} // namespace

Entity WorldTextService::Spawn(const Asset<ObjectTemplate>& original, const Vec3& position, const Quat& rotation,
                               Transform* parent) const {
    if (!_uiProvider.GameUI()) {
        return {};
    }
    const Entity text = _templateFactory.Spawn(original, position, rotation, parent);
    _uiProvider.GameUI()->AddScreenToWorldUiScreens(ObjectOf(text));
    return DespawnAfter(text, _data.BalanceData->HideWorldUiTime);
}

Entity WorldTextService::CreateWorldText(const Asset<ObjectTemplate>& original, const Vec3& createPosition,
                                         const Quat& quaternion, Transform* parent) const {
    const Entity text = Spawn(original, createPosition, quaternion, parent);
    if (text.IsAlive()) {
        TweenPosition(ObjectOf(text), createPosition, kMoveSeconds);
        TweenScale(ObjectOf(text), kFullSize, kMoveSeconds);
    }
    return text;
}

Entity WorldTextService::CreateWorldTextWithFade(const Asset<ObjectTemplate>& original, const Vec3& createPosition,
                                                 const Quat& quaternion, Transform* parent) const {
    const Entity text = Spawn(original, createPosition, quaternion, parent);
    if (text.IsAlive()) {
        // The target is absolute: 0.3 units above the spawn point, whatever happens to the object
        // in between.
        TweenPosition(ObjectOf(text), createPosition + kRise, kFadeSeconds);
        TweenScale(ObjectOf(text), kFullSize, kFadeSeconds);
        TweenAlpha(LabelOf(text), 0.0f, kFadeSeconds);
    }
    return text;
}

Entity WorldTextService::CreateWorldTextWithSinSize(const Asset<ObjectTemplate>& original, const Vec3& createPosition,
                                                    const Quat& quaternion, Transform* parent) const {
    const Entity text = Spawn(original, createPosition, quaternion, parent);
    if (text.IsAlive()) {
        // Spawn has just set the template's own scale, so it is brought to zero for the text to
        // grow from nothing.
        ObjectOf(text).SetLocalScale({});
        TweenPosition(ObjectOf(text), createPosition + kRise, kMoveSeconds);
        // Two passes, up to 1.5 and back down.
        TweenScale(ObjectOf(text), kFullSize, kPopSeconds).BackAndForth(2);
    }
    return text;
}

Entity WorldTextService::CreateWorldTextWithSinSizeAndSettings(const Asset<ObjectTemplate>& original,
                                                               std::string_view text, const Vec3& createPosition,
                                                               const Quat& quaternion, Transform* parent,
                                                               const Color& color) const {
    // The position and scale tweens are already running when this returns, so only the label is
    // left to set up.
    const Entity entity = CreateWorldTextWithSinSize(original, createPosition, quaternion, parent);
    if (entity.IsAlive()) {
        Label& label = LabelOf(entity);
        label.SetText(text);
        TweenAlpha(label, 0.0f, kFadeSeconds);
        if (!IsAllZero(color)) {
            label.Color = color;
        }
    }
    return entity;
}

} // namespace Client
