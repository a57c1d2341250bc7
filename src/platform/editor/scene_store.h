#pragma once

class SceneObject;

/// Where a designers' tool keeps what was changed in edit mode. The game itself has none.
class SceneStore {
public:
    virtual ~SceneStore() = default;

    /// Writes the scene that holds `object`.
    virtual void SaveScene(const SceneObject& object) = 0;
    /// A store that always writes the whole scene has no need to hear which objects have changed.
    virtual void KeepChanges(const SceneObject& /*object*/) {}
    /// Whether `object` is open on its own, as a template.
    virtual bool IsEditedAlone(const SceneObject& /*object*/) const { return false; }
};
