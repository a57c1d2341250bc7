#pragma once

#include "platform/render/draw_list.h"

#include <vector>

/// Part of a frame as the screen would show it: red, green and blue from 0 to 255, row by row from the
/// top.
struct Picture {
    Vec2i size;
    std::vector<Vec3> pixels;

    /// Counted from the picture's own top left.
    const Vec3& At(Vec2i pixel) const {
        return pixels.at(static_cast<std::size_t>(pixel.y * size.x + pixel.x));
    }
};

/// Draws the part of `list` that falls in `size` pixels from `origin` without a GPU, as the renderer
/// does: at pixel centres, blending colours between corners and filtering textures linearly. It throws
/// where a sheet is drawn, for it does not compose sheets.
Picture Rasterise(const DrawList& list, Vec2i origin, Vec2i size);
