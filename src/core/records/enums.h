/*
 * Declares the game's enumerations and the templates that convert between members, numbers and
 * names. An overload of `MemberNames` is what admits an enumeration to `NameOf`, `MembersOf` and
 * `MemberNamed`, which treat a member's number as its index in the name table. Members therefore
 * count up from 0 without explicit values, and their order must match the tables in enums.cpp.
 */
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

// Member names end up in the player's save and in the balance files: never respell one.

enum class ItemType {
    Archer,
    Axe,
    Dagger,
    Lucky,
    Monashka,
    Shield,
    Spear,
    Shuriken,
    Wizard,
    Cell_1X1,
    Cell_2X1,
    Cell_1X2,
    CellRewarded_1,
    CellRewarded_2,
    CellRewarded_3,
    CellRewarded_4,
    Zeus,
    Sniper,
    // Kept last, since the length check of the name table counts up to this member.
    None
};

enum class ItemCategoryType { Attack, Bonus, Cell, CellRewarded };

enum class ItemsSpawnType { MaxLevelItemRewarded, GridRewarded, Grid };

enum class EnemyType {
    Skeleton,
    Bat,
    Spider,
    Plant,
    MiniSpider,
    MiniBat,
    Skelet2,
    Rat,
    Ghost,
    Ghost2,
    Goblin,
    WinterWolf,
    Golem,
    Orc,
    WereWolf,
    Mantis,
    Yeti,
    IceGolem,
    GrimReaper,
    OldGoblin,
    RatBoss,
    MiniGolem,
    MiniIceGolem,
    MiniGrimReaper,
    GrimReaperParent,
    WereWolfParent,
    MiniWereWolf
};

enum class CardType {
    Gold,
    AttakSpeed,
    ShurikenEject,
    DaggerSameTargetDmgStack,
    XpGain,
    AllDamage,
    ArcherMultishot,
    IfAllAttackDMG,
    MonsterMoveSpeed,
    MaxHP,
    EachWaveGold,
    EachAttackChance10IncreaseAttackSpeed30,
    RandomlyLevelUpOneItem,
    ArmorAmount,
    ForEachAttackItemDamage,
    SpearDamage100Speed50
};

enum class CardCategoryType { A, B, C };

enum class LevelDifficultType { Easy, Norm, Hard, VeryHard };

enum class SoundTypes {
    MenuBg,
    GamePlayBG,
    UiClick,
    EnemyGetDamage,
    Heal,
    Shield,
    Win,
    Lose,
    Archer,
    Wizard,
    Shuriken,
    Dagger,
    BaseGetDamage,
    Swing,
    Upgrade,
    UpgradeUnavaible,
    Meow,
    MeowSweet,
    Meow2,
    Meow3,
    Meow4,
    Meow5,
    Meow6,
    MenuBg2,
    PlaceGrid,
    PlaceCat,
    CardUpgradePopUp,
    CardUpgradeSelect,
    MergeCats,
    GridManagerBG,
    GamePlayIntroductionBG,
    AxeUlt,
    Chest,
    Collection,
    DaggerUlt,
    ShopBuy,
    Sniper,
    SniperUlt,
    Zeus,
    ZeusUlt,
    SpearUlt,
    DaggerUltJump
};

// This enumeration and the next two have no `MemberNames` overload, so passing them to `NameOf`
// does not compile.
enum class VolumeLevels { Background, Loud, Medium, Silent, WinLose };

enum class ParticleType { EnemyDeath, CatSpawn, EnemySpawn };

enum class WheatherType { Rainy, Snowy, Windy, FireFlies, Rays };

/// Cats merge from level 1 up to this one.
inline constexpr int MaxCatLevel = 4;

/// The names of an enumeration's members, in order. The argument only picks the overload.
std::span<const std::string_view> MemberNames(ItemType);
std::span<const std::string_view> MemberNames(ItemCategoryType);
std::span<const std::string_view> MemberNames(ItemsSpawnType);
std::span<const std::string_view> MemberNames(EnemyType);
std::span<const std::string_view> MemberNames(CardType);
std::span<const std::string_view> MemberNames(CardCategoryType);
std::span<const std::string_view> MemberNames(LevelDifficultType);
std::span<const std::string_view> MemberNames(SoundTypes);

// Tests only that the call is well formed; the length and order of the names are not part of it.
template <class Enum>
concept NamedEnum = requires(Enum member) {
    MemberNames(member);
};

// The index is not range-checked, so the argument must be a declared member and not a number cast
// from elsewhere.
template <NamedEnum Enum> std::string_view NameOf(Enum member) {
    return MemberNames(member)[static_cast<std::size_t>(member)];
}

// Rebuilds the members by casting 0, 1, 2 and so on, which works only while the numbering has no
// gaps. The result includes markers such as `ItemType::None`.
template <NamedEnum Enum> std::vector<Enum> MembersOf() {
    std::vector<Enum> members;
    for (std::size_t i = 0; i < MemberNames(Enum{}).size(); ++i) members.push_back(static_cast<Enum>(i));
    return members;
}

// Searches in member order and needs an exact match. "Axe" gives `ItemType::Axe` on the second
// comparison; an unknown or empty name gives `nullopt`, which the caller has to handle. Each call
// builds the member list anew.
template <NamedEnum Enum> std::optional<Enum> MemberNamed(std::string_view name) {
    for (const Enum member : MembersOf<Enum>())
        if (NameOf(member) == name) return member;
    return std::nullopt;
}

/// The eleven kinds of cat, in member order: every `ItemType` but the grid pieces and `None`.
std::span<const ItemType> CatKinds();
