#pragma once

#include "engine/core/text_format.hpp"
#include "engine/widgets/image.hpp"
#include "game/controls/action_button.hpp"
#include "game/dormant/items/item_data.hpp"

#include <vector>

namespace Client {

/// A place for one item. Enabled and disabled here mean filled and empty; the button is always there.
class ItemSlotPanel : public Component {
public:
    ActionButton& PickButton() const { return *pickButton; }

    void Init() { Disable(); }

    virtual void SetItem(const ItemData& itemData, int /*amount*/, const Color& rarityColor) {
        Enable();
        itemImage->Sprite = itemData.ItemView.ItemSprite;
        backgroundItemImage->Color = rarityColor;
    }

    virtual void Disable() { ShowImages(false); }
    virtual void Enable() { ShowImages(true); }

private:
    void ShowImages(bool isShown) const {
        itemImage->Owner().SetActive(isShown);
        backgroundItemImage->Owner().SetActive(isShown);
    }

    Ref<ActionButton> pickButton;
    Ref<Image> itemImage;
    Ref<Image> backgroundItemImage;

    FIELDS(pickButton, itemImage, backgroundItemImage)
};

class InventoryItemSlotPanel final : public ItemSlotPanel {
public:
    /// Every item has the margin that the slot was laid out with.
    void SetItemMargin(const ItemData& /*itemData*/, float /*margin*/) {}
};

class SetPanel final : public Component {
public:
    const std::vector<Ref<ItemSlotPanel>>& SetItems() const { return setItems; }
    void UpdateData(SetType setType) const { setNameText->SetText(FormatText("{0} Set", setType)); }

private:
    std::vector<Ref<ItemSlotPanel>> setItems;
    Ref<Label> setNameText;

    FIELDS(setItems, setNameText)
};

} // namespace Client
