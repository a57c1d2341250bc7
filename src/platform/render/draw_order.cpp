/*
 * Walks the active scene tree into a flat list of drawables, sorts it back to front, and paints it
 * through the main camera. The same walk serves painting and pointer picking, which differ in what
 * they skip.
 */
#include "platform/render/draw_order.h"

#include "platform/base/guard.h"
#include "platform/render/camera.h"
#include "platform/render/painter.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/ui/canvas.h"

#include <algorithm>

namespace {

// The state is taken by value, so what an object's modifiers change reaches its own drawables and
// its descendants but not its siblings.
void Gather(const SceneObject& object, DrawState state, DrawPurpose purpose, std::vector<DrawItem>& items) {
    if (!object.IsActive()) return;
    for (const auto& behaviour : object.Behaviours())
        if (const DrawModifier* modifier = behaviour->AsDrawModifier();
            modifier != nullptr && modifier->IsEnabled())
            modifier->Modify(state);
    // This leaves out the whole subtree, so a child's modifier cannot bring back what a parent has
    // faded to zero or closed to the pointer.
    if (purpose == DrawPurpose::Painting ? state.alpha <= 0 : !state.catchesPointer) return;

    const bool isOnScreenCanvas = state.canvas != nullptr && state.canvas->space == Canvas::Space::Screen;
    if (purpose == DrawPurpose::Painting || isOnScreenCanvas)
        for (const auto& behaviour : object.Behaviours())
            if (const Drawable* drawable = behaviour->AsDrawable();
                drawable != nullptr && drawable->IsEnabled())
                items.push_back({drawable, state, isOnScreenCanvas,
                                 state.canvas != nullptr ? state.canvas->order : drawable->DrawOrder()});
    for (const SceneObject* child : object.Children()) Gather(*child, state, purpose, items);
}

}  // namespace

std::vector<DrawItem> InDrawOrder(DrawPurpose purpose) {
    std::vector<DrawItem> items;
    for (const SceneObject* root : Scenes::Roots()) Gather(*root, {}, purpose, items);
    // False sorts before true, so screen canvases come after everything else whatever their order.
    // Equal keys keep the tree's order, parents before children, which is why the sort must be
    // stable.
    std::ranges::stable_sort(items, {}, [](const DrawItem& item) {
        return std::pair{item.isOnScreenCanvas, item.order};
    });
    return items;
}

void PaintScene(DrawList& list) {
    const Ref<Camera> camera = Camera::Main();
    const Affine worldToScreen = camera ? camera->ToScreen() : Affine{};
    list.Clear();
    list.background = camera ? camera->background : Color{0, 0, 0};

    Painter painter{list, Screen::Size(), Screen::TextureLimit()};
    for (const DrawItem& item : InDrawOrder(DrawPurpose::Painting)) {
        const SceneObject& object = item.drawable->Object();
        const Affine toWorld = item.state.nudge * object.ToWorld();
        // Objects on a screen canvas skip the camera's transform, so their world units are taken
        // as pixels.
        painter.Aim(item.isOnScreenCanvas ? toWorld : worldToScreen * toWorld, item.state);
        Guarded(object.name, [&] { item.drawable->Draw(painter); });
    }
}
