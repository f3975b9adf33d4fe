#pragma once

#include "engine/render/quality.hpp"
#include "engine/render/renderer.hpp"
#include "engine/widgets/widget_renderer.hpp"

#include <benchmark/benchmark.h>

#include <chrono>

namespace Testing {

/// On the wall clock.
template <class Work>
double SecondsFor(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
}

/// For a benchmark that draws. Its processor time includes the threads of a software renderer.
inline void AtEachQuality(benchmark::internal::Benchmark* benchmark) {
    benchmark->ArgName("quality")
        ->DenseRange(0, Engine::Quality::kHighestLevel)
        ->UseRealTime()
        ->MeasureProcessCPUTime();
}

inline int QualityOf(const benchmark::State& state) {
    return static_cast<int>(state.range());
}

/// The world and the widgets of the last frame drawn.
inline Engine::DrawCounts LastPicture() {
    const Engine::DrawCounts world = Engine::Renderer::Counts();
    const Engine::DrawCounts widgets = Engine::WidgetRenderer::Counts();
    return {world.Calls + widgets.Calls, world.Triangles + widgets.Triangles};
}

inline void Report(benchmark::State& state, const Engine::DrawCounts& counts) {
    state.counters["calls"] = counts.Calls;
    state.counters["triangles"] = counts.Triangles;
}

} // namespace Testing
