#pragma once

#include "platform/scene/behaviour.h"

class Text;

/// Sets a battle up, reacts to its turning points, and ends it by reloading the scene.
class GameManager : public Behaviour {
public:
    static constexpr auto SceneName = "GamePlay";
    static constexpr int FrameRate = 60;

    bool DisableTutorial = false;
    Ref<SceneObject> _speedObj;
    /// The time left of the speed boost. Its parent is what gets shown and hidden.
    Ref<Text> _timerFor2xText;

    void Restart();
    /// Leaves a running battle.
    void AbadonLevel();
    /// Offers the speed boost for an advertisement.
    void SpeedUp();
    void EnableTimerCountdown();

protected:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;
};
