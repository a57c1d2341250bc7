/*
 * Sizes the backdrop from the highest open row and moves it as the tree scrolls. The size is set
 * anew when the tree is built and when its tab is selected, each time twice, half a second apart.
 * The position is checked each frame against the point stored at the last move.
 */
#include "skill_tree/bg_fill.h"

#include "core/events_manager.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/sequence.h"
#include "platform/timing/tween.h"
#include "skill_tree/branches_manager.h"
#include "skill_tree/tree_branch.h"
#include "skill_tree/tree_node.h"

#include <algorithm>
#include <cmath>

namespace SkillTree::UI {
namespace {

constexpr float TabOpeningDelay = 0.05F;
constexpr float SecondLookDelay = 0.5F;
constexpr float GrowSeconds = 0.5F;
constexpr float LeastHeight = 5;
constexpr float LeastMove = 0.1F;

}  // namespace

void BgFill::OnFirstFrame() { Start(SubscribeAfterTheGates()); }

Sequence BgFill::SubscribeAfterTheGates() {
    // The gate manager subscribes in its first frame; waiting one more puts this handler behind
    // it, and the height depends on which rows the gates leave open.
    co_await NextFrame{};
    BranchesManager::Instance->OnInited.Add(this, &BgFill::Init);
    EventsManager::OnTalentTreePanelSelected.Add(this, &BgFill::WaitAndInit);
    UpdatePosition();
}

void BgFill::OnAfterFrame() {
    // Measured from the last move, not the last frame, so slow scrolling adds up until it passes
    // the limit.
    if (glm::distance(_prevPoint, Target->AnchoredPosition()) > LeastMove) UpdatePosition();
}

void BgFill::Init() {
    const auto refresh = [this] {
        PrepareFill(false);
        UpdatePosition();
    };
    refresh();
    // Again once the layout has surely settled.
    Tween::After(*this, SecondLookDelay, refresh);
}

void BgFill::WaitAndInit() {
    Tween::After(*this, TabOpeningDelay, [this] { Init(); });
}

float BgFill::GetHeight() {
    const auto branches = BranchesManager::Instance->GetAllBranches();
    // Rows come bottom first, so the search runs backwards to meet the highest open one.
    const auto highest = std::find_if(branches.rbegin(), branches.rend(), std::mem_fn(&TreeBranch::IsOpen));
    if (highest == branches.rend()) return 0;

    TreeBranch& row = **highest;
    _parentRect.Init([&row] { return row.Object().Parent(); });
    // With `OffsetY` 100, a parent 2000 high, the row at -1500 and its first node at 50, this
    // gives 100 + 2000 - 1500 + 50 = 650.
    return OffsetY + std::abs(_parentRect.Get()->Size().y) - std::abs(row.Object().AnchoredPosition().y) +
           row.GetNodes().at(0)->Rect().AnchoredPosition().y;
}

void BgFill::PrepareFill(bool animate) {
    const Vec2 size{Fill->Size().x, GetHeight()};
    Fill->SetScale(Vec2{1, size.y < LeastHeight ? 0 : 1});
    if (animate)
        Tween::Size(*Fill, size, GrowSeconds);
    else
        Fill->SetSize(size);
}

void BgFill::UpdatePosition() {
    _prevPoint = {Fill->AnchoredPosition().x, Target->AnchoredPosition().y};
    Fill->SetAnchoredPosition(_prevPoint - Vec2{0, OffsetY});
}

}  // namespace SkillTree::UI
