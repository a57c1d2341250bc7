/*
 * Stores which tutorials are done and how often each cat has been created. Each flag pairs a key
 * with the answer to give before anything is stored, and the getters and setters below merely pass
 * through to it. Initialize derives the tutorial stage from the first battle's flag, so it has to
 * run before the stage is used.
 */
#include "core/data/tutorial_data.h"

#include "core/data/stored.h"
#include "core/events_manager.h"
#include "platform/storage/preferences.h"

#include <fmt/core.h>

namespace {

// A stored flag and the value it reports until the first Set. After that the stored value counts,
// even if it is false.
struct DoneFlag {
    std::string_view key;
    bool doneAtFirst;

    bool Get() const { return Stored::Flag(key, doneAtFirst); }
    void Set(bool done) const { Stored::SetFlag(key, done); }
};

constexpr DoneFlag FirstBattle{"TutorialComplete", false};
constexpr DoneFlag WaveEndTip{"IsWaveEndInformComplete", false};
constexpr DoneFlag SaveSlot{"IsItemSaveComplete", false};
// From here on the flags read as done in an empty store, so these tutorials count as open only
// after an explicit false has been set.
constexpr DoneFlag CardsTip{"IsSkillTutorialComplete", true};
// The sound manager chooses the wave music by this flag. An empty store gives the ordinary battle
// tune, and a stored false gives the introduction's.
constexpr DoneFlag Introduction{"IsGamePlayIntroComplete", true};
constexpr DoneFlag CatUpgrade{"IsUpgradeCatsComplete", true};
constexpr DoneFlag Collection{"IsCollectionComplete", true};
constexpr DoneFlag TalentTree{"IsTalentTreeComplete", true};
constexpr DoneFlag UltimateTip{"IsFirstTimeUltimateReadyComplete", true};

std::string CreatedKey(ItemType type, int level) {
    return fmt::format("ItemCreated {} {}", NameOf(type), level);
}

}  // namespace

// The stage is either finished or 0, with nothing between, so a first battle broken off halfway
// starts over.
void TutorialData::Initialize() { TutorialStage = IsComplete() ? FinishedStage : 0; }

bool TutorialData::IsComplete() { return FirstBattle.Get(); }
void TutorialData::SetIsComplete(bool done) { FirstBattle.Set(done); }
bool TutorialData::IsWaveEndInformComplete() { return WaveEndTip.Get(); }
void TutorialData::SetIsWaveEndInformComplete(bool done) { WaveEndTip.Set(done); }
bool TutorialData::IsItemSaveComplete() { return SaveSlot.Get(); }
void TutorialData::SetIsItemSaveComplete(bool done) { SaveSlot.Set(done); }
bool TutorialData::IsSkillComplete() { return CardsTip.Get(); }
void TutorialData::SetIsSkillComplete(bool done) { CardsTip.Set(done); }
bool TutorialData::IsGamePlayIntroComplete() { return Introduction.Get(); }
void TutorialData::SetIsGamePlayIntroComplete(bool done) { Introduction.Set(done); }
bool TutorialData::IsUpgradeCatsComplete() { return CatUpgrade.Get(); }
void TutorialData::SetIsUpgradeCatsComplete(bool done) { CatUpgrade.Set(done); }
bool TutorialData::IsCollectionComplete() { return Collection.Get(); }
void TutorialData::SetIsCollectionComplete(bool done) { Collection.Set(done); }
bool TutorialData::IsTalentTreeComplete() { return TalentTree.Get(); }
void TutorialData::SetIsTalentTreeComplete(bool done) { TalentTree.Set(done); }
bool TutorialData::IsFirstTimeUltimateReadyComplete() { return UltimateTip.Get(); }
void TutorialData::SetIsFirstTimeUltimateReadyComplete(bool done) { UltimateTip.Set(done); }

void TutorialData::ItemCreated(ItemType type, int level) {
    // Counted before the event is fired, so a listener that asks for the count at a cat's first
    // creation gets 1 and not 0.
    Stored::AddTo(CreatedKey(type, level), 1);
    EventsManager::FireOnItemCreate(type, level);
}

int TutorialData::GetItemCreatedCount(ItemType type, int level) {
    return Stored::Count(CreatedKey(type, level));
}
