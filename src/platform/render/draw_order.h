#pragma once

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

#include <vector>

struct DrawItem {
    const Drawable* drawable;
    DrawState state;
    bool isOnScreenCanvas;
    int order;
};

enum class DrawPurpose { Painting, Pointing };

/// The scene's drawables from back to front, without those that cannot matter to the purpose.
std::vector<DrawItem> InDrawOrder(DrawPurpose purpose);

void PaintScene(DrawList& list);
