#pragma once

class SceneObject;
struct Stage;

/// Fills `area` with the scrolling talent tree. The area must stay active while its tab is closed, or no
/// bought talent takes effect.
void BuildTalentTree(Stage& stage, SceneObject& area);
