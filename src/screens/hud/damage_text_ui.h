#pragma once

#include "platform/scene/behaviour.h"

class Text;

/// The number that floats up from a hit enemy.
class DamageTextUI : public Behaviour {
public:
    Ref<Text> _text;

    void Initialize(float damage);
    /// Called by the number's animation when it ends.
    void DestroyMe();
};
