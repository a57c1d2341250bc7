#pragma once

#include "platform/editor/editor.h"

namespace Utils {

/// Places its object above a target whenever a designer edits the distance.
class DistanceTool : public Behaviour, public EditHandler {
public:
    Ref<SceneObject> Target;
    float PreferredDistance = 0;

    void DistanceChanged();

    void OnValuesChanged() override;

private:
    float _placedAt = 0;
};

}  // namespace Utils
