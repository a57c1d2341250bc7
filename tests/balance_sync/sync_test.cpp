/*
 * Checks a sync inside the editor, with HTTP answers that the tests release by hand and in any
 * order. `Editor` stands in for the scene store to count saves, and sets up the sheets, the
 * converter and a level holder in a test engine.
 */
#include "balance/import/converter_sheet_data.h"
#include "balance/import/google_sheet_remote_config.h"
#include "balance_sync/sheets.h"
#include "core/level_manager.h"
#include "platform/editor/scene_store.h"
#include "support/scripted_http.h"
#include "support/test_engine.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

// The order of the members matters: the engine receives the address of `http`, and the three
// components are created only once the engine exists.
struct Editor : SceneStore {
    explicit Editor(bool isPlaying = false) : engine({.isPlaying = isPlaying, .http = &http}) {
        CurrentBackends().sceneStore = this;
        converter.levelsSheetRange = {"One!A:Z", "Two!A:Z"};
    }

    void SaveScene(const SceneObject& /*object*/) override { ++saves; }

    void Answer(std::size_t request, std::string_view table) {
        // Each request can be answered once, since a promise throws when it is set again.
        http.answers.at(request).set_value({.status = 200, .body = AnswerWith(table)});
        engine.Step(2);
    }

    int saves = 0;
    ScriptedHttp http;
    TestEngine engine;
    GoogleSheetRemoteConfig& sheets = Scenes::NewObject("Sheets").Add<GoogleSheetRemoteConfig>();
    ConverterSheetData& converter = Scenes::NewObject("Converter").Add<ConverterSheetData>();
    LevelManager& levels = Scenes::NewObject("Levels").Add<LevelManager>();
};

TEST(Sync, SavesOnceAfterTheLastAnswer) {
    Editor editor;
    editor.sheets.Sync();
    // The second request is answered first, so the save must wait for the last answer to arrive,
    // not for the last request.
    editor.Answer(1, LevelTable(2));
    EXPECT_EQ(editor.saves, 0);
    editor.Answer(0, LevelTable(1));
    EXPECT_EQ(editor.saves, 1);
    EXPECT_FALSE(editor.sheets.IsSyncing());
    EXPECT_THAT(editor.levels._levelInfos, SizeIs(2));
}

// The request still goes out; the range is reported as failed once its answer is in.
TEST(Sync, ARangeWithoutAnExclamationMarkFails) {
    Editor editor;
    editor.converter.levelsSheetRange = {"One"};
    editor.sheets.Sync();
    editor.Answer(0, LevelTable(1));
    EXPECT_THAT(editor.sheets.FailedRanges(), ElementsAre("One"));
    EXPECT_THAT(editor.levels._levelInfos, IsEmpty());
    EXPECT_EQ(editor.saves, 0);
}

TEST(Sync, AHolderIsSubscribedOnceAndNotAfterItsEnd) {
    Editor editor;
    editor.levels.SetEnabled(false);
    editor.levels.SetEnabled(true);
    Scenes::NewObject("Gone").Add<LevelManager>().Object().DestroyNow();
    editor.sheets.Sync();
    // Two ranges make two requests. A holder subscribed twice, or one still subscribed after its
    // end, would add more.
    EXPECT_THAT(editor.http.urls, SizeIs(2));
}

TEST(Sync, DoesNothingInPlay) {
    Editor editor{true};
    editor.sheets.Sync();
    EXPECT_THAT(editor.http.urls, IsEmpty());
    EXPECT_EQ(editor.saves, 0);
}

}  // namespace
