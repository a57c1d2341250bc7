#pragma once

#include "platform/render/atlas.h"
#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"

#include <optional>

struct Brush {
    Color color{};
    bool glows = false;
    float borderScale = 1;
    /// Applied to the box, before the object's own placement.
    Affine placement{};
    /// When set, only what falls inside is drawn. In the object's own units.
    const Box* crop = nullptr;
    /// With a crop: the share of the colour laid on at its left edge and at its right, blended in
    /// between. Crops side by side that agree where they meet make one smooth ramp.
    Vec2 strengthAcross{1};
    DrawList::Mode mode = DrawList::Mode::Blend;
};

/// Turns sprites into batched triangles: picks each one's size from the atlas, slices, clips and culls.
class Painter {
public:
    Painter(DrawList& list, Vec2 screenSize, int textureLimit);

    /// What follows is in the units that `toScreen` starts from.
    void Aim(const Affine& toScreen, const DrawState& state);
    /// Fills `box` with the sprite, or with plain colour when there is none.
    void Paint(const Sprite& sprite, const Box& box, Brush brush);

private:
    const AtlasRegion& RegionFor(const SpriteData& sprite, float pixelsPerUnit) const;
    void PaintLayers(const SpriteData& stack, const Box& box, const Brush& brush);
    void PaintSlices(const SpriteData& sprite, const Box& box, const Brush& brush);
    void PaintQuad(int page, const Box& box, const Box& texture, const Brush& brush);

    DrawList& _list;
    Box _screen;
    int _textureLimit;
    Affine _toScreen;
    float _alpha = 1;
    std::optional<Box> _clip;
};
