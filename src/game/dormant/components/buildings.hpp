/*
 * Describes buildings that are put up and raised by level: the configured data, the scene objects
 * that show them, and the event that carries a building's data.
 */
#pragma once

#include "engine/render/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "game/bridge/mono_provider.hpp"
#include "game/controls/action_button.hpp"
#include "game/data/base_data.hpp"

#include <string>
#include <vector>

namespace Client {

// Starts at 1, so a zeroed value names no type. This is why the fields of this type begin at
// Trader explicitly.
NAMED_ENUM(BuildingType, Trader = 1);
NAMED_ENUM(BuildingStatus, NotStarted, InProgress, Built);

struct BuildingData final : BaseDataSO {
    std::string Id;
    // Price and BuildTimeInSec are separate lists indexed by the same level, so a new level needs
    // an entry in both.
    std::vector<int> Price; ///< By level.
    BuildingType Type = BuildingType::Trader;
    std::string Name;
    std::string Description;
    std::vector<float> BuildTimeInSec; ///< By level.
    Asset<Sprite> ViewSprite;
    Asset<Sprite> ActivitySprite;

    FIELDS(Id, Price, Type, Name, Description, BuildTimeInSec, ViewSprite, ActivitySprite)
};

struct BuildEvent {
    Asset<BuildingData> Data;
};

// Ties one building type to its place, its timer and its buttons in the scene, with one object for
// each level's look.
struct BuildingProvider {
    BuildingType Type = BuildingType::Trader;
    Ref<SceneObject> BuidlingPlace;
    std::vector<Ref<SceneObject>> BuidlingGoByLevel;
    Ref<SceneObject> TimerPanel;
    Ref<Label> TimeText;
    Ref<ActionButton> OpenBuildingScreenButton;
    Ref<ActionButton> OpenBuildScreenButton;
    Ref<ParticleSystem> BuildDustVFX;

    FIELDS(Type, BuidlingPlace, BuidlingGoByLevel, TimerPanel, TimeText, OpenBuildingScreenButton,
           OpenBuildScreenButton, BuildDustVFX)
};
using BuildingMonoProvider = MonoProvider<BuildingProvider>;

struct BlockPlaceProvider {
    int Level = 0;

    FIELDS(Level)
};
using BlockPlaceMonoProvider = MonoProvider<BlockPlaceProvider>;

} // namespace Client
