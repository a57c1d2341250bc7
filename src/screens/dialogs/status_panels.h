#pragma once

#include "screens/ui_panel.h"

// Progress is kept on the device and read at once, so the game has no occasion to open either.

class DataLoadingPanel : public UIPanel {};

class DataLoadFailedPanel : public UIPanel {};
