/*
 * Gives a unit one sorter for all its model's drawables, and makes the callback that passes an
 * attack's hit moment to that model.
 */
#include "content/battle/unit_parts.h"

#include "battle/animation_event_handler.h"
#include "platform/render/drawable.h"
#include "screens/adaptation/auto_set_sorting_order.h"

void SortByHeight(SceneObject& unit, const SceneObject& model) {
    auto& sorter = unit.Add<AutoSetSortingOrder>();
    sorter.IsDynamic = true;
    // The drawables are gathered once, so the model must be complete by now.
    for (Drawable* part : model.FindAll<Drawable>()) sorter._spriteRenderers.emplace_back(part);
}

Action StrikeRelay(SceneObject& rotator) {
    // The model is looked up at each call, so it may be added after the relay is made, but
    // `rotator` must outlive the action.
    return [&rotator] { rotator.Child(0).Get<AnimationEventHandler>().FireOnAttack(); };
}
