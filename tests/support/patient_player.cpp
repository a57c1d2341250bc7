#include "support/patient_player.h"

#include "battle/heroes/hero.h"
#include "core/data/tutorial_data.h"
#include "core/instances.h"
#include "grid/grid_panel_ui.h"
#include "grid/squad_creator.h"
#include "platform/timing/clock.h"
#include "platform/ui/button.h"
#include "support/grid_play.h"
#include "tutorials/first_battle/guided_stage.h"

namespace {

constexpr float TurnSeconds = 0.3F;
constexpr float LongestBattleSeconds = 1800;
constexpr float ResultSeconds = 30;

}  // namespace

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
    const std::vector<Ref<SceneObject>> heroes = Instances::Instance->_SquadCreator->Heros();
    for (const Ref<SceneObject>& hero : heroes) {
        const SceneObject* glow = hero ? hero->Get<Hero>()._ultimateReadyGlow.Get() : nullptr;
        if (glow != nullptr && glow->IsShown() && TestEngine::CanReach(*glow->Parent()))
            _game.Tap(*glow->Parent());
    }
}

void PatientPlayer::PlaceOffer() {
    using namespace GridPlay;
    for (const Item* item : OnTable()) {
        if (!TestEngine::CanReach(item->Root())) continue;
        const std::vector<Item*> cats = Grid().Cats();
        const auto twin =
            std::ranges::find_if(cats, [item](const Item* cat) { return cat->MergesWith(*item); });
        if (twin != cats.end())
            DragOnto(_game, *item, **twin);
        else if (const std::optional<Vec2i> place = FreePlaceFor(*item))
            DragToCell(_game, *item, *place);
        if (TapOneOf({"CompleteGrid"})) _game.RunFor(TurnSeconds);
    }
}

void PatientPlayer::Arrange() {
    PlaceOffer();
    TapOneOf({"FreeReroll", "PaidReroll"});
    _game.RunFor(TurnSeconds);
    PlaceOffer();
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
        if (!takesRevives) TapOneOf({"CloseAd"});
        return;
    }
    if (TapOneOf({"OK", "Okay", "Stay", "FreeSaveSlot"})) return;
    if (takesRevives && TestEngine::IsShown("ReviveOffer/Watch") && TapOneOf({"Watch"})) return;
    if (TapOneOf({"NoThanks", "Card1", "Continue"})) return;
    if (HandFollower::IsHandShown() && TapOneOf({"Close"})) return;
    if (HandFollower::IsHandShown() && _follower.FollowOnce()) return;
    if (TapOneOf({"Close", "CompleteGrid"})) return;

    FireUltimates();
    if (!Instances::Instance->_GridPanelUI->IsOpen())
        TapOneOf({"Battle", "Previous chapter", "Battle tab"});
    else if (TutorialData::TutorialStage >= static_cast<int>(GuidedStep::Unguided))
        Arrange();
}

bool PatientPlayer::PlayUntil(const std::function<bool()>& goal, float seconds) {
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
    const Ref<Instances> scene = Instances::Instance;
    return PlayUntil([&scene] { return !scene; }, ResultSeconds);
}
