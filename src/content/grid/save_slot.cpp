/*
 * Builds the slot where one item can be kept: a locked basket, an open one, and the dialog that
 * leads from the first to the second. The panel component sits on the managers and holds
 * references to the dialog, both baskets and the offer buttons, whose clicks call back into it.
 * The open basket also goes to the hub, and starts hidden so that the locked one shows at first.
 */
#include "content/grid/save_slot.h"

#include "content/kit/cover.h"
#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "content/stage.h"
#include "grid/input_manager.h"
#include "grid/save_equipment.h"
#include "grid/save_equipment_panel_ui.h"

namespace {

const Vec2 BasketSize{232, 201};
const Vec2 OptionSize{340, 150};
constexpr float OptionsHeight = 170;

/// While the basket is a gift, the dialog offers nothing else: no price and no way out.
class GiftOnly : public Behaviour {
public:
    Ref<SceneObject> gift;
    std::vector<Ref<SceneObject>> others;

protected:
    // Runs on each layout pass, so showing or hiding the listed objects from elsewhere lasts only
    // until the next pass. `gift` must be set before the first one.
    void OnLayout() override {
        for (const Ref<SceneObject>& other : others) other->SetActive(!gift->IsActive());
    }
};

Image& AddBasket(SceneObject& slot, std::string name, Color tint) {
    Image& basket = Kit::Panel(slot, "ui_basket", Rect::At({0, 0}, BasketSize), tint);
    basket.Object().name = std::move(name);
    basket.catchesPointer = true;
    return basket;
}

void AddCaption(Image& basket) {
    Kit::Label(basket.Object(), "KEEP", Rect::At({0, -22}, {200, 56}, Anchor::Bottom), 42);
}

SaveEquipment& AddOpenBasket(SceneObject& slot) {
    Image& basket = AddBasket(slot, "SaveSlotUnlocked", Palette::White);
    SceneObject& object = basket.Object();
    object.layer = Layers::Named(GridLayers::SaveItem);
    object.SetActive(false);
    Kit::Group(object, "Cushion", Rect::At({0, 36}, {0, 0}));
    AddCaption(basket);
    return object.Add<SaveEquipment>();
}

// The buttons keep a reference to `panel`, so it must outlive the dialog.
void BuildDialog(SceneObject& dialogs, SaveEquipmentPanelUI& panel) {
    const Kit::DialogParts dialog =
        Kit::Dialog(dialogs, "SaveSlotDialog", {880, 940}, "CAT BASKET", [&panel] { panel.Close(); });
    panel._mainPanel = dialog.root;
    Kit::Picture(dialog.sheet, "ui_basket", Kit::FromTop(0, 290, {380, 330}));
    Kit::Prose(dialog.sheet, "Keep one item safe from rerolls and new waves for the rest of this battle.",
               Kit::FromTop(0, 560, {720, 180}), 44);

    // Buying and watching stand side by side: centres at -186 and 186 with widths of 340 leave 32
    // between them.
    SceneObject& buy =
        Kit::PushButton(dialog.sheet, "BuySaveSlot", Kit::FromBottom(-186, OptionsHeight, OptionSize),
                        {Kit::Face::Green, std::to_string(SaveEquipmentPanelUI::Price), "coin_silver"},
                        [&panel] { panel.BuySaveEquipment(); })
            .Object();
    panel._fader = Kit::Cover(buy);
    SceneObject& watch =
        Kit::PushButton(dialog.sheet, "WatchForSaveSlot", Kit::FromBottom(186, OptionsHeight, OptionSize),
                        {Kit::Face::Blue, "WATCH", "icon_ad", 48}, [&panel] { panel.OpenWithRewarded(); })
            .Object();
    panel._faderRewarded = Kit::Cover(watch);
    // Centred and 480 wide, this lies across both other buttons, so they must be hidden while it
    // shows; GiftOnly does that.
    panel._free = Kit::PushButton(dialog.sheet, "FreeSaveSlot", Kit::FromBottom(0, OptionsHeight, {480, 160}),
                                  {Kit::Face::Yellow, "FREE", "icon_gift", 72}, [&panel] { panel.Free(); })
                      .Object();
    panel._free->SetActive(false);
    Kit::Animate(*panel._free, Kit::Pulse(*panel._free));

    auto& giftOnly = dialog.sheet.Add<GiftOnly>();
    giftOnly.gift = panel._free;
    giftOnly.others = {buy, watch};
    // The close button comes with the dialog and is found here by its name; under another name it
    // would stay visible beside the gift.
    for (const Button* button : dialog.sheet.FindAll<Button>())
        if (button->Object().name == "Close") giftOnly.others.emplace_back(button->Object());
}

}  // namespace

Image& BuildSaveSlot(Stage& stage, SceneObject& slot) {
    auto& panel = stage.managers.Add<SaveEquipmentPanelUI>();
    BuildDialog(stage.dialogs, panel);

    Image& locked = AddBasket(slot, "SaveSlotLocked", Color::Hex(0xA596C4));
    // The padlock goes in before the caption, because callers count on it being child 0.
    Kit::Picture(locked.Object(), "icon_lock", Rect::At({0, 14}, {110, 110}));
    AddCaption(locked);
    Kit::MakeButton(locked, [&panel] { panel.Open(); });
    panel._saveEquipmentLockedGO = locked.Object();

    stage.hub._SaveEquipment = AddOpenBasket(slot);
    panel._saveEquipmentUnlockedGO = stage.hub._SaveEquipment->Object();
    return locked;
}
