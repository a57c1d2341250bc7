#pragma once

#include "platform/scene/scene_object.h"

#include <vector>

class Image;
class TutorialHand;

/// Lets the pointer through, so the settings stay within reach.
void AddSpotlight(SceneObject& layer);
/// The spotlight's look, fixed on `target`. Hidden at first.
SceneObject& AddFixedLight(SceneObject& layer, Image& target);

TutorialHand& AddHand(SceneObject& layer);

/// An invisible sheet that swallows every press, but for those on its openings.
class Blocker : public Behaviour {
public:
    std::vector<Ref<SceneObject>> openings;

protected:
    void OnCreate() override;
};

/// Hidden at first.
Blocker& AddBlocker(SceneObject& layer, std::vector<Ref<SceneObject>> openings = {});
