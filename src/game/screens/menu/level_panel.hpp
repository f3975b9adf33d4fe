#pragma once

#include "engine/render/material.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/image.hpp"
#include "engine/widgets/label.hpp"
#include "game/data/level_data.hpp"

namespace Client {

/// A level's card for a list of chapters. No screen has such a list, so nothing fills it.
class LevelPanel final : public Component {
public:
    const Ref<Image>& LevelImage() const { return levelImage; }
    void UpdateInfoByData([[maybe_unused]] const LevelData& levelData, [[maybe_unused]] int currentWorld) const {}

private:
    Ref<Label> chapterNumText;
    Ref<Label> chapterNameText;
    Ref<Label> chapterDifficultyText;
    Ref<Image> levelImage;
    Ref<SceneObject> lockGo;
    Ref<SceneObject> raysGo;
    Ref<SceneObject> completedGo;
    Ref<SceneObject> heroImage;
    Asset<Material> _mat;

    FIELDS(chapterNumText, chapterNameText, chapterDifficultyText, levelImage, lockGo, raysGo, completedGo, heroImage,
           _mat)
};

} // namespace Client
