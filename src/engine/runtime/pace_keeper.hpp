#pragma once

namespace Engine {

/// Gives up picture quality on a device that cannot keep the frame rate with it. It counts late frames rather than
/// time, so a stall such as a load changes nothing.
class PaceKeeper {
public:
    static constexpr int kFramesJudged = 180;

    /// `lengthShare` is the frame's length over the wanted one.
    void CountFrame(float lengthShare);

private:
    int _frames = 0;
    int _lateFrames = 0;
};

} // namespace Engine
