/*
 * Holds one item at a time, sliding it onto the slot's mark by its centre and giving it back its
 * corner pivot when it leaves.
 */
#include "grid/save_equipment.h"

#include "grid/item.h"

namespace {

constexpr float GlideSeconds = 0.2F;

void GlidePivot(SceneObject& root, Vec2 pivot) {
    Tween::KillAllOf(root);
    Tween::Pivot(root, pivot, GlideSeconds);
}

}  // namespace

void SaveEquipment::SaveItem(Item& item) {
    // MoveToTable calls back into Clear, which empties `_savedItem`, so the new item must be
    // stored after it.
    if (_savedItem) _savedItem->MoveToTable();
    _savedItem = item;
    SceneObject& root = item.Root();
    GlidePivot(root, Anchor::Centre);
    root.SetParent(&Object());
    Tween::MoveLocal(root, Object().Child(0).LocalPosition(), GlideSeconds);
}

void SaveEquipment::Clear() {
    if (_savedItem) GlidePivot(_savedItem->Root(), Anchor::BottomLeft);
    _savedItem = nullptr;
}
