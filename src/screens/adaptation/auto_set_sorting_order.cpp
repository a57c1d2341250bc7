#include "screens/adaptation/auto_set_sorting_order.h"

#include "core/m_utils.h"
#include "platform/render/drawable.h"

#include <algorithm>

void AutoSetSortingOrder::OnCreate() {
    for (const Ref<Drawable>& sprite : _spriteRenderers) _sortableSprites.push_back({sprite, sprite->order});
}

void AutoSetSortingOrder::OnFrame() {
    if (IsDynamic) Sort();
}

void AutoSetSortingOrder::Sort() {
    const int baseOrder = M_Utils::GetSortingOrder(Object());
    // Nothing else writes these orders once the character is made, so one that stays in its row need
    // not visit its sprites. One whose sprite has gone still fails below, as it always did.
    const auto isThere = [](const SortableSprite& sortable) {
        return static_cast<bool>(sortable.spriteRenderer);
    };
    if (_sortedAt == baseOrder && std::ranges::all_of(_sortableSprites, isThere)) return;
    _sortedAt = baseOrder;
    for (const auto& [sprite, relativeOrder] : _sortableSprites) sprite->order = baseOrder + relativeOrder;
}
