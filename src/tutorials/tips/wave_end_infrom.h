#pragma once

#include "core/data/tutorial_data.h"
#include "core/events_manager.h"
#include "screens/ui_panel.h"

/// Explains the first end of a wave. The level manager holds the wave open until it is closed.
class WaveEndInfrom : public UIPanel {
public:
    void Close() override {
        UIPanel::Close();
        TutorialData::SetIsWaveEndInformComplete(true);
    }

protected:
    void OnCreate() override { EventsManager::OnWaveEndInformTutorialStart.Add(this, &WaveEndInfrom::Open); }
};
