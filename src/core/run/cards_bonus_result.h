#pragma once

struct CardInfo;

/// The sum of the cards chosen in the current battle.
class CardsBonusResult {
public:
    static inline float AttackSpeed = 1;
    static inline int ShurikenEject = 0;
    static inline float DaggerSameTargetDmgStack = 1;
    static inline float XpGain = 1;
    static inline float AllDamage = 1;
    static inline int ArcherMultishot = 0;
    static inline float IfAllAttackDamage = 1;
    static inline float MonsterMoveSpeed = 1;
    /// Differs from 1 only while the base is taking a health card.
    static inline float MaxHp = 1;
    static inline int EachWaveGold = 0;
    static inline bool EachAttackChance10IncreaseAttackSpeed30 = false;
    static inline float ArmorAmount = 1;
    static inline float ForEachAttackItemDamage = 1;
    static inline bool SpearDamage100Speed50 = false;

    static void Initialize();
    static void AddCard(const CardInfo& cardInfo);
};
