#pragma once

#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/components/level.hpp"
#include "game/controls/action_button.hpp"
#include "game/controls/movable_panel.hpp"
#include "game/screens/ride/radio_bar.hpp"
#include "game/screens/ride/ride_screen.hpp"
#include "game/screens/ride/skill_button.hpp"
#include "game/screens/ride/skills_panel.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace Client {

/// The display of a ride: counters, energy, skills, progress, the boss's health, pause and the radio.
class GameScreen final : public RideScreen {
public:
    using SpriteByRoadEventType = SerializableDictionary<RoadEventType, Asset<Sprite>>;

    /// Also switches the radio on.
    void Initialize(GameUI& ui, SharedData& data, AudioService& audioService, EntityWorld& world) override;
    /// Hides the screen and switches the radio off.
    void Deinitialize();

    void UpdateMoneyText(double moneyCount);
    void UpdateGasolineText(double amount);

    /// One skill for each button, in their order.
    void InitUseSkillButtons(const std::vector<Asset<UpgradeData>>& upgradeDatas);
    /// Whether the player could tap the skill's button now.
    bool IsSkillUsable(UpgradeType type) const;
    void UpdateEnergy(float value);
    /// Fills the bar from empty over the `time` seconds that the next point of energy takes.
    void EnergyBarFill(float time, float energy);

    void UpdateLevelText(std::string_view levelName);
    /// `level` counts from 0.
    void UpdateLevelText(int level);
    void UpdateLevelProgressBar(float value);
    /// Needs a marker slot for each event but the bosses.
    void InitEventData(const std::vector<RoadEventWithPercent>& events);
    void ShowLevelProgression() const { levelPanel.MoveToStart(); }

    void SetStateForBossHpBar(bool state);
    /// `value` is the share of its health that is left.
    void UpdateBossHp(float value, float hp);

private:
    void ManualStart() override;
    void UpdateView();
    void OnUseSkill(const UpgradeData& data);
    void OnReloaded(const UpgradeData& data);
    void OnPauseButtonClick();
    void PlaceOnProgressBar(RectTransform& marker, float progress) const;

    Ref<Label> moneyText;
    Ref<Label> gasolineText;
    Ref<ActionButton> pauseButton;
    std::vector<Ref<SkillButton>> skillButtons;
    Ref<SkillsPanel> skillsPanel;
    Ref<Image> energyFillImage;
    Ref<Label> levelText;
    Ref<Label> energyText;
    std::vector<Ref<RectTransform>> eventImageTransforms; ///< Anchored to the middle of the bar, as `carImage` is.
    std::vector<Ref<Image>> eventImages;
    Ref<RectTransform> carImage;
    Ref<RectTransform> levelProgressBarTransform;
    SpriteByRoadEventType spriteByRoadEventType;
    Ref<Image> levelProgressMoveBarFill;
    MovablePanel levelPanel;
    Ref<Image> bossImage;
    Ref<Label> energyInProgressBarText;
    Ref<SceneObject> bossHpPanel;
    Ref<Image> bossHpBarFill;
    Ref<Label> bossHpText;
    Ref<RadioBar> _radioBar;

    Tween _energyFill;
    std::optional<float> _energyFillTime;

    FIELDS(moneyText, gasolineText, pauseButton, skillButtons, skillsPanel, energyFillImage, levelText, energyText,
           eventImageTransforms, eventImages, carImage, levelProgressBarTransform, spriteByRoadEventType,
           levelProgressMoveBarFill, levelPanel, bossImage, energyInProgressBarText, bossHpPanel, bossHpBarFill,
           bossHpText, _radioBar)
};

} // namespace Client
