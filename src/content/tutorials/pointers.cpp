/*
 * Makes the tutorial's pointing aids: darkness with a hole in it, a hand with a resting and a
 * pressing look, and a sheet that blocks presses. The moving spotlight and the fixed light share
 * the same dark sheet and differ in the image that shapes the hole.
 */
#include "content/tutorials/pointers.h"

#include "content/kit/widgets.h"
#include "tutorials/kit/fade_focus.h"
#include "tutorials/kit/tutorial_hand.h"

#include <algorithm>

namespace {

constexpr Color Dark = Color::Hex(0x1C1238, 0.62F);

const Vec2 HandSize{220, 270};
/// From the picture's centre, y downwards.
const Vec2 Fingertip{-22, -125};
constexpr float PressedHandScale = 0.88F;
/// Lower than this in the column, the wrist would be behind the banner.
constexpr float LowestUpright = -860;

/// Reaches in from below, or from above for a target near the bottom edge.
class HandPose : public Behaviour {
protected:
    void OnLayout() override {
        // Judged by the parent, as the hand's root is what gets placed on a target. At -800 the
        // hand leans by 15 degrees; at -900 it is turned to 165.
        const bool isLow = Object().Parent()->AnchoredPosition().y < LowestUpright;
        Object().SetRotation(isLow ? 165 : 15);
    }
};

// Shrinks the hand about its fingertip. The offset is 0.12 of the fingertip's and the scaled
// picture adds 0.88 of it, which together make the whole, so the tip stays at the ring's centre.
Sprite PressingHand(const Sprite& hand) {
    return Sprite::Stack(
        "ui_hand_pressing", HandSize,
        {{.sprite = Sprite::Named("fx_ring"),
          .offset = Fingertip,
          .size = Vec2{150},
          .tint = Palette::PaleGold},
         {.sprite = hand, .offset = Fingertip * (1 - PressedHandScale), .scale = Vec2{PressedHandScale}}});
}

SceneObject& AddDark(SceneObject& layer, std::string name, Image& hole) {
    SceneObject& sheet = Kit::Group(layer, std::move(name), Rect::Stretched(-Kit::Bleed));
    auto& dark = sheet.Add<CutOut>();
    dark.color = Dark;
    dark.hole = hole;
    return sheet;
}

}  // namespace

void AddSpotlight(SceneObject& layer) {
    auto& light = Kit::HiddenGroup(layer, "Spotlight", Rect{}).Add<Image>();
    // Not to be drawn itself: it lends its shape to the hole.
    light.SetEnabled(false);
    auto& focus = AddDark(layer, "Dark", light).Add<FadeFocus>();
    focus._focuser = light;
}

SceneObject& AddFixedLight(SceneObject& layer, Image& target) {
    SceneObject& sheet = AddDark(layer, "FixedLight", target);
    sheet.SetActive(false);
    return sheet;
}

TutorialHand& AddHand(SceneObject& layer) {
    SceneObject& root = Kit::Group(layer, "Hand", Rect::At({0, 0}, {0, 0}));
    root.SetScale(0);
    // Puts the pivot on the fingertip, so the root's position is the point shown and the hand
    // turns about it. The y is flipped because pivots count upwards: 0.5 + (-22, 125) / (220, 270)
    // is about (0.4, 0.96).
    const Vec2 pivot = 0.5F + Fingertip * Vec2{1, -1} / HandSize;

    auto& hand = root.Add<TutorialHand>();
    hand._myImage = Kit::Panel(root, "ui_hand", Rect::At({0, 0}, HandSize, Anchor::Centre, pivot));
    hand._myImage->Object().Add<HandPose>();
    hand._normal = hand._myImage->sprite;
    hand._clicked = PressingHand(hand._normal);
    return hand;
}

void Blocker::OnCreate() {
    // The image must already be on the object, so AddBlocker adds it before the blocker. The
    // openings are read at each press and may be set later.
    Object().Get<Image>().hitShape = [this](Vec2 fraction) {
        const Vec2 point = Object().WorldBox().At(fraction);
        // A hidden opening counts as closed, and with no openings at all every press is caught.
        return std::ranges::none_of(openings, [point](const Ref<SceneObject>& opening) {
            return opening->IsShown() && opening->WorldBox().Contains(point);
        });
    };
}

Blocker& AddBlocker(SceneObject& layer, std::vector<Ref<SceneObject>> openings) {
    // Twice the bleed, so that it still covers the window when it is moved onto its target.
    SceneObject& sheet = Kit::HiddenGroup(layer, "Blocker", Rect::Stretched(-2.0F * Kit::Bleed));
    auto& catcher = sheet.Add<Image>();
    catcher.color.a = 0;
    catcher.catchesPointer = true;
    auto& blocker = sheet.Add<Blocker>();
    blocker.openings = std::move(openings);
    return blocker;
}
