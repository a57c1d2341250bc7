#pragma once

#include "platform/editor/markers.h"
#include "platform/scene/scene_object.h"

#include <vector>

// A behaviour opts into the hooks of edit mode by deriving from these.

class EditHandler {
public:
    virtual ~EditHandler() = default;

    /// A designer has changed one of its fields.
    virtual void OnValuesChanged() = 0;
};

class ResetHandler {
public:
    virtual ~ResetHandler() = default;

    /// A designer has added or reset it: the moment for defaults that depend on its object.
    virtual void OnReset() = 0;
};

class MarkerSource {
public:
    virtual ~MarkerSource() = default;

    virtual void OnDrawMarkers(MarkerPen& pen) = 0;
};

/// What a designers' tool does to a scene. In play none of it runs a hook.
namespace Editor {

void NoteEdit(Behaviour& behaviour);
void Reset(Behaviour& behaviour);

template <class T> T& Add(SceneObject& object) {
    T& added = object.Add<T>();
    Reset(added);
    return added;
}

/// The markers of every shown object, in tree order.
std::vector<Marker> DrawMarkers();

}  // namespace Editor
