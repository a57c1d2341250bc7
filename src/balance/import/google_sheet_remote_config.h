#pragma once

#include "balance/import/sheet.h"
#include "platform/base/event.h"
#include "platform/scene/behaviour.h"
#include "platform/timing/sequence.h"

#include <functional>

/// Fetches the designers' tables from the spreadsheet service, in edit mode only.
class GoogleSheetRemoteConfig : public Behaviour {
public:
    static inline Ref<GoogleSheetRemoteConfig> Instance;
    /// Each `SheetSyncedHolder` answers by requesting its table.
    static inline Event<> OnSync;

    /// The service's spreadsheets resource, ending with a slash.
    std::string baseUrl;

    void SetApiKey(std::string key) { apiKey = std::move(key); }
    const std::string& GetApiKey() const { return apiKey; }
    void SetSheetId(std::string id) { sheetId = std::move(id); }
    const std::string& GetSheetId() const { return sheetId; }

    /// Imports every table and, after the last answer, saves the scene unless a range has failed.
    void Sync();
    bool IsSyncing() const { return _sync.IsRunning(); }
    /// Of the latest `Sync`. The log has the reasons.
    const std::vector<std::string>& FailedRanges() const { return _failedRanges; }

    /// Hands the range's rows, all of one length, to `callback`. What that throws fails the range.
    void LoadSheetData(const std::string& range, std::function<void(const SheetRows&)> callback);
    /// Hands the range's rows, as JSON text, to `callback`.
    Sequence FetchData(std::string range, std::function<void(const std::string&)> callback);
    static SheetRows EqualizeData(SheetRows rows);

protected:
    void OnEnable() override { Instance = this; }
    bool RunsInEditor() const override { return true; }

private:
    Sequence SaveAfterLastAnswer();
    void Fail(const std::string& range, const std::string& reason);
    /// Whatever came from the service passes through here on its way to the log.
    std::string WithoutKey(const std::string& text) const;

    std::string apiKey;
    std::string sheetId;
    int _unanswered = 0;
    std::vector<std::string> _failedRanges;
    SequenceHandle _sync;
};
