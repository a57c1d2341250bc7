#include "screens/adaptation/auto_set_sorting_order.h"

#include "core/m_utils.h"
#include "platform/render/drawable.h"

void AutoSetSortingOrder::OnCreate() {
    for (const Ref<Drawable>& sprite : _spriteRenderers) _rows.Follow(*sprite);
}

void AutoSetSortingOrder::OnFrame() {
    if (IsDynamic) Sort();
}

// Each sprite keeps its order from creation, and the row is added to it: a character that walks
// into another row moves all its sprites without visiting them.
void AutoSetSortingOrder::Sort() {
    _rows.Set(M_Utils::GetSortingOrder(Object()));
    // One whose sprite has gone fails, as it would if it wrote the orders itself.
    if (_rows.LostAny()) ThrowEmptyRef();
}
