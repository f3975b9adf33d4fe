/*
 * Writes one reward level's rate, time limit and number into three labels; the offline reward
 * screen uses one such column for the current level and one for the next.
 */
#pragma once

#include "engine/core/text_format.hpp"
#include "engine/widgets/label.hpp"
#include "game/data/static_data.hpp"
#include "game/utility/formatting.hpp"

namespace Client {

/// The column that describes one level of the offline reward.
class IdleRewardUpgradePanel final : public Component {
public:
    void UpdateInfo(const IdleRewardConfig& idleRewardConfig, int level) const {
        lootInTimeText->SetText(FormatText("{0:0.00}", idleRewardConfig.MoneyPerMinute));
        // The limit is in minutes and the formatter takes seconds: 120 becomes 7200.
        maxTimeText->SetText(Utility::ConvertToTime(idleRewardConfig.MaxMinutes * 60.0f));
        // Levels count from 0, but the player sees the first as 1.
        levelText->SetText(FormatText("Level {0}", level + 1));
    }

private:
    Ref<Label> lootInTimeText;
    Ref<Label> maxTimeText;
    Ref<Label> levelText;

    FIELDS(lootInTimeText, maxTimeText, levelText)
};

} // namespace Client
