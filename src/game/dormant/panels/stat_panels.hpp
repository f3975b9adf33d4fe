#pragma once

#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/data/static_data.hpp"

#include <span>
#include <string_view>
#include <vector>

namespace Client {

// Where these panels show a percentage, they take a value of 1 as 10%.

class StatPanel final : public Component {
public:
    void SetStat(const StatData& data, float value) const;

    /// An additional value above 0 follows in a highlight colour.
    void SetStatInPercent(const StatData& data, float value, float additionalValue) const;

private:
    Ref<Image> statImage;
    Ref<Label> statNameText;
    Ref<Label> statValueText;

    FIELDS(statImage, statNameText, statValueText)
};

class StatsPanel final : public Component {
public:
    void Init() {}

    /// Shows a panel for each modifier that changes something, as far as there are panels. It does not fill them.
    void SetStats(std::span<const StatModifier> stats) const;
    void Disable() const { SetStats({}); }

private:
    std::vector<Ref<StatPanel>> _statPanels;

    FIELDS(_statPanels)
};

class BonusStatPanel final : public Component {
public:
    void SetStat(const Asset<Sprite>& statSprite, float stat) const;

private:
    Ref<Image> statImage;
    Ref<Label> statNameText;
    Ref<Label> statValueText;
    Ref<Label> statAdditionalValueText;

    FIELDS(statImage, statNameText, statValueText, statAdditionalValueText)
};

class ResourcePanel final : public Component {
public:
    /// As a percentage.
    void SetResource(const Asset<Sprite>& resourceSprite, double value) const;

    /// As a count, on the background `sprite`. The colour is not applied.
    void SetResourceWithColor(const Asset<Sprite>& resourceSprite, double value, const Color& color,
                              const Asset<Sprite>& sprite) const;

    /// As "3/5", with the first number in red when it is too little.
    void SetResourceWithNeeded(const Asset<Sprite>& resourceSprite, double value, double neededValue) const;
    void Disable() const { SetShown(false); }

private:
    void Enable() const { SetShown(true); }
    void SetShown(bool isShown) const;
    void Show(const Asset<Sprite>& resourceSprite, std::string_view text) const;

    Ref<Image> backgroundImage;
    Ref<Image> resourceImage;
    Ref<Label> resourceValueText;

    FIELDS(backgroundImage, resourceImage, resourceValueText)
};

} // namespace Client
