/*
 * Compares the cost of walking 1,000 entities through a `Filter` with that of walking two plain
 * vectors of the same components. Both passes add up the same dot products, 6 for each pair and
 * 6,000 in all, so the difference between them is the price of the iteration.
 */
#include "engine/core/math.hpp"
#include "engine/ecs/filter.hpp"

#include <benchmark/benchmark.h>

#include <vector>

namespace Engine {
namespace {

constexpr int kEntities = 1000;

struct Place {
    Vec3 Value{1.0f};
};

struct Pace {
    Vec3 Value{2.0f};
};

void FilterPass(benchmark::State& state) {
    EntityWorld world;
    for (int made = 0; made < kEntities; ++made) {
        world.NewEntity().Add<Place, Pace>();
    }
    const Filter<Place, Pace> filter{world};
    for ([[maybe_unused]] auto iteration : state) {
        float sum = 0.0f;
        for (auto [entity, place, pace] : filter) {
            sum += glm::dot(place.Value, pace.Value);
        }
        benchmark::DoNotOptimize(float{sum});
    }
}
BENCHMARK(FilterPass)->Unit(benchmark::kMicrosecond);

void VectorPass(benchmark::State& state) {
    const std::vector<Place> places(kEntities);
    const std::vector<Pace> paces(kEntities);
    // Lets the arrays' addresses escape, so that the compiler cannot work out the sum from their
    // known contents beforehand.
    benchmark::DoNotOptimize(places.data());
    benchmark::DoNotOptimize(paces.data());
    for ([[maybe_unused]] auto iteration : state) {
        float sum = 0.0f;
        for (size_t index = 0; index < places.size(); ++index) {
            sum += glm::dot(places[index].Value, paces[index].Value);
        }
        benchmark::DoNotOptimize(float{sum});
    }
}
BENCHMARK(VectorPass)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Engine
