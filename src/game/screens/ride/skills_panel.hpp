/*
 * Lines up the active skill buttons from left to right, at start and whenever ArrangeSkills is
 * called.
 */
#pragma once

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "game/utility/namespaces.hpp"

#include <vector>

namespace Client {

/// Closes the gaps that hidden skills leave in the row.
class SkillsPanel final : public Component {
public:
    void ArrangeSkills() const {
        float x = leftPadding;
        for (const Ref<RectTransform>& button : skillButtons) {
            // With padding 20, spacing 10 and widths of 100, the first two land at 20 and 130. If
            // the second is hidden, the third takes 130, so visibility must be settled beforehand.
            if (button->Owner().IsActiveSelf()) {
                button->SetAnchoredPosition({x, button->AnchoredPosition().y});
                x += button->Width() + spacing;
            }
        }
    }

    void OnStart() override { ArrangeSkills(); }

private:
    std::vector<Ref<RectTransform>> skillButtons;
    float spacing = 10.0f;
    float leftPadding = 20.0f;
    Ref<RectTransform> parentPanel;

    FIELDS(skillButtons, spacing, leftPadding, parentPanel)
};

} // namespace Client
