#pragma once

#include "engine/scene/scene_object.hpp"
#include "game/utility/namespaces.hpp"

#include <vector>

namespace Client {

/// An aid for laying out a scene: records where a target has been, and gives it an anchor to move about.
class SimpleRememberTr final : public Component {
public:
    void RememberPos();
    void RememberLocalPos();
    void SwapStartAndEnd();

    /// Forgets the positions and keeps their offset.
    void Clear() { m_rememberedPositions.clear(); }

    /// The anchor takes the target's place, and the target moves back by the offset.
    void CreateAnchorGO();

    /// The anchor goes back by the offset, and the target stays.
    void CreateAnchorAtEndPosGO();

    /// Takes back the last anchor only.
    void Undo();

private:
    void Remember(const Vec3& position);
    void UpdateOffset() { m_offsetByEnd = m_rememberedPositions.back() - m_rememberedPositions.front(); }
    void SaveUndoRecord();
    void InsertAnchor(const Vec3& position);

    bool m_isLocalPos = false;
    Ref<SceneObject> m_target;
    std::vector<Vec3> m_rememberedPositions;
    Vec3 m_offsetByEnd; ///< From the first position to the last.

    Ref<Transform> m_oldParent;
    Vec3 m_oldPos;
    int m_siblingId = 0;
    bool m_isCanUndo = false;
    Ref<SceneObject> m_lastAnchor;

    FIELDS(m_isLocalPos, m_target, m_rememberedPositions, m_offsetByEnd)
};

} // namespace Client
