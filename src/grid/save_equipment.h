#pragma once

#include "platform/scene/behaviour.h"

class Item;

/// The slot that keeps one item safe from the table's refills. Its child 0 marks where the item rests.
class SaveEquipment : public Behaviour {
public:
    /// Sends the item parked so far back to the table.
    void SaveItem(Item& item);
    /// Called by the parked item as it leaves.
    void Clear();
    bool IsFree() const { return !_savedItem; }

private:
    Ref<Item> _savedItem;
};
