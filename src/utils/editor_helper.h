#pragma once

class Behaviour;
class SceneObject;

/// Saving from edit mode, through the back ends' `SceneStore`. In play, nothing is saved.
namespace Utils::EditorHelper {

void Save(const SceneObject& object);
void Save(const Behaviour& behaviour);
void SaveScene(const SceneObject& object);
bool IsBeingEditedInIsolatedTemplateMode(const SceneObject& object);

}  // namespace Utils::EditorHelper
