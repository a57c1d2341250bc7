#pragma once

#include "grid/item_definition.h"

#include <vector>

/// Every cat and grid piece, in the table's order. They last as long as the program.
const std::vector<ItemDefinition>& ItemDefinitions();
/// Throws for `ItemType::None`.
const ItemDefinition& DefinitionOf(ItemType type);
