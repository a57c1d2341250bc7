/*
 * Builds the settings button and the two coin counters in the stage's top bar. Each counter
 * listens to its own change event and answers with a short bump; the gold one is also the target
 * of the coin flight. Gold and silver stand in the same spot, so only one should be open at a
 * time.
 */
#include "content/hud/top_bar.h"

#include "content/core/coin_flight.h"
#include "content/kit/motion.h"
#include "content/kit/widgets.h"
#include "content/stage.h"
#include "core/events_manager.h"
#include "screens/dialogs/settings_panel_ui.h"
#include "screens/hud/coin_holder_ui.h"

using namespace Kit;

namespace {

// The holder shows and hides the counter as a whole, so _mainPanel is the parent of the text, and
// the animator sits there too. "Rest" is an empty first state that keeps the counter still until
// the event triggers "Bump".
template <class Holder>
Holder& AddCounter(SceneObject& layer, const std::string& name, std::string_view coin, Event<>& changed) {
    auto& holder = Group(layer, name + "Holder").Add<Holder>();
    holder._text = Counter(holder.Object(), name, FromTop(390, 125, {250, 90}), coin);
    SceneObject& counter = *holder._text->Object().Parent();
    holder._mainPanel = counter;

    auto& animator = counter.Add<Animator>();
    animator.rewindsWhenShown = true;
    animator.AddState("Rest", {})
        .AddState("Bump", {.seconds = 0.22F, .tracks = {{counter, Property::Scale, Swing(1, 1.1F)}}});
    changed.Add(&animator, [&animator] { animator.SetTrigger("Bump"); });
    return holder;
}

void AddGoldCounter(Stage& stage) {
    // The main panel is the object that AddCounter gave its animator, so "Get" joins "Rest" and
    // "Bump" there instead of needing a second animator.
    SceneObject& counter =
        *AddCounter<CoinHolderUI>(stage.topBar, "Gold", "coin_gold", EventsManager::OnCoinChange)._mainPanel;
    auto& animator = counter.Get<Animator>();
    animator.AddState("Get", {.seconds = 0.4F, .tracks = {{counter, Property::Scale, Swing(1, 1.15F)}}});
    BuildCoinFlight(stage, Group(counter, "CoinTarget", Rect::At({0, 0}, {0, 0}, Anchor::Left)), animator);
}

void AddSettingsButton(SceneObject& layer, SettingsPanelUI& settings) {
    auto& holder = Group(layer, "SettingsIcon").Add<SettingsIconUI>();
    SceneObject& button =
        PushButton(holder.Object(), "OpenSettings", FromTop(-450, 125, {120, 120}),
                   {.face = Face::Plum, .icon = "icon_settings"}, [&settings] { settings.Open(); })
            .Object();
    holder._mainPanel = button;

    // Relies on how PushButton nests its parts: the first image found under the button's first
    // child must be the icon.
    Image& icon = *button.Child(0).FindAll<Image>().front();
    EventsManager::OnGameStart.Add(&icon, [&icon] { icon.sprite = Sprite::Named("icon_pause"); });
}

}  // namespace

// Silver is closed at once, which leaves gold as the counter seen first.
void BuildTopBar(Stage& stage, SettingsPanelUI& settings) {
    AddSettingsButton(stage.topBar, settings);
    AddGoldCounter(stage);
    AddCounter<SilverCoinHolderUI>(stage.topBar, "Silver", "coin_silver", EventsManager::OnSilverCoinChange)
        .Close();
}
