/*
 * Moves the scroll view to the highest bought row, at once when the tree is ready and by a glide
 * when the talent panel is selected. Both aim at Progress, which needs the row size that Inited
 * works out, so Inited has to run first. During a glide, a frame first checks for player movement,
 * which cancels it, and then covers part of the remaining way.
 */
#include "skill_tree/scroll_helper.h"

#include "core/events_manager.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/scene/scene_object.h"
#include "platform/timing/clock.h"
#include "platform/timing/tween.h"
#include "platform/ui/scroll_view.h"
#include "skill_tree/branches_manager.h"

#include <algorithm>
#include <cmath>

namespace SkillTree::UI {
namespace {

constexpr float FirstGlideDelay = 0.5F;
/// The share of the remaining way, per second.
constexpr float GlideRate = 5;
constexpr float SlowestPlayerScroll = 0.1F;

}  // namespace

void ScrollHelper::OnFirstFrame() {
    BranchesManager::Instance->OnInited.Add(this, &ScrollHelper::Inited);
    EventsManager::OnTalentTreePanelSelected.Add(this, &ScrollHelper::StartAutoMove);
    EventsManager::OnTalentTreeTutorialStart.Add(this, &ScrollHelper::DisableScroll);
    EventsManager::OnTalentTreeTutorialComplete.Add(this, &ScrollHelper::EnableScroll);
}

void ScrollHelper::OnFrame() {
    if (!_active) return;
    // Before the glide, because setting the position stops the view.
    StartAutoScrolling();
    if (_autoMove) Glide();
}

void ScrollHelper::Inited() {
    // Counting at least one row gives an empty tree a size of 1 instead of infinity.
    _oneItem = 1 / static_cast<float>(std::max(TreeParent->ChildCount(), 1));
    ScrollRect->SetVerticalPosition(Progress());
}

void ScrollHelper::StartAutoMove() {
    // OnFrame stays idle until this fires, so the first glide waits half a second; after that
    // _active stays set.
    Tween::After(*this, FirstGlideDelay, [this] { _active = true; });
    _moveTowards = Progress();
    Log::Info("Scrolling to {}", NumberText(_moveTowards));
    if (std::abs(ScrollRect->VerticalPosition() - _moveTowards) < _oneItem) return;
    Log::Info("Auto move");
    _autoMove = true;
}

void ScrollHelper::StartAutoScrolling() {
    if (std::abs(ScrollRect->Velocity().y) >= SlowestPlayerScroll) _autoMove = false;
}

void ScrollHelper::EnableScroll() { ScrollRect->SetEnabled(true); }

void ScrollHelper::DisableScroll() {
    ScrollRect->SetEnabled(false);
    Log::Info("Disabled scroll");
}

float ScrollHelper::Progress() const {
    const auto uppest = static_cast<float>(BranchesManager::Instance->GetUppestUnlockedSkill());
    // With 100 rows, row 20 the highest and 7 to a page, this is (20 - 3.5) * 0.01 = 0.165. Rows 1
    // to 3 would come out negative and give 0.
    return std::max(uppest - static_cast<float>(ItemsInPage) * 0.5F, 0.0F) * _oneItem;
}

void ScrollHelper::Glide() {
    // A frame of 0.02 s covers a tenth of the way. The cap keeps a frame longer than 0.2 s from
    // overshooting.
    const float share = std::min(GlideRate * Clock::FrameTime(), 1.0F);
    const float position = std::lerp(ScrollRect->VerticalPosition(), _moveTowards, share);
    ScrollRect->SetVerticalPosition(position);
    // Moving by shares closes in without quite arriving, so half a row away counts as there.
    if (std::abs(position - _moveTowards) < _oneItem * 0.5F) _autoMove = false;
}

}  // namespace SkillTree::UI
