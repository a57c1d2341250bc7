/*
 * Stages fights in an Arena and photographs them, along with sheets of all enemies and cats. Each
 * picture or series gets an arena of its own, so none depends on what another left behind. The
 * wave and ultimate pictures share a pattern: place a squad, let it settle, send a horde and shoot
 * after a short delay. The tours at the end of the file register themselves when they are
 * constructed.
 */
#include "battle/base/base.h"
#include "content/battle/enemy_looks.h"
#include "content/battle/field.h"
#include "content/battle/formations.h"
#include "content/cats/cat_looks.h"
#include "gallery/gallery.h"
#include "platform/base/random.h"
#include "support/arena.h"

#include <fmt/core.h>

#include <algorithm>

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
    // Chapters count from 1 and levels from 0. A chapter outside the balance makes at() throw.
    for (const WaveInfo& wave : arena.balance.levels.at(chapter - 1).WaveInfos) {
        // Picks at random among the enemies of the wave's last spawn group.
        const EnemyType kind = Random().Pick(wave.SpawnInfos.back().EnemyInfos).Type;
        Arena::AddEnemy(kind, OnField(Random().Float(-300, 300), Random().Float(410, 800)), toughness);
        // The pause spreads the horde out, as earlier arrivals have moved on by then: ten waves
        // take 3.5 seconds to send.
        arena.RunFor(0.35F);
    }
}

std::vector<HeroInfo> MixedSquad(int size) {
    std::vector<HeroInfo> squad;
    // Steps through the kinds four at a time, wrapping at the end of the list, while the levels
    // cycle from 1 to the highest. The first three cats are kinds 0, 4 and 8 at levels 1, 2 and 3.
    for (int i = 0; i < size; ++i)
        squad.push_back({CatKinds()[i * 4 % CatKinds().size()], i % MaxCatLevel + 1});
    return squad;
}

void PhotographWaves(const Photographer& photo) {
    for (int chapter = 1; chapter <= 5; ++chapter) {
        Arena arena{QuietBattle(photo, chapter)};
        // Chapters 1 to 4 get 5, 9, 13 and 17 cats, and the last gets the largest squad.
        Arena::AddSquad(MixedSquad(chapter == 5 ? LargestSquad : 1 + 4 * chapter));
        arena.RunFor(2);
        // Toughness grows with the square of the chapter: 20, 80, 180, 320 and 500.
        SendHorde(arena, chapter, 20.0F * static_cast<float>(chapter * chapter));
        arena.RunFor(1.2F);
        photo.Take(arena, fmt::format("wave_chapter_{}", chapter));
    }
}

void PhotographUltimates(const Photographer& photo) {
    using enum ItemType;
    for (const ItemType kind : {Archer, Axe, Dagger, Spear, Shuriken, Zeus, Sniper}) {
        Arena arena{QuietBattle(photo, 1)};
        // The cat on show must stay second, as it is reached through squad[1] below.
        const auto squad = Arena::AddSquad(std::vector<HeroInfo>{{Monashka, 3}, {kind, 4}, {Shield, 2}});
        arena.RunFor(25);
        SendHorde(arena, 1, 400);
        arena.RunFor(1.5F);
        squad[1]->Use();
        // The ultimate is caught 0.3 seconds after its use, while the fight goes on around it.
        arena.RunFor(0.3F);
        photo.Take(arena, fmt::format("ultimate_{}", LookOf(kind).stem));
    }
}

void PhotographRevive(const Photographer& photo) {
    Arena arena{photo.Options()};
    Base::Instance->Revive();
    arena.RunFor(0.7F);
    photo.Take(arena, "base_revived");
}

/// One short fight, frame after frame: the entrance, the walk, blows, hits and a death.
void PhotographMotion(const Photographer& photo) {
    Arena arena{QuietBattle(photo, 1)};
    Arena::AddSquad(std::vector<HeroInfo>{{ItemType::Archer, 2}, {ItemType::Axe, 2}});
    arena.RunFor(2);
    Arena::AddEnemy(EnemyType::Orc, {-0.6F, SpawnHeight});
    Arena::AddEnemy(EnemyType::Skeleton, {0.7F, SpawnHeight});
    Arena::AddEnemy(EnemyType::Goblin, OnField(60, 1400));
    // Ten pictures 0.12 seconds apart cover 1.2 seconds of the fight. The two-digit number keeps
    // the files in order when sorted by name.
    for (int frame = 1; frame <= 10; ++frame) {
        arena.RunFor(0.12F);
        photo.Take(arena, fmt::format("motion_{:02}", frame));
    }
}

void PhotographEnemies(const Photographer& photo) {
    GameOptions options = photo.Options();
    options.tune = [](Balance& balance) {
        // Enemies that walked would leave their places in the layout before the picture is taken.
        for (EnemyStatsInfo& enemy : balance.enemies) enemy.MoveSpeed = 0;
    };
    Arena arena{options};
    std::vector<EnemyLook> bySize = EnemyLooks();
    // Sorted from small to large, so the first figure of a new row is at least as big as any above
    // it, and its size is enough to space the rows.
    std::ranges::stable_sort(bySize, {}, &EnemyLook::scale);

    // Rows of growing figures, each as full as the column allows.
    constexpr float Left = -520;
    constexpr float Room = 265;
    Vec2 place{Left, 420};
    for (const EnemyLook& look : bySize) {
        const float size = Room * look.scale;
        // The column runs from -520 to 520. Figures of scale 1 take 265 each, so three fit; a
        // fourth would start at 275 and end at 540, so it opens a new row 305 further on.
        if (place.x + size > -Left) place = {Left, place.y + size + 40};
        // The place marks the left edge of the figure, so half its size is added to find the
        // middle.
        Arena::AddEnemy(look.type, OnField(place.x + size / 2, place.y));
        place.x += size;
    }
    arena.RunFor(1.1F);
    photo.Take(arena, "cast_enemies");
}

void PhotographCats(const Photographer& photo) {
    Arena arena{photo.Options()};
    int count = 0;
    for (const ItemType kind : CatKinds())
        for (int level = 1; level <= MaxCatLevel; ++level) {
            // Six cats to a row: number 7 falls in column 1 of row 1, at x = -440 + 176 = -264 and
            // y = 440 + 184 = 624.
            const Vec2 cell{count % 6, count / 6};
            Arena::AddHero(kind, level, OnField(-440 + 176 * cell.x, 440 + 184 * cell.y));
            ++count;
        }
    arena.RunFor(3);
    photo.Take(arena, "cast_cats");
}

const Tour wavesTour{"waves", PhotographWaves};
const Tour ultimatesTour{"ultimates", PhotographUltimates};
const Tour reviveTour{"revive", PhotographRevive};
const Tour motionTour{"motion", PhotographMotion};
const Tour enemiesTour{"enemies", PhotographEnemies};
const Tour catsTour{"cast", PhotographCats};

}  // namespace
