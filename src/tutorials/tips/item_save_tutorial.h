#pragma once

#include "platform/scene/behaviour.h"
#include "tutorials/kit/hint.h"

class Image;

/// Brings the save slot out after the first wave of level 2, and points at it until it is opened.
class ItemSaveTutorial : public Behaviour {
public:
    Ref<Image> _saveEquipmentLockedIMG;
    Ref<SceneObject> _text;

    void ShowTutorial();
    void Complete();

protected:
    void OnCreate() override;

private:
    void OnWaveStart(int waveNumber);
    void OnWaveEnd();
    void Open();
    void StopPointing();

    Hint _hint{*this};
    bool _complete = false;
    int _waveNumber = 0;
};
