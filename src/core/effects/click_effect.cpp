/*
 * Drops a clone of the click template wherever a press lands.
 */
#include "core/effects/click_effect.h"

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

void ClickEffect::OnFrame() {
    if (Input::WasPointerPressed()) _clickTemplate.CloneAt(Input::PointerPosition(), &*_canvas);
}
