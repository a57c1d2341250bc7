#include "screens/adaptation/auto_set_sorting_order.h"

#include "core/m_utils.h"
#include "platform/render/drawable.h"

void AutoSetSortingOrder::OnCreate() {
    for (const Ref<Drawable>& sprite : _spriteRenderers) _sortableSprites.push_back({sprite, sprite->order});
}

void AutoSetSortingOrder::OnFrame() {
    if (IsDynamic) Sort();
}

void AutoSetSortingOrder::Sort() const {
    const int baseOrder = M_Utils::GetSortingOrder(Object());
    for (const auto& [sprite, relativeOrder] : _sortableSprites) sprite->order = baseOrder + relativeOrder;
}
