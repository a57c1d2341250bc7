/*
 * Tables that give enumerators their text, plus the list of cat kinds. Each `MemberNames` overload
 * returns a view of a constant table in which a name's index equals its member's number, and the
 * templates `NameOf`, `MembersOf` and `MemberNamed` rest on that match. The assertions compare
 * lengths only: two swapped names still compile and then label each other's members. Any change to
 * an enumeration's order must therefore be made in its table as well.
 */
#include "core/records/enums.h"

#include <array>

std::span<const std::string_view> MemberNames(ItemType) {
    // The array is `static` because the returned span only points at it; a local array would be
    // gone when the caller reads the names. Its length is deduced from the list, so a forgotten
    // name shows up as a shorter table.
    static constexpr auto Names = std::to_array<std::string_view>(
        {"Archer", "Axe", "Dagger", "Lucky", "Monashka", "Shield", "Spear", "Shuriken", "Wizard", "Cell_1X1",
         "Cell_2X1", "Cell_1X2", "CellRewarded_1", "CellRewarded_2", "CellRewarded_3", "CellRewarded_4",
         "Zeus", "Sniper", "None"});
    // `None` is number 18, so 19 names are required. A member inserted before `None` without a
    // name stops the build. One added after it would not be noticed until this line refers to the
    // new last member.
    static_assert(Names.size() == static_cast<std::size_t>(ItemType::None) + 1);
    return Names;
}

// This overload names the groups that items fall into, while the one for `ItemType` names the
// items themselves. The two tables share no index: number 3 is "CellRewarded" here and "Lucky"
// there.
std::span<const std::string_view> MemberNames(ItemCategoryType) {
    static constexpr auto Names =
        std::to_array<std::string_view>({"Attack", "Bonus", "Cell", "CellRewarded"});
    // The last member is number 3, which calls for four names.
    static_assert(Names.size() == static_cast<std::size_t>(ItemCategoryType::CellRewarded) + 1);
    return Names;
}

// The order is that of the declaration, with "Grid" last at index 2 although it is the shortest
// name. Sorting the table would pass the length check and still mix up the members.
std::span<const std::string_view> MemberNames(ItemsSpawnType) {
    static constexpr auto Names =
        std::to_array<std::string_view>({"MaxLevelItemRewarded", "GridRewarded", "Grid"});
    static_assert(Names.size() == static_cast<std::size_t>(ItemsSpawnType::Grid) + 1);
    return Names;
}

std::span<const std::string_view> MemberNames(EnemyType) {
    // Related kinds are not neighbours: "WereWolf" has index 14, "WereWolfParent" 25 and
    // "MiniWereWolf" 26. Find the place of a new name by its member's position in the enumeration,
    // not by its likeness to other names.
    static constexpr auto Names = std::to_array<std::string_view>({"Skeleton",
                                                                   "Bat",
                                                                   "Spider",
                                                                   "Plant",
                                                                   "MiniSpider",
                                                                   "MiniBat",
                                                                   "Skelet2",
                                                                   "Rat",
                                                                   "Ghost",
                                                                   "Ghost2",
                                                                   "Goblin",
                                                                   "WinterWolf",
                                                                   "Golem",
                                                                   "Orc",
                                                                   "WereWolf",
                                                                   "Mantis",
                                                                   "Yeti",
                                                                   "IceGolem",
                                                                   "GrimReaper",
                                                                   "OldGoblin",
                                                                   "RatBoss",
                                                                   "MiniGolem",
                                                                   "MiniIceGolem",
                                                                   "MiniGrimReaper",
                                                                   "GrimReaperParent",
                                                                   "WereWolfParent",
                                                                   "MiniWereWolf"});
    // Number 26 is the last, so the table holds 27 names.
    static_assert(Names.size() == static_cast<std::size_t>(EnemyType::MiniWereWolf) + 1);
    return Names;
}

std::span<const std::string_view> MemberNames(CardType) {
    // The spelling follows the enumerators letter by letter, "AttakSpeed" included. `MemberNamed`
    // compares whole strings, so a search for "AttackSpeed" ends in an empty optional instead of
    // finding index 1.
    static constexpr auto Names = std::to_array<std::string_view>(
        {"Gold", "AttakSpeed", "ShurikenEject", "DaggerSameTargetDmgStack", "XpGain", "AllDamage",
         "ArcherMultishot", "IfAllAttackDMG", "MonsterMoveSpeed", "MaxHP", "EachWaveGold",
         "EachAttackChance10IncreaseAttackSpeed30", "RandomlyLevelUpOneItem", "ArmorAmount",
         "ForEachAttackItemDamage", "SpearDamage100Speed50"});
    // The last member is number 15, hence 16 names. A new card type also needs its own case in
    // `CardsBonusResult::AddCard`, which this check does not cover.
    static_assert(Names.size() == static_cast<std::size_t>(CardType::SpearDamage100Speed50) + 1);
    return Names;
}

std::span<const std::string_view> MemberNames(CardCategoryType) {
    // Lookups are case-sensitive: "B" is found at index 1, while "b" matches nothing.
    static constexpr auto Names = std::to_array<std::string_view>({"A", "B", "C"});
    static_assert(Names.size() == static_cast<std::size_t>(CardCategoryType::C) + 1);
    return Names;
}

std::span<const std::string_view> MemberNames(LevelDifficultType) {
    // The short form "Norm" is the full key. Looking up "Normal" yields no member, and so does any
    // other longer or shorter spelling.
    static constexpr auto Names = std::to_array<std::string_view>({"Easy", "Norm", "Hard", "VeryHard"});
    static_assert(Names.size() == static_cast<std::size_t>(LevelDifficultType::VeryHard) + 1);
    return Names;
}

std::span<const std::string_view> MemberNames(SoundTypes) {
    // Several of these strings also occur in the table for `ItemType` with other numbers: "Archer"
    // is 8 here and 0 there, "Zeus" 38 here and 16 there. A name or a number thus means something
    // only together with its enumeration, and casting from one to the other picks the wrong
    // member.
    static constexpr auto Names = std::to_array<std::string_view>({"MenuBg",
                                                                   "GamePlayBG",
                                                                   "UiClick",
                                                                   "EnemyGetDamage",
                                                                   "Heal",
                                                                   "Shield",
                                                                   "Win",
                                                                   "Lose",
                                                                   "Archer",
                                                                   "Wizard",
                                                                   "Shuriken",
                                                                   "Dagger",
                                                                   "BaseGetDamage",
                                                                   "Swing",
                                                                   "Upgrade",
                                                                   "UpgradeUnavaible",
                                                                   "Meow",
                                                                   "MeowSweet",
                                                                   "Meow2",
                                                                   "Meow3",
                                                                   "Meow4",
                                                                   "Meow5",
                                                                   "Meow6",
                                                                   "MenuBg2",
                                                                   "PlaceGrid",
                                                                   "PlaceCat",
                                                                   "CardUpgradePopUp",
                                                                   "CardUpgradeSelect",
                                                                   "MergeCats",
                                                                   "GridManagerBG",
                                                                   "GamePlayIntroductionBG",
                                                                   "AxeUlt",
                                                                   "Chest",
                                                                   "Collection",
                                                                   "DaggerUlt",
                                                                   "ShopBuy",
                                                                   "Sniper",
                                                                   "SniperUlt",
                                                                   "Zeus",
                                                                   "ZeusUlt",
                                                                   "SpearUlt",
                                                                   "DaggerUltJump"});
    // The last member is number 41, so 42 names must be listed.
    static_assert(Names.size() == static_cast<std::size_t>(SoundTypes::DaggerUltJump) + 1);
    return Names;
}

// The kinds are written out because their numbers have a gap: `Wizard` is 8, the grid pieces take
// 9 to 15, and `Zeus` and `Sniper` follow at 16 and 17. A loop from the first cat to the last
// would take in the grid pieces. No assertion ties this list to the enumeration, so a new cat has
// to be entered here by hand.
std::span<const ItemType> CatKinds() {
    using enum ItemType;
    // The element type and the length come from the initialisers. As with the name tables,
    // `static` keeps the array alive behind the returned span.
    static constexpr std::array Kinds{Archer, Axe,      Dagger, Lucky, Monashka, Shield,
                                      Spear,  Shuriken, Wizard, Zeus,  Sniper};
    return Kinds;
}
