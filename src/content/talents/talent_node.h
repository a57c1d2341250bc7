#pragma once

class SceneObject;

/// The round talents that form the trunk, and the larger ones with cat's ears beside it.
enum class NodeShape { Trunk, Side };

/// Adds a node with its three looks, its price tag and its popup, to be filled in by the generator.
void AddTalentNode(SceneObject& row, NodeShape shape);
