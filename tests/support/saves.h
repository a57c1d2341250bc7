#pragma once

#include "platform/storage/save_file.h"

/// A player on the way through `level`, with gold and cards to spend, and chests and gifts waiting.
PreferenceValues MidGameSave(int level);

/// The same after the last chapter, and rich.
PreferenceValues FinishedSave();
