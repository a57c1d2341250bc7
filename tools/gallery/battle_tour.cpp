#include "battle/base/base.h"
#include "content/battle/field.h"
#include "content/battle/formations.h"
#include "gallery/gallery.h"
#include "platform/base/random.h"
#include "support/arena.h"

#include <fmt/core.h>

namespace {

/// Nothing gives experience, so that no card offer covers the field.
GameOptions QuietBattle(const Photographer& photo, int chapter) {
    GameOptions options = photo.Options(VeteranSave(chapter));
    options.tune = [](Balance& balance) {
        for (EnemyStatsInfo& enemy : balance.enemies) enemy.XP_Amount = 0;
    };
    return options;
}

/// One enemy from each wave of the chapter.
void SendHorde(Arena& arena, int chapter, float toughness) {
    for (const WaveInfo& wave : arena.balance.levels.at(chapter - 1).WaveInfos) {
        const EnemyType kind = Random().Pick(wave.SpawnInfos.back().EnemyInfos).Type;
        Arena::AddEnemy(kind, OnField(Random().Float(-300, 300), Random().Float(410, 800)), toughness);
        arena.RunFor(0.35F);
    }
}

std::vector<HeroInfo> MixedSquad(int size) {
    std::vector<HeroInfo> squad;
    for (int i = 0; i < size; ++i)
        squad.push_back({CatKinds()[i * 4 % CatKinds().size()], i % MaxCatLevel + 1});
    return squad;
}

const Tour waves{"waves", [](const Photographer& photo) {
                     for (int chapter = 1; chapter <= 5; ++chapter) {
                         Arena arena{QuietBattle(photo, chapter)};
                         Arena::AddSquad(MixedSquad(chapter == 5 ? LargestSquad : 1 + 4 * chapter));
                         arena.RunFor(2);
                         SendHorde(arena, chapter, 8.0F * static_cast<float>(chapter * chapter));
                         arena.RunFor(1.2F);
                         photo.Take(arena, fmt::format("wave_chapter{}", chapter));
                     }
                 }};

const Tour ultimates{"ultimates", [](const Photographer& photo) {
                         using enum ItemType;
                         for (const ItemType kind : {Archer, Axe, Dagger, Spear, Shuriken, Zeus, Sniper}) {
                             Arena arena{QuietBattle(photo, 1)};
                             const auto squad = Arena::AddSquad(
                                 std::array{HeroInfo{Monashka, 3}, HeroInfo{kind, 4}, HeroInfo{Wizard, 4}});
                             arena.RunFor(25);
                             SendHorde(arena, 1, 400);
                             arena.RunFor(2.5F);
                             squad[1]->Use();
                             arena.RunFor(0.3F);
                             photo.Take(arena, fmt::format("ultimate_{}", NameOf(kind)));
                         }
                     }};

const Tour revive{"revive", [](const Photographer& photo) {
                      Arena arena{photo.Options()};
                      Base::Instance->Revive();
                      arena.RunFor(0.7F);
                      photo.Take(arena, "base_revived");
                  }};

const Tour cast{
    "cast", [](const Photographer& photo) {
        {
            Arena arena{photo.Options()};
            for (const EnemyType kind : MembersOf<EnemyType>()) {
                const std::div_t place = std::div(static_cast<int>(kind), 5);
                Arena::AddEnemy(kind, OnField(-420 + 210.0F * place.rem, 400 + 225.0F * place.quot));
            }
            arena.RunFor(0.5F);
            photo.Take(arena, "cast_enemies");
        }
        Arena arena{photo.Options()};
        int place = 0;
        for (const ItemType kind : CatKinds())
            for (int level = 1; level <= MaxCatLevel; ++level) {
                const std::div_t at = std::div(place++, 6);
                Arena::AddHero(kind, level, OnField(-440 + 176.0F * at.rem, 440 + 184.0F * at.quot));
            }
        arena.RunFor(3);
        photo.Take(arena, "cast_cats");
    }};

}  // namespace
