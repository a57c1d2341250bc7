/*
 * Keeps track of the cats on the grid and turns them into heroes when a wave starts. CreateSquad
 * notes each cat's kind and level, removes the old heroes and starts SpawnSquad, which clones the
 * new ones out of sight and then sets them down one by one. Since the squad is noted only at that
 * point, later changes on the grid alter GridStats but not the heroes already called for.
 * ClearHerosList ends both the list of heroes and the sequence that fills it.
 */
#include "grid/squad_creator.h"

#include "battle/heroes/attacker.h"
#include "battle/heroes/gold.h"
#include "battle/heroes/healer.h"
#include "battle/heroes/shield.h"
#include "core/data/cats_data.h"
#include "core/data/tutorial_data.h"
#include "core/effects/particle_manager.h"
#include "core/events_manager.h"
#include "core/run/time_manager.h"
#include "grid/item.h"
#include "platform/base/random.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float SpawnDelay = 0.5F;
constexpr float SecondsBetweenHeroes = 0.1F;
const Vec2 OutOfSight{100, 100};
const Vec2 PuffOffset{0, -0.1F};

}  // namespace

void SquadCreator::OnCreate() {
    EventsManager::OnWaveStart.Add(this, &SquadCreator::CreateSquad);
    for (Event<>* end : {&EventsManager::OnWaveEnd, &EventsManager::OnWin, &EventsManager::OnGameOver})
        end->Add(this, &SquadCreator::DestroyHerosAtEndOfWave);
    EventsManager::OnRandomlyLevelUpItem.Add(this, &SquadCreator::RandomlyUpgrade);
}

void SquadCreator::AddItemToSquadList(Item& item) { _itemsOnGrid.emplace_back(item); }

void SquadCreator::RemoveItemFromSquadList(const Item& item) {
    // Compared by identity, so a twin of the same kind and level stays listed.
    std::erase_if(_itemsOnGrid, [&item](const Ref<Item>& listed) { return listed.Get() == &item; });
}

bool SquadCreator::AnyAttackEquipment() const {
    return std::ranges::any_of(_itemsOnGrid, [](const Ref<Item>& item) {
        return item->GetMyCategoryType() == ItemCategoryType::Attack;
    });
}

void SquadCreator::RandomlyUpgrade() const {
    // An empty grid leaves nothing to pick from, and the event then passes without effect.
    if (!_itemsOnGrid.empty()) Random().Pick(_itemsOnGrid)->LevelUp();
}

const Template& SquadCreator::GetHeroTemplate(ItemType type) const {
    const auto found = std::ranges::find(_properties, type, &HeroProperties::Type);
    if (found == _properties.end())
        throw std::out_of_range("no hero template for " + std::string{NameOf(type)});
    return found->Template;
}

const Hero& SquadCreator::GetItemProperties(ItemType type) const {
    return GetHeroTemplate(type).Inert().Get<Hero>();
}

// Reads the figures from the template's inert copy, so no hero has to be cloned. Damage, shield
// and healing are divided by the hero's initial speed value: 30 damage at 1.5 counts as 20. Gold
// is added undivided. The first component found decides, and a hero with none of them adds
// nothing.
GridStatsInfo SquadCreator::StatsOf(const Item& item) const {
    const SceneObject& hero = GetHeroTemplate(item.GetMyType()).Inert();
    const int level = item.GetMyLevel();
    if (const auto* attacker = hero.Find<Attacker>())
        return {.Damage = attacker->GetDamage(level) / attacker->GetInitialAttaclSpeed()};
    if (const auto* shield = hero.Find<Shield>())
        return {.Shield = shield->GetShieldAmount(level) / shield->GetInitialSpeed()};
    if (const auto* healer = hero.Find<Healer>())
        return {.Health = healer->GetHealAmount(level) / healer->GetInitialSpeed()};
    if (const auto* gold = hero.Find<Gold>()) return {.Coin = gold->GetGoldAmount(level)};
    return {};
}

GridStatsInfo SquadCreator::GridStats() const {
    GridStatsInfo total;
    for (const Ref<Item>& item : _itemsOnGrid) total = total + StatsOf(*item);
    return total;
}

void SquadCreator::CreateSquad(int /*waveNumber*/) {
    if (!TutorialData::IsGamePlayIntroComplete()) return;
    _squadList.List.clear();
    for (const Ref<Item>& item : _itemsOnGrid)
        _squadList.List.push_back({item->GetMyType(), item->GetMyLevel()});
    // Must come before the start below: it stops the sequence in `_spawning`, which would
    // otherwise be the new one.
    DestroyHeros();
    _spawning = Start(SpawnSquad());
}

Sequence SquadCreator::SpawnSquad() {
    // Holds the squad back for as long as the clock reads zero.
    co_await Until{[] { return TimeManager::Time() != 0; }};
    co_await Seconds{SpawnDelay};
    // All heroes are made before the first is placed, because PlaceOf chooses the formation by the
    // size of `_heros`.
    for (const HeroInfo info : _squadList.List) MakeHero(info);

    for (std::size_t i = 0; i < _heros.size(); ++i) {
        const Vec2 place = PlaceOf(static_cast<int>(i));
        _heros[i]->SetPosition(place);
        _heros[i]->Get<Hero>().SetScale(Vec2{_squadScaler});
        ParticleManager::Play(ParticleType::CatSpawn, place + PuffOffset);
        co_await Seconds{SecondsBetweenHeroes};
    }
}

void SquadCreator::MakeHero(HeroInfo info) {
    SceneObject& hero = GetHeroTemplate(info.Type).Clone();
    CatsData::CatCreated(info.Type, info.Level);
    _heros.emplace_back(hero);
    hero.Get<Hero>().SetLevel(info.Level);
    hero.SetPosition(OutOfSight);
}

// With five formations, three heroes use child 2 and seven use the last, child 4. If that one has
// five spots, heroes 5 and 6 both stand on spot 0. There must be at least one hero and one
// formation, or the index would be -1.
Vec2 SquadCreator::PlaceOf(int heroIndex) const {
    const SceneObject& formation =
        _positions->Child(std::min(_positions->ChildCount(), static_cast<int>(_heros.size())) - 1);
    return formation.Child(heroIndex < formation.ChildCount() ? heroIndex : 0).Position();
}

void SquadCreator::ChangeHerosScale() const {
    // Heroes still waiting to be placed are included, and SpawnSquad reads the scale again as it
    // places them.
    for (const Ref<SceneObject>& hero : _heros) hero->Get<Hero>().SetScale(Vec2{_squadScaler});
}

void SquadCreator::DestroyHerosAtEndOfWave() {
    for (const Ref<SceneObject>& hero : _heros) hero->Destroy();
    ClearHerosList();
}

void SquadCreator::DestroyHeros() {
    // CreateSquad starts the next squad straight after this, so the old heroes must not linger
    // until the end of the frame.
    for (const Ref<SceneObject>& hero : _heros) hero->DestroyNow();
    ClearHerosList();
}

void SquadCreator::ClearHerosList() {
    // A sequence still in its opening delay would otherwise go on to make heroes after the wave
    // has ended.
    _spawning.Stop();
    _heros.clear();
}
