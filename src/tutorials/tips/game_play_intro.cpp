#include "tutorials/tips/game_play_intro.h"

#include "core/audio/sounds.h"
#include "core/data/tutorial_data.h"
#include "core/instances.h"
#include "core/level_manager.h"
#include "grid/grid_panel_ui.h"
#include "grid/squad_creator.h"
#include "platform/input/input.h"
#include "platform/scene/scenes.h"
#include "platform/timing/clock.h"
#include "platform/timing/tween.h"
#include "screens/hud/game_play_panel_ui.h"

namespace {

constexpr int CaptionCount = 3;
constexpr float CaptionSeconds = 3;
constexpr float ShortestCaption = 0.3F;
constexpr float FirstCaptionDelay = 1;
constexpr float CaptionBounceSeconds = 1;
constexpr float MascotSeconds = 0.5F;

void Say(SceneObject& caption, SoundTypes meow) {
    Sounds::Play(meow, VolumeLevels::Medium);
    Tween::Scale(caption, GamePlayIntro::CaptionScale, CaptionBounceSeconds).EaseBy(Ease::OutBounce);
}

}  // namespace

void GamePlayIntro::OnCreate() {
    if (TutorialData::IsGamePlayIntroComplete()) SetEnabled(false);
}

void GamePlayIntro::StartPlayIntro() {
    if (TutorialData::IsGamePlayIntroComplete()) return;
    TutorialData::SetIsGamePlayIntroComplete(true);
    Open();
    Tween::Scale(*_chick, 1, MascotSeconds).Delay(MascotSeconds).EaseBy(Ease::OutBounce);
    _timer = CaptionSeconds - FirstCaptionDelay;
}

void GamePlayIntro::OnFrame() {
    if (!IsOpen()) return;
    _timer += Clock::FrameTime();
    const bool isHurried =
        Input::WasPointerPressed() && _timer > ShortestCaption && stageCount != CaptionCount;
    if (isHurried || _timer > CaptionSeconds) Advance();
}

void GamePlayIntro::Advance() {
    _timer = 0;
    switch (stageCount++) {
        case 0: Say(*_text1, SoundTypes::MeowSweet); break;
        case 1: Say(*_text2, SoundTypes::Meow); break;
        case 2: Say(*_text3, SoundTypes::Meow5); break;
        default: StartTheWave(); break;
    }
}

void GamePlayIntro::StartTheWave() {
    Close();
    SetEnabled(false);
    const Instances& hub = *Instances::Instance;
    // The battle button let the introduction through unchecked. Without a fighter no wave would ever
    // come, so the player is sent back to the grid as it was left. No wave was fought: a wave end would
    // pay for one and deal a new offer.
    if (hub._SquadCreator->AnyAttackEquipment()) {
        hub._LevelManager->StartWave();
        return;
    }
    for (GamePlayPanelUI* hud : Scenes::FindAll<GamePlayPanelUI>()) hud->Close();
    hub._GridPanelUI->Open();
    // No wave ended, so nothing else brings the grid's tune back: the introduction's would play on.
    Sounds::Play(SoundTypes::GridManagerBG, VolumeLevels::Background);
}
