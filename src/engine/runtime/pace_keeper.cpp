/*
 * Judges frames in batches of `kFramesJudged`, and lowers the quality one level, down to 0 at the
 * lowest, when more than half of a batch was late.
 */
#include "engine/runtime/pace_keeper.hpp"

#include "engine/core/log.hpp"
#include "engine/render/quality.hpp"

namespace Engine {

void PaceKeeper::CountFrame(float lengthShare) {
    constexpr float kLateShare = 1.2f;
    _lateFrames += lengthShare > kLateShare ? 1 : 0;
    if (++_frames < kFramesJudged) {
        return;
    }
    // Of 180 frames, 91 late ones lower the quality and 90 do not.
    if (_lateFrames * 2 > _frames && Quality::Level() > 0) {
        Quality::SetLevel(Quality::Level() - 1);
        Log::Info("Frames come late; lowering the picture quality.");
    }
    *this = {};
}

} // namespace Engine
