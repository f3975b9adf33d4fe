#pragma once

#include "engine/render/model.hpp"

#include <string>
#include <vector>

namespace Engine {

NAMED_ENUM(PathSide, Both, Left, Right);

/// `Along` points a model's +Z down the path. `Flanking` turns it round on the left, so that its -X faces the path.
NAMED_ENUM(PropFacing, Any, Along, Flanking);

/// Props of a kind, strewn beside a path. A `Vec2` is a range; `docs/content.md` explains the fields.
struct PropRow {
    OrderedMap<Asset<Model>, float> Models; ///< Each with its weight.
    float Spacing = 20.0f;
    float Stray = 1.0f;
    float Chance = 1.0f;
    Vec2 Run;
    PathSide Side = PathSide::Both;
    Vec2 Offset;
    int Clump = 1;
    float ClumpRadius = 0.0f;

    PropFacing Facing = PropFacing::Any;
    Vec2 Yaw;
    Vec2 Scale{1.0f};
    float Mottle = 0.04f;

    std::string Layer;
    float Room = 1.0f;

    /// Throws for a row that has no models or would never end.
    void OnLoaded() const;

    FIELDS(Models, Spacing, Stray, Chance, Run, Side, Offset, Clump, ClumpRadius, Facing, Yaw, Scale, Mottle, Layer,
           Room)
};

/// Rows that belong together, such as a wood or a street.
struct PropSet {
    std::vector<Vec2> Shares; ///< The ranges of the path that it covers; none is all of it.
    std::vector<PropRow> Rows;

    FIELDS(Shares, Rows)
};

/// One model in a place of its own, heading along the path.
struct Landmark {
    Asset<Engine::Model> Model;
    float Share = 0.0f;
    float Offset = 0.0f; ///< Positive is to the right.
    float Yaw = 0.0f;
    float Scale = 1.0f;

    FIELDS(Model, Share, Offset, Yaw, Scale)
};

/// Ground that rows keep free of all but low clutter.
struct Clearing {
    float Share = 0.0f;
    Vec2 Along;  ///< Distances from that share.
    Vec2 Across; ///< Offsets; positive is to the right.

    FIELDS(Share, Along, Across)
};

} // namespace Engine
