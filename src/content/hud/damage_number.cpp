#include "content/hud/damage_number.h"

#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "platform/base/random.h"
#include "screens/hud/damage_text_ui.h"

namespace {

/// Above every figure, bar and effect of the battlefield.
constexpr int Order = 30000;

void BuildDamageNumber(SceneObject& root) {
    // The enemy scales the root, so the art units start one level down.
    SceneObject& canvas = root.AddChild("Canvas", Rect::At({0, 0}, {300, 80}));
    canvas.SetScale(Kit::ArtUnit);
    canvas.Add<Canvas>(Canvas::Space::World, Order);

    auto& number = root.Add<DamageTextUI>();
    number._text = Kit::Label(canvas, "", Rect::At({0, 36}, {300, 80}), 52);

    // Hits in quick succession drift apart instead of piling up.
    const float drift = CosmeticRandom().Float(-60, 60);
    SceneObject& label = number._text->Object();
    Kit::Animate(label,
                 {.seconds = 0.6F,
                  .tracks = {{label, Property::Scale, {{0, 0.5F}, {0.15F, 1.3F, Ease::OutQuad}, {0.4F, 1}}},
                             {label, Property::X, Curve::Ramp(0, drift, Ease::OutQuad)},
                             {label, Property::Y, Curve::Ramp(0, 80, Ease::OutQuad)},
                             {label, Property::Alpha, {{0.65F, 1}, {1, 0}}}},
                  .events = {{1, [&number] { number.DestroyMe(); }}}});
}

}  // namespace

Template DamageNumberTemplate() { return {"DamageNumber", BuildDamageNumber}; }
