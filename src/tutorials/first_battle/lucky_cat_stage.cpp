/*
 * Presents the Lucky cat once merging is over, the table is empty and the pointer is up. Introduce
 * moves the counter to LuckyCat, and from then on OnFrame only counts the seconds until the stage
 * ends.
 */
#include "tutorials/first_battle/lucky_cat_stage.h"

#include "grid/item.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/timing/clock.h"

#include <algorithm>

namespace {

constexpr float LuckyLightDelay = 0.3F;
constexpr float LuckySeconds = 3;

}  // namespace

void LuckyCatStage::OnFrame() {
    if (IsAt(GuidedStep::LuckyCat)) {
        _timer += Clock::FrameTime();
        if (_timer > LuckySeconds) CompleteTutorial();
    } else if (IsAt(GuidedStep::Merged) && !Input::IsPointerHeld() && IsTableEmpty()) {
        Introduce();
    }
}

void LuckyCatStage::Introduce() {
    const std::vector<Item*> items = Scenes::FindAll<Item>();
    const auto lucky = std::ranges::find(items, ItemType::Lucky, &Item::GetMyType);
    // With no such cat the caption still shows and the timer still ends the stage.
    if (lucky != items.end()) _luckyItem = *lucky;
    // The timer does not wait for this, so the light stays for about 2.7 of the 3 seconds.
    _hint.After(LuckyLightDelay, [this] {
        if (_luckyItem) Light(_luckyItem->Root());
    });
    _text->SetActive(true);
    GoTo(GuidedStep::LuckyCat);
}

void LuckyCatStage::CompleteTutorial() {
    if (!_complete) Finish(*_text, GuidedStep::LuckyCatSeen);
}
