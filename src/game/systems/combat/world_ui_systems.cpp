/*
 * Keeps the health displays and damage numbers in the world current and turned to the camera. A
 * health display is redrawn only while its entity carries a request, which is removed once served,
 * whereas a damage number is written once and then marked. The turning needs no request: it copies
 * the camera's rotation on each run, and also clears away text entities whose panel is gone.
 */
#include "game/systems/combat/world_ui_systems.hpp"

#include "engine/core/text_format.hpp"
#include "game/components/road_events.hpp"
#include "game/data/shared_data.hpp"
#include "game/screens/game_ui.hpp"
#include "game/screens/ride/game_screen.hpp"
#include "game/services/camera_service.hpp"
#include "game/utility/colors.hpp"
#include "game/utility/formatting.hpp"

#include <cmath>

namespace Client {

void UpdateStateCanvasSystem::Run() {
    constexpr float kBarSeconds = 0.05f;
    constexpr float kHighlightSeconds = 0.75f;
    for (auto [entity, display] : _filter) {
        const float armor = entity.Get<Stats>()[StatType::Armor].Value;
        const Stat& health = entity.Get<Stats>()[StatType::Health];

        display.ArmorPanel->SetActive(armor > 0.0f);
        display.ArmorText->SetText(FormatText("{0:0}", armor * 100.0f));
        // Health between 0 and 1 is shown as 1. A value of 0.4 would otherwise be rounded to 0
        // while its owner still lives.
        display.HpText->SetText(health.Value > 0.0f && health.Value < 1.0f ? "1" : FormatText("{0:0}", health.Value));

        const Tween drop = TweenFill(*display.HpBar, health.GetInPercent(), kBarSeconds);
        // The highlight waits for the 0.05 second drop and then takes 0.75 seconds, so the health
        // just lost stays visible for a moment.
        TweenFill(*display.HpHighlightBar, health.GetInPercent(), kHighlightSeconds).After(drop);

        if (health.Value <= 0.0f || entity.Has<BossTag>()) {
            display.Canvas->SetActive(false);
        }
        if (entity.Has<BossTag>()) {
            _ui->GameUI()->GameScreen->UpdateBossHp(health.GetInPercent(), health.Value);
        }
        entity.Remove<UpdateStateCanvasRequest>();
    }
}

void UpdateDamageWorldUiSystem::Run() {
    constexpr float kNormalSize = 3.0f;
    constexpr float kCritSize = 4.0f;
    for (auto [entity, text, damage] : _filter) {
        text.Text->FontSize = damage.IsThisCrit ? kCritSize : kNormalSize;
        text.Text->Color = damage.IsThisCrit ? Utility::critColor : Utility::enabledColor;
        // The fraction is cut off, not rounded: 12.9 damage is written from 12.
        text.Text->SetText(std::string{"-"}.append(Utility::Format(std::trunc(damage.DamageValue))));
        entity.Add<InitedMarker>();
    }
}

void RotateWorldUiSystem::Run() {
    if (const Ref<SceneData> scene = SharedData::SceneData(); !scene || !scene->CameraSceneData.MainCamera) {
        return;
    }
    // One rotation serves them all, so they stay parallel to the screen instead of each aiming at
    // the camera's position.
    const Quat facing = CameraService::GetCamera().Owner().Rotation();
    for (auto [entity, text] : _rotateFilter) {
        if (text.MainPanel) {
            text.MainPanel->SetRotation(facing);
        } else {
            entity.Destroy();
        }
    }
    for (auto [entity, display] : _characterFilter) {
        if (SceneObject* canvas = display.Canvas.Get(); canvas && canvas->IsActiveInHierarchy()) {
            canvas->SetRotation(facing);
        }
    }
}

} // namespace Client
