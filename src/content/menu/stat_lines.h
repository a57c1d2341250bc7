#pragma once

#include "platform/scene/scene_object.h"
#include "screens/cats/cat_facts.h"

/// A column with a line for every statistic, each with its icon. The lines that are shown close ranks.
CatFacts::PerStat<Text*> AddStatLines(SceneObject& parent, const Rect& rect, float textSize);
