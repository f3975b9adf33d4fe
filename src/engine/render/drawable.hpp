#pragma once

#include "engine/render/live.hpp"

namespace Engine {

class DrawList;

/// A component that shows something in the world. One that overrides `OnEnable` or `OnDisable` calls this one's too.
class Drawable : public Listed<Drawable> {
public:
    /// Called for each frame that is drawn and for no other, so meshes are best built here, on first need. It must
    /// change nothing that the game can notice.
    virtual void Submit(DrawList& list) = 0;
};

} // namespace Engine
