/*
 * Plays a shortened game from saves whose values are missing, of the wrong type or out of range.
 * EveryKey lists the keys in families, Spoil puts one kind of damage into a sound mid-game save,
 * and ExpectPlayable wins a battle, restarts and runs the menu errands under a referee. The
 * parameterised tests do this for one family at a time and then for nearly all of them together.
 */
#include "core/data/level_data.h"
#include "support/errands.h"
#include "support/patient_player.h"
#include "support/referee.h"
#include "support/saves.h"

#include <gtest/gtest.h>

namespace {

constexpr int Chapter = 2;

// The three fields go by the type of the sound value, not of the replacement: an int may well be
// replaced by text.
struct Damage {
    std::string name;
    /// What takes the place of a sound value. Nothing leaves the key out.
    std::optional<PreferenceValue> ofInt{};
    std::optional<PreferenceValue> ofFloat{};
    std::optional<PreferenceValue> ofText{};
};

// The suite takes its test names from this, so a name must be made of characters allowed in a test
// name.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

const std::vector<Damage> Damages{
    {"Missing"},
    {"OfTheWrongType", "7", 7, 7.5F},
    {"Negative", -1, -1.0F, R"({"Nodes":[{"NodeNumber":-1,"BranchNumber":-1,"IsUnlocked":true},7]})"},
    {"HugelyNegative", INT_MIN, -FLT_MAX, R"({"Nodes":[{"NodeNumber":-1e300,"BranchNumber":-4294967296}]})"},
    {"Huge", INT_MAX, FLT_MAX, std::string(100'000, '[')}};

/// Keys that differ only in their kind of cat or their level are damaged together.
struct KeyFamily {
    // Points at the field of Damage that suits these keys, so Spoil needs no switch on the type.
    std::optional<PreferenceValue> Damage::*replacement;
    std::vector<std::string> keys;
};

std::vector<KeyFamily> EveryKey() {
    std::vector<KeyFamily> families;
    for (const char* key :
         {"Level", "AvaibleLevel", "Wave", "AttemptCount", "AttemptComplete", "Music", "Sound", "Haptic",
          "GameDifficultyType", "TutorialComplete", "IsSkillTutorialComplete", "IsWaveEndInformComplete",
          "IsGamePlayIntroComplete", "IsUpgradeCatsComplete", "IsCollectionComplete", "IsTalentTreeComplete",
          "IsItemSaveComplete", "IsFirstTimeUltimateReadyComplete"})
        families.push_back({&Damage::ofInt, {key}});
    for (const char* key : {"MoneyAmount", "TimerFor2X", "_scroll", "_pivot"})
        families.push_back({&Damage::ofFloat, {key}});
    for (const char* key : {"GameVersion", "keys", "skilltree"}) families.push_back({&Damage::ofText, {key}});

    // {0} stands for the kind and {1} for the level. A pattern without one of them yields the same
    // key several times, which does no harm, as spoiling a key twice changes nothing more.
    for (const char* pattern : {"AttemptCountOfSpecificLevel{1}", "LevelClearance {1}",
                                "LevelClearance50 {1}", "LevelClearance100 {1}", "ItemLevel{0}",
                                "ItemCardAmount{0}", "IsCatCreated{0}{1}", "ItemCreated {0} {1}"}) {
        // The reference holds only until families grows again, which happens no sooner than the
        // next pattern.
        KeyFamily& family = families.emplace_back(KeyFamily{&Damage::ofInt});
        for (const ItemType kind : MembersOf<ItemType>())
            for (int level = 1; level <= MaxCatLevel; ++level)
                family.keys.push_back(fmt::format(fmt::runtime(pattern), NameOf(kind), level));
    }
    return families;
}

void Spoil(PreferenceValues& save, const KeyFamily& family, const Damage& damage) {
    for (const std::string& key : family.keys) {
        if (const std::optional<PreferenceValue>& value = damage.*family.replacement)
            save[key] = *value;
        else
            save.erase(key);
    }
}

/// Two waves of one feeble enemy: enough for a card offer and for the whole guided battle.
void MakeBrief(Balance& balance) {
    // With health 1 for all enemies, a battle is short enough to be played once for every family.
    const WaveInfo wave{.WaveGoldAmount = 20, .SpawnInfos = {{.EnemyInfos = {{EnemyType::Skeleton, 1}}}}};
    for (LevelInfo& level : balance.levels) level.WaveInfos = {wave, wave};
    for (EnemyStatsInfo& enemy : balance.enemies) enemy.Health = 1;
}

// The try block covers the whole body and turns a runtime error into a plain failure. A failed
// ASSERT also leaves just this function, so the caller's loop goes on to the next family.
void ExpectPlayable(const PreferenceValues& save) try {
    TestGame game{{.saved = save, .tune = MakeBrief}};
    game.frameTime = 0.1F;
    Referee referee{game};
    PatientPlayer player{game};
    ASSERT_TRUE(player.FinishBattle());
    EXPECT_EQ(referee.Seen().wins, 1);
    EXPECT_GT(LevelData::AttemptCount(), 0);

    // The same referee and player stay on across the restart, so the menus are watched as the
    // battle was.
    game.Restart();
    ASSERT_TRUE(player.PlayUntil([] { return TestEngine::CanReach(TestEngine::Find("Chest 1")); }, 60));
    Errands::OpenChests(game);
    // What the errands return is ignored, because damage may leave nothing to buy or take. They
    // only have to run without a fault.
    for (const auto errand : {Errands::UpgradeCat, Errands::TakeGift, Errands::BuyTalent}) errand(game);
    referee.CheckPicture();
} catch (const std::runtime_error& error) {
    ADD_FAILURE() << error.what();
}

class DamagedSave : public testing::TestWithParam<Damage> {};

TEST_P(DamagedSave, StartsAndPlaysWithAnyOneKey) {
    for (const KeyFamily& family : EveryKey()) {
        SCOPED_TRACE(family.keys.front());
        // Taken afresh for each family, so that damage does not pile up.
        PreferenceValues save = MidGameSave(Chapter);
        Spoil(save, family, GetParam());
        ExpectPlayable(save);
    }
}

TEST_P(DamagedSave, StartsAndPlaysWithAllKeys) {
    PreferenceValues save = MidGameSave(Chapter);
    // A damaged version would wipe the rest.
    for (const KeyFamily& family : EveryKey())
        if (family.keys.front() != "GameVersion") Spoil(save, family, GetParam());
    ExpectPlayable(save);
}

TEST(DamagedFlags, NeverPlayTwoMenuTutorialsAtOnce) {
    // Both flags are cleared in a save that is otherwise far along, so both tutorials are due
    // together.
    ExpectPlayable(VeteranSave(Chapter, {{"IsUpgradeCatsComplete", 0}, {"IsTalentTreeComplete", 0}}));
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedSave, testing::ValuesIn(Damages), testing::PrintToStringParamName());

}  // namespace
