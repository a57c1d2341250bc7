#pragma once

#include "screens/dialogs/pausing_panel.h"

/// The mascot's three lines before a first wave. They come by themselves, or sooner at a press.
class GamePlayIntro : public PausingPanel {
public:
    /// The mascot and the captions wait at scale 0.
    Ref<SceneObject> _chick;
    Ref<SceneObject> _text1;
    Ref<SceneObject> _text2;
    Ref<SceneObject> _text3;

    static constexpr float CaptionScale = 0.78787F;

    void StartPlayIntro();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void Advance();
    void StartTheWave();

    float _timer = 0;
    /// The captions shown so far.
    int stageCount = 0;
};
