#include "platform/render/drawable.h"

// A drawable that goes with its scene expires before it is released; one that is simply deleted does not.
Drawable::~Drawable() { LeaveShift(); }

void Drawable::LeaveShift() {
    if (_shift != nullptr) _shift->_lostAny = true;
    _shift = nullptr;
}

OrderShift::~OrderShift() {
    for (const Ref<Drawable>& follower : _followers)
        if (follower) Release(*follower);
}

void OrderShift::Follow(Drawable& drawable) {
    if (drawable._shift == this) return;
    if (drawable._shift != nullptr) drawable._shift->Release(drawable);
    drawable._shift = this;
    _followers.emplace_back(drawable);
}

void OrderShift::Release(Drawable& drawable) const {
    if (drawable._shift != this) return;
    drawable.order = drawable.DrawOrder();
    drawable._shift = nullptr;
}
