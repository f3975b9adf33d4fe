#pragma once

#include "engine/core/random.hpp"
#include "engine/render/scenery/course.hpp"
#include "engine/render/scenery/footprints.hpp"
#include "engine/render/scenery/prop_set.hpp"

#include <map>
#include <string>
#include <vector>

namespace Engine {

struct Prop {
    const Engine::Model* Model;
    Mat4 Placement;
    Color Tint;
};

/// Decides where props stand along a path. What is added first has first claim to the ground.
class PropLayout {
public:
    /// The spline and the models must outlast it.
    PropLayout(const Spline& path, uint64_t seed) : _course(path), _seeds(seed) {}

    void Add(const Clearing& clearing);
    void Add(const Landmark& landmark);
    void Add(const PropSet& set);

    const std::vector<Prop>& Props() const { return _props; }

private:
    /// `side` is 1 for the right and -1 for the left.
    void Strew(const PropRow& row, const Vec2& stretch, float side);
    void TryToPlace(const PropRow& row, float distance, float offset, float side, RandomStream& dice);

    /// The box around a model without its shadows and pools of light.
    const Bounds& BodyOf(const Model& model);

    Course _course;
    RandomStream _seeds; ///< Each row draws one, so tuning a row does not reshuffle the others.
    Footprints _cleared;
    std::map<std::string, Footprints> _layers;
    std::map<const Model*, Bounds> _bodies;
    std::vector<Prop> _props;
};

} // namespace Engine
