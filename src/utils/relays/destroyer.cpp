#include "utils/relays/destroyer.h"

#include "platform/animation/animator.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"

void Destroyer::DestroyMe() { Object().DestroyNow(); }

void Destroyer::OnFrame() {
    if (Input::IsPointerHeld() && !_up) Object().SetPosition(Input::PointerPosition());
    if (!Input::WasPointerReleased()) return;
    _up = true;
    m_Animator->SetEnabled(true);
}
