/*
 * Plays the game in short turns, tapping what is shown and within reach. Act is a ladder of
 * priorities in which most rungs end the turn: advertisements and announcements first, then
 * revives, results and cards, then the tutorial hand, and the battle or the grid last. No plan is
 * kept between turns, so the player can take over from whatever state the screen is in.
 */
#include "support/patient_player.h"

#include "battle/enemies/enemies_list.h"
#include "battle/heroes/hero.h"
#include "core/data/silver_coin_data.h"
#include "core/data/tutorial_data.h"
#include "core/instances.h"
#include "grid/grid_panel_ui.h"
#include "grid/squad_creator.h"
#include "platform/timing/clock.h"
#include "platform/ui/button.h"
#include "screens/cards/card.h"
#include "tutorials/first_battle/guided_stage.h"

#include <algorithm>

namespace {

constexpr float TurnSeconds = 0.3F;
constexpr float LongestBattleSeconds = 1800;
constexpr float ResultSeconds = 30;

/// Roughly the share of strength that a card adds.
float Appeal(const CardInfo& card) {
    // Brings unlike bonuses to one scale: a damage factor of 1.2 gives 0.2, a monster speed of 0.8
    // gives 0.1, and a health factor of 1.4 also gives 0.1.
    switch (card.Type) {
        case CardType::AllDamage: return card.AllDamage - 1;
        case CardType::AttakSpeed: return card.AttackSpeed - 1;
        case CardType::MonsterMoveSpeed: return (1 - card.MonsterMoveSpeed) / 2;
        case CardType::MaxHP: return (card.MaxHP - 1) / 4;
        case CardType::RandomlyLevelUpOneItem: return 0.12F;
        default: return 0.04F;
    }
}

}  // namespace

// Earlier names win, wherever their buttons stand in the scene. Covered buttons are passed over,
// and false means that nothing was tapped.
bool PatientPlayer::TapOneOf(std::initializer_list<std::string_view> names) {
    const std::vector<Button*> buttons = TestEngine::AllShown<Button>();
    for (const std::string_view name : names)
        for (const Button* button : buttons) {
            if (button->Object().name != name || !TestEngine::CanReach(button->Object())) continue;
            _game.Tap(button->Object());
            return true;
        }
    return false;
}

void PatientPlayer::FireUltimates() {
    // Held as Refs because a tap runs the game on, and a hero may be gone before its turn comes.
    const std::vector<Ref<SceneObject>> heroes = Instances::Instance->_SquadCreator->Heros();
    for (const Ref<SceneObject>& hero : heroes) {
        const SceneObject* glow = hero ? hero->Get<Hero>()._ultimateReadyGlow.Get() : nullptr;
        if (glow != nullptr && glow->IsShown() && TestEngine::CanReach(*glow->Parent()))
            _game.Tap(*glow->Parent());
    }
}

bool PatientPlayer::PickCard() {
    std::vector<Card*> cards = TestEngine::AllShown<Card>();
    if (style.isSensible)
        std::ranges::stable_sort(cards, std::greater{},
                                 [](const Card* card) { return Appeal(card->Info()); });
    // Looks at the preferred card alone: if that one is covered, the pick waits for a later turn.
    if (cards.empty() || !TestEngine::CanReach(cards.front()->Object())) return false;
    _game.Tap(cards.front()->Object());
    return true;
}

bool PatientPlayer::Reroll() {
    // A careless player stops rerolling as soon as the squad has something to attack with.
    if (!style.isSensible && Instances::Instance->_SquadCreator->AnyAttackEquipment()) return false;
    if (TapOneOf({"FreeReroll"})) return true;
    const float silver = SilverCoinData::Amount;
    // The tap counts only if silver was spent. A button that takes the tap without selling
    // anything would otherwise keep Arrange going.
    return TapOneOf({"PaidReroll"}) && SilverCoinData::Amount < silver;
}

void PatientPlayer::Arrange() {
    // Bounded, for a save or a balance that makes silver endless.
    constexpr int MostRerolls = 12;
    PackOffer(_game, style);
    for (int reroll = 0; reroll < MostRerolls && Reroll(); ++reroll) {
        _game.RunFor(TurnSeconds);
        PackOffer(_game, style);
    }
    // The hand has a gesture to show, which the next turn will follow.
    if (HandFollower::IsHandShown()) return;
    if (Instances::Instance->_SquadCreator->AnyAttackEquipment()) {
        TapOneOf({"StartWave"});
        return;
    }
    // With no fighter on offer and no silver for a reroll, the way home is the only way on.
    for (const std::string_view step : {"OpenSettings", "Home", "Leave"}) {
        TapOneOf({step});
        _game.RunFor(TurnSeconds);
    }
}

void PatientPlayer::TakeTurn() {
    Act();
    _game.RunFor(TurnSeconds);
}

void PatientPlayer::Act() {
    if (Scenes::IsSuspended()) {
        // A player who takes revives leaves the advertisement to run its course.
        if (!takesRevives) TapOneOf({"CloseAd"});
        return;
    }
    if (TapOneOf({"OK", "Okay", "Stay", "FreeSaveSlot"})) return;
    // Must come before the next line, where "NoThanks" would turn the offer down.
    if (takesRevives && TestEngine::IsShown("ReviveOffer/Watch") && TapOneOf({"Watch"})) return;
    if (TapOneOf({"NoThanks", "Continue"}) || PickCard()) return;
    if (HandFollower::IsHandShown() && TapOneOf({"Close"})) return;
    if (HandFollower::IsHandShown() && _follower.FollowOnce()) return;
    if (TapOneOf({"Close", "CompleteGrid"})) return;

    // Does not end the turn, so the grid is still seen to below.
    if (style.isSensible && EnemiesList::AnyEnemy()) FireUltimates();
    if (!Instances::Instance->_GridPanelUI->IsOpen())
        TapOneOf({"Battle", "Previous chapter", "Battle tab"});
    else if (TutorialData::TutorialStage >= static_cast<int>(GuidedStep::Unguided))
        Arrange();
}

bool PatientPlayer::PlayUntil(const std::function<bool()>& goal, float seconds) {
    // The goal is tested before the deadline: one that already holds costs no turn, and one
    // reached by the last turn still counts.
    for (const double deadline = Clock::Uptime() + seconds; !goal(); TakeTurn())
        if (Clock::Uptime() > deadline) return false;
    return true;
}

bool PatientPlayer::FinishBattle() {
    const auto isDecided = [] {
        return std::ranges::any_of(TestEngine::AllShown<Button>(),
                                   [](const Button* button) { return button->Object().name == "Continue"; });
    };
    if (!PlayUntil(isDecided, LongestBattleSeconds)) return false;
    // This Ref goes empty when the battle's scene is destroyed, which marks the end of the result
    // screen. The static pointer could by then belong to the next scene.
    const Ref<Instances> scene = Instances::Instance;
    return PlayUntil([&scene] { return !scene; }, ResultSeconds);
}
