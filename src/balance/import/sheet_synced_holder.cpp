/*
 * Ties holders to the import's event, removing any earlier subscription before adding one.
 */
#include "balance/import/sheet_synced_holder.h"

#include "balance/import/google_sheet_remote_config.h"

void SheetSyncedHolder::OnEnable() {
    GoogleSheetRemoteConfig::OnSync.RemoveAllOf(this);
    GoogleSheetRemoteConfig::OnSync.Add(this, &SheetSyncedHolder::HandleOnSync);
}
