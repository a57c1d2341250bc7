/*
 * Plays one battle without a person and measures it. RunTrial launches a game, puts a Scorekeeper
 * into its scene and lets a PatientPlayer play until the outcome is no longer Stalled. The
 * Scorekeeper writes straight into RunTrial's result, from game events and once a frame.
 */
#include "support/trial.h"

#include "battle/base/base.h"
#include "battle/enemies/enemies_list.h"
#include "core/events_manager.h"
#include "core/instances.h"
#include "core/run/time_manager.h"
#include "grid/squad_creator.h"
#include "platform/timing/clock.h"
#include "support/grid_play.h"
#include "support/patient_player.h"

namespace {

class Scorekeeper : public Behaviour {
public:
    explicit Scorekeeper(TrialResult& result) : _result(result) {}

protected:
    void OnCreate() override {
        EventsManager::OnWaveStart.Add(this, &Scorekeeper::BeginWave);
        EventsManager::OnWaveEnd.Add(this, [this] { _isInWave = false; });
        EventsManager::OnXpFilled.Add(this, [this] { ++_result.cardOffers; });
        EventsManager::OnUltimateUse.Add(this, [this] { ++_result.ultimates; });
        EventsManager::OnWin.Add(this, [this] { _result.outcome = TrialResult::Outcome::Won; });
        EventsManager::OnGameOver.Add(this, [this] { _result.outcome = TrialResult::Outcome::Lost; });
    }

    void OnFrame() override {
        _result.seconds += Clock::FrameTime();
        // The total above also counts the time between waves and the pauses; a wave's own seconds
        // do not.
        if (!_isInWave || TimeManager::Time() == 0) return;
        TrialResult::Wave& wave = _result.waves.at(_result.wavesBegun - 1);
        wave.seconds += Clock::FrameTime();
        // Overwritten on each counted frame, so the last one of the wave leaves the final value.
        wave.wall = std::max(Base::Instance->GetHealthRatio(), 0.0F);

        // Unset until the wave's first enemy, so the wait for that one is not counted. After it
        // the gap grows by the frame time and falls back to 0 when an enemy is there.
        if (EnemiesList::IsAnyJustCreatedEnemy())
            _emptyFor = 0;
        else if (_emptyFor)
            _result.longestEmptyField = std::max(_result.longestEmptyField, *_emptyFor += Clock::FrameTime());
    }

    // A player without a fighter can only go home, which is a loss too.
    void OnDestroy() override {
        if (_result.outcome == TrialResult::Outcome::Stalled && !_isInWave)
            _result.outcome = TrialResult::Outcome::Lost;
    }

private:
    void BeginWave() {
        _isInWave = true;
        _emptyFor.reset();
        // The first wave goes to index 0 and leaves wavesBegun at 1, which is why OnFrame
        // subtracts one.
        _result.waves.at(_result.wavesBegun++).damage =
            Instances::Instance->_SquadCreator->GridStats().Damage;
        for (const Item* cat : GridPlay::Grid().Cats())
            _result.highestCatLevel = std::max(_result.highestCatLevel, cat->GetMyLevel());
    }

    TrialResult& _result;
    bool _isInWave = false;
    std::optional<float> _emptyFor;
};

}  // namespace

TrialResult RunTrial(const Trial& trial) {
    constexpr float LongestSeconds = 1500;
    // Declared before the game, because the Scorekeeper holds a reference to it until the scene is
    // gone.
    TrialResult score;
    GameOptions options{.saved = trial.saved, .seed = trial.seed};
    options.saved["GameDifficultyType"] = static_cast<int>(trial.mode);
    TestGame game{options};
    Scenes::NewObject("Scorekeeper").Add<Scorekeeper>(score);

    PatientPlayer player{game};
    player.style = trial.style;
    const auto isOver = [&] { return score.outcome != TrialResult::Outcome::Stalled; };
    // A battle that runs out of time gives an empty result, not its partial counts.
    return player.PlayUntil(isOver, LongestSeconds) ? score : TrialResult{};
}
