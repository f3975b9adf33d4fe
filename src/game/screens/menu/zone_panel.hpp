/*
 * Writes the zone and the sector of a level to two labels; the panel keeps neither value, so it
 * has to be given both again when the level changes.
 */
#pragma once

#include "engine/core/text_format.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/data/level_data.hpp"

namespace Client {

/// Tells where the next ride goes.
class ZonePanel final : public Component {
public:
    /// `currentLevel` counts from 0, through all zones.
    void UpdateInfoByData(const LevelData& levelData, int currentLevel) const {
        zoneNameText->SetText(FormatText("ZONE {0}", levelData.ZoneType));
        // Index 11 reads Sector 12, whichever zone it lies in.
        levelNumText->SetText(FormatText("Sector {0}", currentLevel + 1));
    }

private:
    Ref<Label> levelNumText;
    Ref<Label> zoneNameText;
    Ref<Label> difficultyText;
    Ref<Image> worldImage;
    Ref<SceneObject> lockGo;
    Ref<SceneObject> completedGo;

    FIELDS(levelNumText, zoneNameText, difficultyText, worldImage, lockGo, completedGo)
};

} // namespace Client
