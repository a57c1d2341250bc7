#include "platform/ui/image.h"

#include "platform/render/painter.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace {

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

/// The sprite's own light added again in a few nested bands, so that the middle shines most.
void PaintShimmer(Painter& painter, const Sprite& sprite, const Box& box, Brush brush, float scroll) {
    const float reach = box.Size().x * 0.15F;
    const float middle = glm::mix(box.min.x - reach, box.max.x + reach, scroll);
    // Enough bands that their edges blend, each faint, so that the middle adds up to the same light.
    constexpr int Bands = 8;
    brush.glows = true;
    brush.color.a *= 0.36F / Bands;
    for (int band = Bands; band > 0; --band) {
        const float share = static_cast<float>(band) / Bands;
        const Box strip{{middle - reach * share, box.min.y}, {middle + reach * share, box.max.y}};
        brush.crop = &strip;
        painter.Paint(sprite, box, brush);
    }
}

}  // namespace

void Image::UseSpriteSize() { Object().SetSize(sprite.Size()); }

Box Image::SpriteBox() const {
    const Box box = Object().LocalBox();
    if (!style.keepsAspect || !sprite) return box;
    const Vec2 room = box.Size() / sprite.Size();
    return Box::Around(box.Centre(), sprite.Size() * std::min(room.x, room.y));
}

void Image::Draw(Painter& painter) const {
    if (!(fill > 0)) return;
    Box box = SpriteBox();
    Brush brush{.color = color, .borderScale = style.borderScale};
    const Box part = FilledPart(box, style.fillFrom, fill);
    if (fill < 1) {
        if (sprite && sprite.Data()->border != Vec2{0})
            box = part;
        else
            brush.crop = &part;
    }
    painter.Paint(sprite, box, brush);

    const float scroll = material ? material->GetFloat("_Scroll") : 0;
    if (scroll > 0 && scroll < 1) PaintShimmer(painter, sprite, box, brush, scroll);
}

bool Image::Catches(Vec2 local) const {
    if (!catchesPointer) return false;
    const Box box = Object().LocalBox();
    return box.Contains(local) && (!hitShape || hitShape((local - box.min) / box.Size()));
}

void CutOut::Draw(Painter& painter) const {
    if (!hole || !hole->Object().IsShown()) return;
    painter.Paint({}, Object().LocalBox(), {.color = color, .mode = DrawList::Mode::OntoSheet});
    painter.Paint(hole->sprite, hole->SpriteBox(),
                  {.borderScale = hole->style.borderScale,
                   .placement = Object().ToWorld().Inverse() * hole->Object().ToWorld(),
                   .mode = DrawList::Mode::EraseFromSheet});
}
