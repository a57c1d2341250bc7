#pragma once

#include "screens/ui_panel.h"

/// A panel behind which the battle stands still, whoever else resumes it meanwhile.
class PausingPanel : public UIPanel {
public:
    void Open() override;
    void Close() override;
};
