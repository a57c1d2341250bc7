#pragma once

class SceneObject;

/// A full board holds this many cats.
inline constexpr int LargestSquad = 35;

/// A new object whose child k has k + 1 children: the places of a squad of that size.
SceneObject& BuildFormations();
