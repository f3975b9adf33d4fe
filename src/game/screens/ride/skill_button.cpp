/*
 * Takes one skill button from tap to ready. A tap starts the work time, raises UseSkill and starts
 * the reload; the two periods end separately, each clearing its own flag. UpdateCover combines
 * both flags with the energy last given to SetActivated.
 */
#include "game/screens/ride/skill_button.hpp"

#include "engine/async/scheduler.hpp"
#include "engine/core/text_format.hpp"

namespace Client {

void SkillButton::UpdateInfoByData(const Asset<UpgradeData>& upgradeData) {
    _upgradeData = upgradeData;
    _isReloading = false;
    Owner().SetActive(upgradeData->GetLevel() > 0);
    activatedBorder->SetActive(false);
    // Stays covered until the cover is next worked out, as SetActivated does with the current
    // energy.
    cover->SetActive(true);
    skillImage->Sprite = upgradeData->UpgradeSprite;
    energyText->SetText(FormatText("{0}", upgradeData->GetSkillUseEnergy()));
    skillNameText->SetText(upgradeData->UpgradeName);
    // Filling the button again must not make one tap use the skill twice.
    skillButton->ClickEvent.AddUnique(this, &SkillButton::OnUseSkill);
}

void SkillButton::SetActivated(float currentEnergy) {
    _currentEnergy = currentEnergy;
    UpdateCover();
}

void SkillButton::OnUseSkill() {
    StartRoutine(*this, Work());
    UseSkill.Raise(*_upgradeData);
    StartReload();
}

Task<> SkillButton::Work() {
    _isReloading = true;
    UpdateCover();
    activatedBorder->SetActive(true);

    co_await Wait::Seconds(_upgradeData->GetSkillWorkTime());
    if (Owner().IsActiveSelf()) {
        _isReloading = false;
        activatedBorder->SetActive(false);
        Reloaded.Raise(*_upgradeData);
    }
}

void SkillButton::StartReload() {
    _reloadingInProgress = true;
    reloadImage->FillAmount = 1.0f;
    reloadImage->Owner().SetActive(true);
    // The fill falls evenly: with a ReloadDuration of 8 seconds, 0.75 is left after 2.
    TweenFill(*reloadImage, 0.0f, _upgradeData->ReloadDuration).WithEase(Ease::Linear).OnComplete([this] {
        _reloadingInProgress = false;
        reloadImage->Owner().SetActive(false);
        UpdateCover();
    });
}

void SkillButton::UpdateCover() {
    // At a cost of 30, energy 29 keeps the cover on and exactly 30 is enough.
    cover->SetActive(_isReloading || _reloadingInProgress || _currentEnergy < _upgradeData->GetSkillUseEnergy());
}

} // namespace Client
