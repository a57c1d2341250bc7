#pragma once

#include "platform/scene/behaviour.h"

/// Base of the holders of a balance table that the spreadsheet import replaces.
class SheetSyncedHolder : public Behaviour {
public:
    /// Requests the holder's table through `ConverterSheetData`.
    virtual void HandleOnSync() = 0;

protected:
    /// Subscribes, once however often it is enabled. The subscription ends with the holder.
    void OnEnable() override;
    bool RunsInEditor() const override { return true; }
};
