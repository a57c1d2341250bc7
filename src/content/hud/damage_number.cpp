#include "content/hud/damage_number.h"

#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "screens/hud/damage_text_ui.h"

#include <algorithm>
#include <array>
#include <memory>

namespace {

/// Above every figure, bar and effect of the battlefield.
constexpr int Order = 30000;

/// The room that one number takes, and where it may stand around the health bar, best first.
const Vec2 Footprint{126, 50};
const std::array Spots{Vec2{0, 0},   Vec2{-130, -24}, Vec2{130, -24}, Vec2{-66, 54},
                       Vec2{66, 54}, Vec2{-150, -80}, Vec2{150, -80}};

/// The labels in the air, oldest first. All rise at one speed, so those that start apart stay apart.
using Crowd = std::vector<Ref<SceneObject>>;

/// Moves a new number to a free spot. When there is none, those on the best one give way.
class SpotFinder : public Behaviour {
public:
    SpotFinder(std::shared_ptr<Crowd> crowd, SceneObject& label) : _crowd(std::move(crowd)), _label(label) {}

protected:
    void OnCreate() override {
        std::erase_if(*_crowd, [](const auto& label) { return !label || label->IsBeingDestroyed(); });
        const auto free = std::ranges::find_if(Spots, [this](Vec2 spot) {
            return std::ranges::none_of(*_crowd, [&](const auto& other) { return Covers(spot, *other); });
        });
        const Vec2 spot = free == Spots.end() ? Spots.front() : *free;
        for (const auto& other : *_crowd)
            if (Covers(spot, *other)) other->FindUpwards<DamageTextUI>()->DestroyMe();
        Object().SetAnchoredPosition(spot);
        _crowd->push_back(_label);
    }

private:
    bool Covers(Vec2 spot, const SceneObject& other) const {
        const Vec2 gap = glm::abs((_label->Position() - other.Position()) / Kit::ArtUnit + spot);
        return gap.x < Footprint.x && gap.y < Footprint.y;
    }

    std::shared_ptr<Crowd> _crowd;
    Ref<SceneObject> _label;
};

void BuildDamageNumber(SceneObject& root, const std::shared_ptr<Crowd>& crowd) {
    // The enemy scales the root, so the art units start one level down.
    SceneObject& canvas = root.AddChild("Canvas", Rect::At({0, 0}, {300, 80}));
    canvas.SetScale(Kit::ArtUnit);
    canvas.Add<Canvas>(Canvas::Space::World, Order);
    SceneObject& spot = Kit::Group(canvas, "Spot");

    auto& number = root.Add<DamageTextUI>();
    number._text = Kit::Label(spot, "", Rect::At({0, 36}, {300, 80}), 50);
    SceneObject& label = number._text->Object();
    spot.Add<SpotFinder>(crowd, label);
    Kit::Animate(label,
                 {.seconds = 0.6F,
                  .tracks = {{label, Property::Scale, {{0, 0.5F}, {0.12F, 1.3F, Ease::OutQuad}, {0.3F, 1}}},
                             {label, Property::Y, Curve::Ramp(0, 80, Ease::Linear)},
                             {label, Property::Alpha, {{0.75F, 1}, {1, 0}}}},
                  .events = {{1, [&number] { number.DestroyMe(); }}}});
}

}  // namespace

Template DamageNumberTemplate() {
    return {"DamageNumber",
            [crowd = std::make_shared<Crowd>()](SceneObject& root) { BuildDamageNumber(root, crowd); }};
}
