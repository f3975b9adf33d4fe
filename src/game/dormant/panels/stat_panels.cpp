/*
 * Fills small panels with a sprite and formatted text for stats, bonuses and resources. The
 * setters write straight to the widgets and keep no values, so a panel shows the last call until
 * the next one. Resource panels also switch their parts on when filled, as they can be hidden.
 */
#include "game/dormant/panels/stat_panels.hpp"

#include "engine/core/text_format.hpp"
#include "game/utility/formatting.hpp"

#include <algorithm>
#include <cmath>

namespace Client {
namespace {

constexpr float kPercentPerUnit = 10.0f;

} // namespace

void StatPanel::SetStat(const StatData& data, float value) const {
    statImage->Sprite = data.StatSprite;
    statNameText->SetText(data.StatShortName + ":");
    statValueText->SetText(Utility::Format(value));
}

void StatPanel::SetStatInPercent(const StatData& data, float value, float additionalValue) const {
    // A value of 1.5 with an additional 0.5 reads "+15.0%" followed by "(+5.0%)". At zero or
    // below, the additional part is left out.
    const char* format = additionalValue > 0.0f ? "+{0:0.0}% <color=#13fcc4>(+{1:0.0}%)</color>" : "+{0:0.0}%";
    statImage->Sprite = data.StatSprite;
    statNameText->SetText(data.StatShortName);
    statValueText->SetText(FormatText(format, value * kPercentPerUnit, additionalValue * kPercentPerUnit));
}

void StatsPanel::SetStats(std::span<const StatModifier> stats) const {
    // Only the number of modifiers other than zero matters here, not their places in the list.
    auto left = std::ranges::count_if(stats, [](const StatModifier& stat) { return std::abs(stat.Value) > 0.0f; });
    for (const Ref<StatPanel>& panel : _statPanels) {
        // With 2 left and 4 panels, the count runs 2, 1, 0, -1, so the first two are shown and the
        // rest hidden. An empty list hides them all.
        panel->Owner().SetActive(left-- > 0);
    }
}

void BonusStatPanel::SetStat(const Asset<Sprite>& statSprite, float stat) const {
    statImage->Sprite = statSprite;
    statValueText->SetText(FormatText("{0:0.0}", stat * kPercentPerUnit));
}

void ResourcePanel::SetResource(const Asset<Sprite>& resourceSprite, double value) const {
    Show(resourceSprite, Utility::Format(value * kPercentPerUnit) + "%");
}

void ResourcePanel::SetResourceWithColor(const Asset<Sprite>& resourceSprite, double value, const Color& /*color*/,
                                         const Asset<Sprite>& sprite) const {
    Show(resourceSprite, "x" + Utility::Format(value));
    backgroundImage->Sprite = sprite;
}

void ResourcePanel::SetResourceWithNeeded(const Asset<Sprite>& resourceSprite, double value, double neededValue) const {
    // Having exactly enough counts as enough: 5 of 5 stays plain, while 3 of 5 turns the 3 red.
    const char* format = value >= neededValue ? "{0}/{1}" : "<color=#ef3143>{0}</color>/{1}";
    Show(resourceSprite, FormatText(format, Utility::Format(value), Utility::Format(neededValue)));
}

void ResourcePanel::SetShown(bool isShown) const {
    resourceImage->Owner().SetActive(isShown);
    backgroundImage->Owner().SetActive(isShown);
    resourceValueText->Owner().SetActive(isShown);
}

void ResourcePanel::Show(const Asset<Sprite>& resourceSprite, std::string_view text) const {
    // Undoes an earlier `Disable`, which hides the background, the image and the text alike.
    Enable();
    resourceImage->Sprite = resourceSprite;
    resourceValueText->SetText(text);
}

} // namespace Client
