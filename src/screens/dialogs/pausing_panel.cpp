/*
 * Holds time under the panel's own identity while open; closing releases that hold.
 */
#include "screens/dialogs/pausing_panel.h"

#include "core/run/time_manager.h"

void PausingPanel::Open() {
    UIPanel::Open();
    TimeManager::Hold(*this);
}

void PausingPanel::Close() {
    UIPanel::Close();
    TimeManager::Release(*this);
}
