/*
 * Builds one node of the talent tree with its face, price tag and popup. AddTalentNode puts the
 * node's components on a single root and passes them around as NodeParts, while the helpers create
 * the visuals and hand them to those components. The lists in the info holder sort objects by
 * state: locked, can be unlocked, unlocked. A purchase runs from the popup's button through Buy to
 * the node, whose unlock event starts Celebrate.
 */
#include "content/talents/talent_node.h"

#include "content/kit/motion.h"
#include "content/kit/shine.h"
#include "content/kit/widgets.h"
#include "core/audio/sounds.h"
#include "platform/timing/tween.h"
#include "platform/ui/scroll_view.h"
#include "skill_tree/node_lock.h"
#include "skill_tree/node_popup.h"
#include "skill_tree/node_popup_manager.h"
#include "skill_tree/stat_application.h"
#include "skill_tree/tree_node.h"
#include "skill_tree/tree_node_info_holder.h"
#include "skill_tree/unlock_conditions.h"

namespace {

using namespace SkillTree;
using namespace SkillTree::UnlockConditions;

const Vec2 PopupSize{620, 400};

// Everything in which the trunk and side shapes differ, so the helpers need no branches for the
// shape.
struct NodeLayout {
    /// The sprites' names, less the state.
    std::string art;
    float x;
    float size;
    Rect icon;
    // Counted from the node's centre: left of a trunk node, below a side one.
    Vec2 priceTag;
    /// Keeps the popup inside the column.
    float popupShift;
};

const NodeLayout Trunk{"talent_node_", 0, 190, Rect::At({0, 6}, Vec2{112}), {-215, 0}, 0};
// A side node stands 340 to the right, and the shift of -170 brings its popup's centre back to
// 170.
const NodeLayout Side{"talent_node_big_", 340, 240, Rect::At({0, -6}, Vec2{130}), {14, -140}, -170};

/// What the pieces of one node hang their objects on.
struct NodeParts {
    // A reference to one of the two constants, which live as long as the program.
    const NodeLayout& layout;
    SceneObject& root;
    TreeNode& node;
    TreeNodeInfoHolder& info;
    CoinCondition& price;
    UI::NodePopup& popup;
};

void AddFace(const NodeParts& parts) {
    const NodeLayout& layout = parts.layout;
    // Twice the node's size and added first, so it shows as a rim behind the plate.
    SceneObject& glow =
        Kit::Panel(parts.root, "fx_glow", Rect::At({}, Vec2{layout.size * 2}), Palette::PaleGold).Object();
    Kit::Animate(glow, Kit::Pulse(glow, 1.2F, 1.2F));

    // The locked plate is always there and carries the button; the other two faces lie over it and
    // cover it in their states.
    Image& plate = Kit::Panel(parts.root, layout.art + "locked", Rect::Stretched());
    Kit::MakeButton(plate, [&popup = parts.popup] {
        Sounds::Play(SoundTypes::UiClick, VolumeLevels::Medium);
        popup.ShowOrHide();
    });
    SceneObject& face = plate.Object();
    SceneObject& available = Kit::Panel(face, layout.art + "available", Rect::Stretched()).Object();
    SceneObject& bought = Kit::Panel(face, layout.art + "bought", Rect::Stretched()).Object();
    parts.info.ParentImage = plate;
    parts.info.Image = Kit::Picture(face, Sprite{}, layout.icon);

    // Scales with the node: for a size of 190 the corner is at (68.4, 64.6). The alert dot and the
    // check mark can share it, as they belong to different states.
    const Rect corner = Rect::At(Vec2{0.36F, 0.34F} * layout.size, Vec2{66});
    // This assigns the whole list, so it has to run before AddBuyButton, which appends to it.
    parts.info.CanUnlockObjects = {glow, available, Kit::AlertDot(face, corner)};
    parts.info.UnlockedObjects = {bought, Kit::Picture(face, "icon_check", corner).Object()};
}

void AddPriceTag(const NodeParts& parts) {
    Text& amount = Kit::Counter(parts.root, "Price", Rect::At(parts.layout.priceTag, {170, 68}), "coin_gold");
    parts.price.Text = amount;
    // The counter's frame, so that the coin goes together with the number.
    parts.price.CostParent = amount.Object().Parent();
}

// Unlock may refuse, and IsUnlocked tells afterwards. Success needs nothing here because Celebrate
// answers the node's event.
void Buy(TreeNode& node, SceneObject& button) {
    node.Unlock();
    if (node.IsUnlocked) return;
    Sounds::Play(SoundTypes::UpgradeUnavaible, VolumeLevels::Medium);
    // The button is tilted by 6 degrees and bounces back to 0 within half a second.
    Tween::Value(button, 6, 0, 0.5F, [&button](float degrees) {
        button.SetRotation(degrees);
    }).EaseBy(Ease::OutBounce);
}

/// Green while the talent can be bought, plum with a padlock while it cannot, and gone once it is.
void AddBuyButton(const NodeParts& parts, SceneObject& body) {
    const Rect place = Kit::FromBottom(0, 96, {340, 128});
    Image& plum = Kit::Panel(body, "ui_button_plum", place);
    SceneObject& button = plum.Object();
    parts.popup.BuyButton = Kit::MakeButton(plum, [&node = parts.node, &button] { Buy(node, button); });
    // Covers the plum plate, but comes before the coin, price and padlock, so those stay visible
    // on either colour.
    SceneObject& green = Kit::Panel(button, "ui_button_green", Rect::Stretched()).Object();
    Kit::Picture(button, "coin_gold", Rect::At({-86, 8}, Vec2{76}));
    parts.price.Text2 = Kit::Label(button, "", Rect::At({42, 12}, {170, 80}), 60);
    SceneObject& padlock = Kit::Picture(button, "icon_lock", Rect::At({160, 40}, Vec2{76})).Object();

    // Takes the button's exact place, since the two are not meant to show together.
    SceneObject& learned = Kit::Group(body, "Learned", place);
    Kit::Picture(learned, "icon_check", Rect::At({-135, 0}, Vec2{80}));
    Kit::Label(learned, "Learned", Rect::At({45, 4}, {260, 80}), 56, Palette::Health);

    // The button is listed both here and under CanUnlockObjects, as it shows in both states. The
    // padlock is for the locked state alone, the green plate for the other.
    parts.info.LockedObjects = {button, padlock};
    parts.info.CanUnlockObjects.insert(parts.info.CanUnlockObjects.end(), {button, green});
    parts.info.UnlockedObjects.emplace_back(learned);
}

/// Slides the rows down when a popup reaching `top` above its node would run under the window's edge.
void MakeRoomAbove(const SceneObject& node, float top) {
    constexpr float Margin = 30;
    // The node must lie somewhere below a ScrollView, because the result is used without a check.
    const ScrollView& scroll = *node.FindUpwards<ScrollView>();
    const SceneObject& window = scroll.Object();
    // Measured in the window's own space. A node at 300 with a top of 531, in a window whose upper
    // edge is at 800, gives 300 + 531 + 30 - 800 = 61, and the content slides down by 61.
    const float overhang =
        window.ToWorld().Inverse()(node.Position()).y + top + Margin - window.LocalBox().max.y;
    // A popup that fits leaves the scroll position alone.
    if (overhang > 0)
        Tween::MoveLocal(*scroll.content, scroll.content->LocalPosition() - Vec2{0, overhang}, 0.3F);
}

void AddPopup(const NodeParts& parts) {
    const NodeLayout& layout = parts.layout;
    // It grows from the tip of its tail.
    const Vec2 pivot{0.5F - layout.popupShift / PopupSize.x, 0};
    // The pivot lies on the lower edge, under the tail. For a side node it is 0.5 + 170 / 620,
    // about 0.77, which puts the bubble's centre 170 left of the node.
    Image& bubble = Kit::Panel(parts.root, "ui_bubble", Rect::At({}, PopupSize, Anchor::Centre, pivot));
    // Otherwise a tap on the bubble's empty parts could reach the nodes behind it.
    bubble.catchesPointer = true;
    SceneObject& body = bubble.Object();
    body.SetActive(false);
    // The opposite shift brings the tail back over the node's centre.
    Kit::Picture(body, "ui_bubble_tail", Kit::FromBottom(-layout.popupShift, -18, {80, 64}));
    parts.info.Title = Kit::Label(body, "", Kit::FromTop(0, 68, {540, 80}), 56, Palette::Gold);
    parts.info.Description = Kit::Prose(body, "", Kit::FromTop(0, 168, {540, 110}));
    AddBuyButton(parts, body);

    UI::NodePopup& popup = parts.popup;
    popup.Node = parts.node;
    popup.Popup = bubble;
    popup.Target = body;
    popup.CanvasGroup = body.Add<CanvasGroup>();
    popup.From = parts.root.AddChild("Popup hidden");
    // The gap is 36 above the node's edge: 131 from the centre of a trunk node, 156 for a side
    // one.
    popup.To = parts.root.AddChild("Popup shown", Vec2{0, layout.size / 2 + 36});
    // The bubble rises from `To` by its full height, so their sum is the top that needs room: 131
    // + 400 = 531 on the trunk.
    popup.OnShow.Add(&popup,
                     [&popup] { MakeRoomAbove(popup.Object(), popup.To->LocalPosition().y + PopupSize.y); });
    parts.node.Popup = popup;
}

// Relies on ParentImage from AddFace and Popup from AddPopup, so both must be set before the node
// can be unlocked.
void Celebrate(TreeNode& node) {
    Sounds::Play(SoundTypes::Upgrade, VolumeLevels::Medium);
    SceneObject& face = node.GetInfoHolder().ParentImage->Object();
    // Jumps to 1.4 first, so that the tween has something to settle from.
    face.SetScale(1.4F);
    Tween::Scale(face, 1, 0.4F).EaseBy(Ease::OutBack);
    // The popup covers the next talent up.
    UI::NodePopupManager::Instance->Hide(*node.Popup);
}

}  // namespace

void AddTalentNode(SceneObject& row, NodeShape shape) {
    const NodeLayout& layout = shape == NodeShape::Trunk ? Trunk : Side;
    SceneObject& root = Kit::Group(row, "Talent", Rect::At({layout.x, 0}, Vec2{layout.size}));
    // Braces fix the order of evaluation, so the components are added in the order of the fields
    // of NodeParts.
    const NodeParts parts{layout,
                          root,
                          root.Add<TreeNode>(),
                          root.Add<TreeNodeInfoHolder>(),
                          root.Add<CoinCondition>(),
                          root.Add<UI::NodePopup>()};
    // The face has to come first: it fills the lists that the popup's buy button extends, and the
    // price tag and popup are drawn over it.
    AddFace(parts);
    AddPriceTag(parts);
    AddPopup(parts);

    root.Add<Level::LevelCondition>();
    // Side nodes carry one condition more than trunk nodes, on top of price and level.
    if (shape == NodeShape::Side) root.Add<SideNodesCondition>();
    SceneObject& stars = Kit::StarBurst(root, Rect::Stretched(), 320);
    // Kept off until the unlock condition that receives it on the next line has a use for it.
    stars.SetActive(false);
    root.Add<ParticleUnlockCondition>().Particle = stars;
    parts.info.DataHolder = root.Add<Application::StatApplier>();
    parts.node.Lock = std::make_shared<TreeNodeLock::ImageLock>();
    // Subscribed last, when everything Celebrate touches is in place.
    parts.node.OnNodeUnlocked.Add(&root, [&node = parts.node] { Celebrate(node); });
}
