/*
 * Moves, scales and tilts items frame by frame, on two nested objects: the root takes the place
 * and its size, the body inside takes the pop, the pulse and the lean. The table's layout works
 * out one scale and a row of centres, then steps its children there through GlideTo. The
 * after-frame step sizes items that are parked, carried or on the grid. Both ease through the same
 * helper, so a target may change midway without a jump.
 */
#include "content/grid/item_motion.h"

#include "core/instances.h"
#include "grid/item.h"
#include "platform/input/input.h"
#include "platform/timing/clock.h"
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float GlideRate = 18;
constexpr float PopSeconds = 0.3F;
constexpr float DealtPop = 0.6F;
constexpr float MergedPop = 1.35F;
/// A little smaller than its cells, so that the preview's colour shows around it.
constexpr float CarriedScale = 0.92F;
constexpr float SteepestLean = 8;
/// The most that an item measures in the save slot.
constexpr float ParkedSize = 220;

constexpr float LargestOnTable = 0.8F;
constexpr float SmallestOnTable = 0.5F;
constexpr float TableMargin = 44;
constexpr float NarrowestGap = 26;
constexpr float WidestGap = 80;

// Gives the same speed at any frame rate: at 60 frames a second exp(-18 / 60) is 0.74, so one step
// covers about 26% of what is left.
template <class T> T Glided(T from, T to) {
    return glm::mix(to, from, std::exp(-GlideRate * Clock::FrameTime()));
}

}  // namespace

// `centre` is for the item's middle, but the local position places its pivot: a root 100 wide with
// its pivot at the left edge, at scale 0.5, goes 25 left of `centre`.
void ItemMotion::GlideTo(Vec2 centre, float scale) {
    SceneObject& root = Object();
    const Vec2 position = centre + (root.Pivot() - 0.5F) * root.Size() * scale;
    root.SetScale(_isDealt ? Glided(root.Scale().x, scale) : scale);
    root.SetLocalPosition(_isDealt ? Glided(root.LocalPosition(), position) : position);
    _isDealt = true;
}

void ItemMotion::OnAfterFrame() {
    // `_level` starts at 0, so the first level seen counts as dealt and a later change as merged.
    if (_level != item->GetMyLevel()) Pop(_level == 0 ? DealtPop : MergedPop);
    _level = item->GetMyLevel();
    lift->SetEnabled(item->draggingSlot);
    FitRoot();

    SceneObject& body = item->Object();
    _bodyScale = Glided(_bodyScale, BodyScale());
    // Three sources multiply into one scale that is rewritten each frame, so a scale set on the
    // body elsewhere is lost.
    body.SetScale(beat->Scale() * _bodyScale * _pop);
    body.SetRotation(Glided(body.Rotation(), Lean()));
}

void ItemMotion::Pop(float from) {
    _pop = from;
    // An older tween would go on writing `_pop` beside the new one.
    Tween::KillAllOf(*this);
    Tween::Value(*this, from, 1, PopSeconds, [this](float pop) {
        _pop = pop;
    }).EaseBy(from < 1 ? Ease::OutBack : Ease::InOutQuad);
}

void ItemMotion::FitRoot() const {
    SceneObject& root = Object();
    // A root of 400 by 200 parks at 220 / 400 = 0.55; one of 200 by 200 would get 1.1 and is held
    // to 0.8.
    const float parkedScale = std::min(LargestOnTable, ParkedSize / std::max(root.Size().x, root.Size().y));
    if (item->IsSaved())
        root.SetScale(Glided(root.Scale().x, parkedScale));
    else if (item->draggingSlot || item->IsOnGrid())
        root.SetScale(Glided(root.Scale().x, 1.0F));
}

float ItemMotion::BodyScale() const {
    if (item->draggingSlot) return CarriedScale;
    // The plates have margins of their own, so a placed one fills its cells.
    return item->IsOnGrid() && !item->IsCell() ? 1 / Item::PlacedScale : 1;
}

float ItemMotion::Lean() const {
    if (!item->draggingSlot) return 0;
    // The lag is in the root's own units: 40 to the right leans by -5, and 64 or more reaches the
    // limit.
    const float lag =
        Object().ToWorld().Inverse()(Input::PointerPosition()).x - Object().LocalBox().Centre().x;
    return std::clamp(-lag / 8, -SteepestLean, SteepestLean);
}

bool TableLayout::HoldsTwinOfCarriedItem() const {
    if (!Instances::Instance) return false;
    return std::ranges::any_of(
        Instances::Instance->_SelectedItemParent->Children(), [&](const SceneObject* root) {
            const Item& carried = Item::OfRoot(*root);
            const auto isTwin = [&](const SceneObject* other) {
                return Item::OfRoot(*other).MergesWith(carried);
            };
            return carried.draggingSlot && std::ranges::any_of(Object().Children(), isTwin);
        });
}

void TableLayout::OnLayout() {
    // Closing ranks now would slide away the very cat that the player aims at.
    if (HoldsTwinOfCarriedItem()) return;

    SceneObject& table = Object();
    const float view = table.Parent()->Size().x;
    const float room = view - 2 * TableMargin;
    const auto gaps = static_cast<float>(std::max(table.ChildCount() - 1, 0));
    float widths = 0;
    for (const SceneObject* root : table.Children()) widths += root->Size().x;

    // A view of 1000 has room for 912. Three items 300 wide could take 0.955 and are held to 0.8;
    // six would need 0.43 and get 0.5. The floor of 1 keeps an empty table from dividing by zero.
    const float scale =
        std::clamp((room - gaps * NarrowestGap) / std::max(widths, 1.0F), SmallestOnTable, LargestOnTable);
    // Spare room is shared among the gaps and the two ends: the three items leave 192 for 4
    // shares, 48 each. The six leave 12 for 7 and get the minimum of 26, so their row is 1030 and
    // the table widens to 1118.
    const float gap = std::clamp((room - widths * scale) / (gaps + 2), NarrowestGap, WidestGap);
    const float row = widths * scale + gaps * gap;
    table.SetSize({std::max(view, row + 2 * TableMargin), table.Size().y});

    float left = -row / 2;
    for (const SceneObject* root : table.Children()) {
        const float width = root->Size().x * scale;
        root->Get<ItemMotion>().GlideTo({left + width / 2, 0}, scale);
        left += width + gap;
    }
}
