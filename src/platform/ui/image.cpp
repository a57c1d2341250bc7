/*
 * Paints a sprite or plain colour into an object's rectangle, or a sheet of colour with an
 * image-shaped hole in it. Drawing settles the box, shrinks or crops it for a partial fill, then
 * adds a moving band of light while the material's `_Scroll` lies between 0 and 1. Pointer tests
 * use the full rectangle, whatever part of it the sprite or the fill covers.
 */
#include "platform/ui/image.h"

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// With `fill` 0.25, `Left` and a box 100 wide, 75 comes off the right edge and the left quarter
// remains.
Box FilledPart(Box box, ImageStyle::Side from, float fill) {
    const Vec2 missing = box.Size() * (1 - fill);
    switch (from) {
        case ImageStyle::Side::Left: box.max.x -= missing.x; break;
        case ImageStyle::Side::Right: box.min.x += missing.x; break;
        case ImageStyle::Side::Bottom: box.max.y -= missing.y; break;
        case ImageStyle::Side::Top: box.min.y += missing.y; break;
    }
    return box;
}

/// A band of light that swells and fades across the box. Each slice of it ramps linearly and the
/// renderer blends between its corners, so that it shows no steps however many pixels it spans.
void PaintShimmer(Painter& painter, const Material& material, const Sprite& sprite, const Box& box,
                  Brush brush, float scroll) {
    const float reach = box.Size().x * 0.15F;
    // The band extends by `reach` on both sides of `middle`, so at scroll 0 and 1 it lies just
    // outside the box. In a box from 0 to 200 it spans 70 to 130 at scroll 0.5.
    const float middle = glm::mix(box.min.x - reach, box.max.x + reach, scroll);
    constexpr int Slices = 16;
    constexpr float Peak = 0.36F;
    // A raised cosine: it meets the face without a crease at either side.
    const auto strength = [](float offset) {
        return Peak * (0.5F + 0.5F * std::cos(std::numbers::pi_v<float> * offset));
    };
    brush.glows = true;
    brush.color = brush.color * material.color;
    const Sprite& lit = material.litArea ? material.litArea : sprite;
    for (int slice = 0; slice < Slices; ++slice) {
        const float from = -1 + 2.0F * static_cast<float>(slice) / Slices;
        const float to = -1 + 2.0F * static_cast<float>(slice + 1) / Slices;
        const Box strip{{middle + reach * from, box.min.y}, {middle + reach * to, box.max.y}};
        brush.crop = &strip;
        // Neighbouring slices share an edge and have the same strength there, so no seam shows.
        brush.strengthAcross = {strength(from), strength(to)};
        painter.Paint(lit, box, brush);
    }
}

}  // namespace

void Image::UseSpriteSize() { Object().SetSize(sprite.Size()); }

Box Image::SpriteBox() const {
    const Box box = Object().LocalBox();
    if (!style.keepsAspect || !sprite) return box;
    const Vec2 room = box.Size() / sprite.Size();
    // The tighter axis decides: a 200 by 100 sprite in a 100 by 100 box gets min(0.5, 1) and
    // becomes 100 by 50.
    return Box::Around(box.Centre(), sprite.Size() * std::min(room.x, room.y));
}

void Image::Draw(Painter& painter) const {
    if (!(fill > 0)) return;
    Box box = SpriteBox();
    Brush brush{.color = color, .borderScale = style.borderScale};
    // The brush may point to `part`, which therefore has to outlive the paint call below.
    const Box part = FilledPart(box, style.fillFrom, fill);
    if (fill < 1) {
        if (sprite && sprite.Data()->border != Vec2{0})
            box = part;
        else
            brush.crop = &part;
    }
    painter.Paint(sprite, box, brush);

    const float scroll = material ? material->GetFloat("_Scroll") : 0;
    if (scroll > 0 && scroll < 1) PaintShimmer(painter, *material, sprite, box, brush, scroll);
}

bool Image::Catches(Vec2 local) const {
    if (!catchesPointer) return false;
    const Box box = Object().LocalBox();
    return box.Contains(local) && (!hitShape || hitShape((local - box.min) / box.Size()));
}

void CutOut::Draw(Painter& painter) const {
    if (!hole || !hole->Object().IsShown()) return;
    painter.Paint({}, Object().LocalBox(), {.color = color, .mode = DrawList::Mode::OntoSheet});
    // Erasing works on the sheet painted just before, so the order matters. `placement` takes the
    // hole's local units through the world into this object's.
    painter.Paint(hole->sprite, hole->SpriteBox(),
                  {.borderScale = hole->style.borderScale,
                   .placement = Object().ToWorld().Inverse() * hole->Object().ToWorld(),
                   .mode = DrawList::Mode::EraseFromSheet});
}
