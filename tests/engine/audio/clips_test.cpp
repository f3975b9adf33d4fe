/*
 * Checks the built sound clips and the reader that opens them. One test walks the clip folder and
 * judges each clip by its loudest sample and by the jump where its end meets its start; the other
 * writes damaged copies of one clip to a temporary folder and expects each to be refused.
 */
#include "engine/audio/wave_file.hpp"
#include "engine/platform/files.hpp"
#include "support/test_run.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace Engine {
namespace {

const std::filesystem::path kClips = Testing::BuildFolder() / "content/clips";

TEST(Clips, NoneIsSilentOrClipsOrClicksAtItsEnds) {
    constexpr int kAudible = 16000;
    constexpr int kNearFullScale = 31000;
    constexpr int kInaudibleStep = 100;
    constexpr int kNeighbours = 32;

    int count = 0;
    for (const auto& entry : std::filesystem::directory_iterator{kClips}) {
        SCOPED_TRACE(entry.path().filename());
        ++count;
        const WaveFile file{entry.path()};
        const std::vector<int16_t> samples = file.ReadSamples();
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_GT(std::max<int>(highest, -lowest), kAudible);
        EXPECT_LT(std::max<int>(highest, -lowest), kNearFullScale);

        // Played round, the step from the last sample to the first is no larger than the steps beside it.
        const auto stepInto = [&](int frame) {
            // Adding the whole size first keeps the index from going below zero for negative
            // frames; frame 0 then compares the first sample with the last one of the same
            // channel.
            const size_t index = samples.size() + frame * file.Channels();
            return std::abs(samples[index % samples.size()] - samples[(index - file.Channels()) % samples.size()]);
        };
        // Starts at a step taken as inaudible, so that a clip with nearly flat ends does not fail
        // over a tiny jump.
        int largest = kInaudibleStep;
        for (int frame = 1; frame <= kNeighbours; ++frame) {
            largest = std::max({largest, stepInto(frame), stepInto(-frame)});
        }
        EXPECT_LE(stepInto(0), largest);
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(count, 0);
}

TEST(WaveFile, ADamagedFileIsRefusedWhenItIsOpened) {
    const Testing::TemporaryFolder folder;
    const std::string good = ReadFile(kClips / "ui_click.wav");
    constexpr size_t kChannelsOffset = 22;
    std::string withoutChannels = good;
    withoutChannels[kChannelsOffset] = 0;
    for (const std::string& bytes : {std::string{}, good.substr(0, 30), good.substr(0, 500), withoutChannels}) {
        ReplaceFile(folder.Path() / "clip.wav", bytes);
        EXPECT_THROW(WaveFile{folder.Path() / "clip.wav"}, std::runtime_error) << bytes.size();
    }
}

} // namespace
} // namespace Engine
