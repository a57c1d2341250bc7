#pragma once

#include "platform/scene/scene_object.h"

/// Makes `root` a screen canvas of its own, since advertisements outlive the scene and its canvas.
/// Returns the column to lay out in.
SceneObject& OverlayColumn(SceneObject& root, int order);

void BuildAdManager(SceneObject& root);
void BuildPlaceholderBanner(SceneObject& root);
void BuildPlaceholderInterstitial(SceneObject& root);
void BuildPlaceholderRewarded(SceneObject& root);
