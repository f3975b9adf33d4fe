/*
 * Records positions of the target and keeps the offset from the first to the last, which the two
 * anchor methods use to place an anchor object between the target and its parent. Each insertion
 * saves the target's former place for `Undo`.
 */
#include "game/toolkit/simple_remember_tr.hpp"

#include "engine/scene/scenes.hpp"

#include <utility>

namespace Client {

void SimpleRememberTr::RememberPos() {
    if (m_target) {
        Remember(m_isLocalPos ? m_target->LocalPosition() : m_target->Position());
    }
}

void SimpleRememberTr::RememberLocalPos() {
    if (m_target) {
        Remember(m_target->LocalPosition());
    }
}

// Local and world positions share one list, so an offset is meaningful only if its first and last
// entries are of the same kind.
void SimpleRememberTr::Remember(const Vec3& position) {
    m_rememberedPositions.push_back(position);
    UpdateOffset();
}

void SimpleRememberTr::SwapStartAndEnd() {
    if (!m_rememberedPositions.empty()) {
        std::swap(m_rememberedPositions.front(), m_rememberedPositions.back());
        UpdateOffset();
    }
}

void SimpleRememberTr::CreateAnchorGO() {
    if (m_target) {
        InsertAnchor(m_target->Position());
        // The target is now the anchor's child, so an offset of (3, 0, 0) puts it at (-3, 0, 0)
        // relative to the anchor.
        m_target->SetLocalPosition(-m_offsetByEnd);
    }
}

void SimpleRememberTr::CreateAnchorAtEndPosGO() {
    if (m_target) {
        InsertAnchor(m_target->Position() - m_offsetByEnd);
    }
}

void SimpleRememberTr::SaveUndoRecord() {
    m_oldParent = m_target->Parent();
    m_siblingId = m_target->SiblingIndex();
    m_oldPos = m_target->Position();
    m_isCanUndo = true;
}

void SimpleRememberTr::InsertAnchor(const Vec3& position) {
    // The record must be taken before the parent changes; its sibling index also gives the anchor
    // the target's old slot.
    SaveUndoRecord();
    SceneObject& anchor = Scenes::CreateObject(m_target->Name + "Anchor");
    anchor.SetPosition(position);
    anchor.SetParent(m_target->Parent());
    anchor.SetSiblingIndex(m_siblingId);
    m_target->SetParent(&anchor);
    m_lastAnchor = &anchor;
}

void SimpleRememberTr::Undo() {
    // Clearing the flag makes a second call do nothing. The target leaves the anchor before that
    // is destroyed, or it would go with it.
    if (std::exchange(m_isCanUndo, false)) {
        m_target->SetParent(m_oldParent.Get());
        m_target->SetSiblingIndex(m_siblingId);
        m_target->SetPosition(m_oldPos);
        m_lastAnchor->Destroy();
    }
}

} // namespace Client
