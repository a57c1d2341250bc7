#pragma once

#include "platform/scene/behaviour.h"

class Image;

/// The loading screen: fills its bar at a steady pace, and lets the battle scene in when it is full.
class BeforeAwake : public Behaviour {
public:
    Ref<SceneObject> loadingPanel;
    Ref<Image> fillBar;

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    Sequence Load();
};
