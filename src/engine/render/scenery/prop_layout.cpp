/*
 * Decides where props stand along a course. Clearings and landmarks claim ground without a test,
 * while the rows of a prop set are strewn slot by slot and lose each prop that finds its ground
 * taken. An addition sees only what came before it, so clearings and landmarks must be added
 * before the sets that should avoid them.
 */
#include "engine/render/scenery/prop_layout.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

namespace Engine {
namespace {

Mat4 Standing(const Station& station, float offset, float yaw, const Vec3& scale) {
    // The yaw applies first and the heading of the course second, so yaw 0 faces along the course.
    const Quat rotation = LookRotation(station.Forward) * AngleAxis(yaw, kUp);
    return glm::scale(glm::translate(Mat4{1.0f}, station.Beside(offset)) * glm::mat4_cast(rotation), scale);
}

const Model& PickModel(const PropRow& row, RandomStream& dice) {
    const Asset<Model>* picked = nullptr;
    float total = 0.0f;
    for (const auto& [model, weight] : row.Models) {
        total += weight;
        // Each model replaces the pick with a chance of its weight in the total so far. With
        // weights 1 and 3 the first is taken for certain, then gives way in three of four cases.
        // The row needs at least one model.
        picked = dice.Range(0.0f, total) <= weight ? &model : picked;
    }
    return **picked;
}

float PickYaw(const PropRow& row, float side, RandomStream& dice) {
    if (row.Facing == PropFacing::Any) {
        return dice.Range(0.0f, 360.0f);
    }
    const bool isTurnedRound = row.Facing == PropFacing::Flanking && side < 0.0f;
    // The side is 1 or -1 and mirrors the yaw: 10 degrees on the right become -10 on the left, or
    // 170 if the row is flanking.
    return dice.Range(row.Yaw.x, row.Yaw.y) * side + (isTurnedRound ? 180.0f : 0.0f);
}

} // namespace

void PropLayout::Add(const Clearing& clearing) {
    constexpr float kSlice = 2.0f; // Short enough to follow a bend.
    const Bounds slice{{clearing.Across.x, 0.0f, 0.0f}, {clearing.Across.y, 0.0f, kSlice}};
    // A clearing from 0 to 5 gets slices at 0, 2 and 4, so the last one reaches on to 6.
    for (float along = clearing.Along.x; along < clearing.Along.y; along += kSlice) {
        const Station station = _course.At(clearing.Share * _course.Length() + along);
        _cleared.Add(Footprint::Below(slice, Standing(station, 0.0f, 0.0f, Vec3{1.0f})));
    }
}

void PropLayout::Add(const Landmark& landmark) {
    const Station station = _course.At(landmark.Share * _course.Length());
    const Mat4 placement = Standing(station, landmark.Offset, landmark.Yaw, Vec3{landmark.Scale});
    _layers[{}].Add(Footprint::Below(BodyOf(*landmark.Model), placement));
    _props.push_back({landmark.Model.Get(), placement, {}});
}

void PropLayout::Add(const PropSet& set) {
    for (const PropRow& row : set.Rows) {
        for (const Vec2& stretch : _course.Stretches(set.Shares)) {
            if (row.Side != PathSide::Left) {
                Strew(row, stretch, 1.0f);
            }
            if (row.Side != PathSide::Right) {
                Strew(row, stretch, -1.0f);
            }
        }
    }
}

void PropLayout::Strew(const PropRow& row, const Vec2& stretch, float side) {
    // Each side of each stretch has its own stream, so the number of rolls made in one does not
    // disturb the others.
    RandomStream dice{_seeds.NextBits()};
    const float period = row.Run.x + row.Run.y;
    const float phase = dice.Range(0.0f, period);
    for (float slot = stretch.x; slot < stretch.y;) {
        // A run of {6, 4} repeats every 10. With phase 3, slots from 0 up to 3 are filled, those
        // from 3 up to 7 stay empty, and filling resumes at 7. A period of 0 means no gaps, and is
        // tested first to keep it out of fmod.
        const bool isInRun = period <= 0.0f || std::fmod(slot - stretch.x + phase, period) < row.Run.x;
        if (isInRun && dice.Value() <= row.Chance) {
            const float distance = slot + dice.Range(0.0f, row.Stray * row.Spacing);
            const float offset = dice.Range(row.Offset.x, row.Offset.y);
            for (int member = 0; member < row.Clump; ++member) {
                const Vec2 apart = dice.InsideUnitCircle() * row.ClumpRadius;
                // The lower limit keeps a clump from spreading closer to the course than its row
                // may stand.
                TryToPlace(row, distance + apart.y, std::max(offset + apart.x, row.Offset.x), side, dice);
            }
        }
        // The spacing holds where the row stands, so that a fence stays joined on either side of a bend.
        constexpr float kMostStretch = 2.0f;
        const float stretched = glm::distance(_course.At(slot).Beside(row.Offset.x * side),
                                              _course.At(slot + 1.0f).Beside(row.Offset.x * side));
        // Where 1 along the course is 1.5 beside it, a spacing of 3 advances the slot by 2. The
        // clamp also prevents a division by 0 in a tight bend. The spacing must be above 0, or the
        // loop would not end.
        slot += row.Spacing / glm::clamp(stretched, 1.0f / kMostStretch, kMostStretch);
    }
}

void PropLayout::TryToPlace(const PropRow& row, float distance, float offset, float side, RandomStream& dice) {
    constexpr float kTallestFlatThing = 0.1f;
    constexpr float kTallestClutter = 0.8f;
    constexpr float kOffsetThatMayFold = 30.0f;

    // All rolls come before the first return, so a rejected prop uses as many as a placed one and
    // those after it keep their looks.
    const Model& model = PickModel(row, dice);
    const Bounds& body = BodyOf(model);
    const bool isFlat = body.Max.y <= kTallestFlatThing;
    const float size = dice.Range(row.Scale.x, row.Scale.y);
    const float yaw = PickYaw(row, side, dice);
    const float brightness = 1.0f + dice.Range(-row.Mottle, row.Mottle);

    // A flat thing keeps its height, which says what it lies over.
    const Mat4 placement = Standing(_course.At(distance), offset * side, yaw, {size, isFlat ? 1.0f : size, size});
    const Footprint footprint = Footprint::Below(body, placement);
    // Low clutter may stand on cleared ground, but still has to find room in its layer.
    if (body.Max.y * size > kTallestClutter && _cleared.Overlap(footprint)) {
        return;
    }
    // Far out on the inside of a bend, a place can be near another part of the path.
    if (offset > kOffsetThatMayFold && _course.DistanceTo(placement[3]) < row.Offset.x - 1.0f) {
        return;
    }
    Footprints& taken = _layers[row.Layer];
    // The scaled footprint is both tested and stored, so a room above 1 keeps a margin around the
    // prop, and one below 1 lets neighbours overlap.
    if (const Footprint room = footprint.Scaled(row.Room); !taken.Overlap(room)) {
        taken.Add(room);
        _props.push_back({&model, placement, {brightness, brightness, brightness}});
    }
}

// Measured once for each model and remembered by its address. Blended vertices are left out, so
// they claim no ground.
const Bounds& PropLayout::BodyOf(const Model& model) {
    const auto [entry, isNew] = _bodies.try_emplace(&model);
    if (isNew) {
        Bounds& box = entry->second;
        for (const MeshVertex& vertex : model.GetMesh().Vertices()) {
            if (!vertex.IsBlended()) {
                box = {glm::min(box.Min, vertex.Position), glm::max(box.Max, vertex.Position)};
            }
        }
    }
    return entry->second;
}

} // namespace Engine
