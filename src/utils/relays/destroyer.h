#pragma once

#include "platform/scene/behaviour.h"

class Animator;

/// An effect that follows the held pointer, and on release plays the animation that ends it.
class Destroyer : public Behaviour {
public:
    /// Disabled until the release. An event of its clip calls `DestroyMe`.
    Ref<Animator> m_Animator;

    void DestroyMe();

protected:
    void OnFrame() override;

private:
    bool _up = false;
};
