/*
 * Plays the real game with seeded random input and reports the fault that stopped it, if there was
 * one. The seed's stream first settles the save, the window and the balance; then Move draws
 * weighted habits until enough game time has passed, and HandOver lets an orderly player show that
 * the game can still go on. Trouble travels as exceptions up to Run, which turns them into the
 * report. All the monkey's choices come from one stream, so adding, dropping or reordering a draw
 * changes what a given seed replays.
 */
#include "support/monkey.h"

#include "core/data/tutorial_data.h"
#include "core/instances.h"
#include "grid/grid_creator.h"
#include "grid/grid_panel_ui.h"
#include "grid/save_equipment.h"
#include "platform/base/random.h"
#include "platform/input/input_state.h"
#include "platform/render/screen.h"
#include "platform/ui/button.h"
#include "support/errands.h"
#include "support/grid_play.h"
#include "support/patient_player.h"
#include "support/saves.h"

#include <algorithm>

namespace {

constexpr float MonkeyFrameTime = 1.0F / 30;
constexpr float HandOverSeconds = 600;

const std::array<Vec2, 7> WindowShapes{
    {{1080, 2400}, {540, 1200}, {1080, 1920}, {1920, 1080}, {768, 1024}, {3440, 1440}, {360, 1000}}};

/// These run only for a store that holds 0 under their key.
constexpr std::array DormantTutorials{"IsSkillTutorialComplete", "IsGamePlayIntroComplete",
                                      "IsUpgradeCatsComplete",   "IsCollectionComplete",
                                      "IsTalentTreeComplete",    "IsFirstTimeUltimateReadyComplete"};

/// Whole chapters outlast a run, so most runs get short ones, against enemies from feeble to deadly.
void Shorten(Balance& balance, RandomStream& random) {
    const auto waves = static_cast<std::size_t>(random.Int(1, 5));
    const float strength = random.Pick(std::array{0.1F, 0.3F, 1.0F, 4.0F, 20.0F});
    for (LevelInfo& level : balance.levels) {
        // The last waves have the bosses.
        if (random.Int(0, 2) == 0) std::ranges::reverse(level.WaveInfos);
        // The cut keeps the front of the list, so a reversed chapter keeps its final waves. The
        // min stops resize from padding a short chapter with blank waves: 3 waves and a limit of 4
        // stay 3.
        level.WaveInfos.resize(std::min(waves, level.WaveInfos.size()));
        for (WaveInfo& wave : level.WaveInfos) {
            wave.WaveGoldAmount *= 4;
            wave.SpawnInfos.resize(std::min<std::size_t>(2, wave.SpawnInfos.size()));
        }
    }
    for (auto& cat : balance.cats) cat.Stats.ultCoolDwn /= 5;
    for (EnemyStatsInfo& enemy : balance.enemies) {
        enemy.Health *= strength;
        enemy.Damage *= strength;
    }
}

GameOptions MonkeyGame(std::uint32_t seed, RandomStream& random) {
    // All three saves are built whichever is used, so the draw for MidGameSave is spent for any
    // seed. Seed 4 gives 4 % 3 = 1, the mid-game save.
    const std::array saves{PreferenceValues{}, MidGameSave(random.Int(2, 6)), FinishedSave()};
    GameOptions options{
        .saved = saves[seed % saves.size()], .seed = seed, .screen = random.Pick(WindowShapes)};
    // A fresh start is left without flags, because adding one would make its save no longer empty.
    if (!options.saved.empty() && random.Int(0, 4) == 0)
        for (const char* flag : DormantTutorials) options.saved[flag] = random.Int(0, 2);
    // The lambda holds a reference to the stream, which must therefore outlive the game that keeps
    // these options.
    if (random.Int(0, 4) != 0) options.tune = [&random](Balance& balance) { Shorten(balance, random); };
    return options;
}

class Monkey {
public:
    explicit Monkey(const MonkeyOptions& options)
        : _options(options), _random(options.seed), _game(MonkeyGame(options.seed, _random)) {
        _game.frameTime = MonkeyFrameTime;
        // Wraps the hook that was in place once the members were built, and still calls it. Time
        // is counted with a cap of 0.1 s a frame, so a 30-second stutter does not use up the run.
        _game.afterEachFrame = [this, check = _game.afterEachFrame] {
            _seconds += std::min(_game.frameTime, 0.1F);
            check();
        };
    }

    // HandOver sits inside the try as well, so a game that cannot be continued is reported like
    // any other fault. The tally and the digest are filled in either way.
    MonkeyReport Run() {
        MonkeyReport report;
        try {
            while (_seconds < _options.seconds) Move();
            Say("hands over");
            HandOver();
        } catch (const std::exception& error) {
            report.fault = fmt::format("seed {}, at {:.1f} s: {}", _options.seed, _seconds, error.what());
            if (!_options.screenshot.empty()) _game.Screenshot(_options.screenshot);
        }
        report.seen = _referee.Seen();
        report.digest = _digest;
        return report;
    }

private:
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };

    // Subtracts weights from the roll until it drops below zero. With weights 10, 20 and 3, a roll
    // of 12 leaves 2 after the first and -18 after the second, so the second habit acts. A weight
    // of 0 is never chosen, as it cannot take the roll below zero. The sum must be above zero, and
    // Int's upper bound has to be exclusive, or a roll equal to the total would pass them all.
    template <std::size_t N> void DoOneOf(const std::array<Habit, N>& habits) {
        int total = 0;
        for (const Habit& habit : habits) total += habit.weight;
        int roll = _random.Int(0, total);
        for (const Habit& habit : habits)
            if ((roll -= habit.weight) < 0) return (this->*habit.act)();
    }

    bool OneIn(int chances) { return _random.Int(0, chances) == 0; }

    void Say(std::string_view move) const {
        if (_options.talks) fmt::print(stderr, "{:7.2f} {}\n", _seconds, move);
    }

    void Move() {
        // Otherwise the habit below is tried on the suspended scene, advertisement and all.
        if (Scenes::IsSuspended() && OneIn(3)) SitThroughAd();
        DoOneOf(std::to_array<Habit>({{_curiosity, &Monkey::TapControl},
                                      {20, &Monkey::CarryItems},
                                      {_sense, &Monkey::PlaySensibly},
                                      {_luck, &Monkey::FindCat},
                                      {2, &Monkey::RunErrand},
                                      {3, &Monkey::TapAnywhere},
                                      {3, &Monkey::Swipe},
                                      {15, &Monkey::Wait},
                                      {6, &Monkey::Disturb}}));
        if (OneIn(10)) Look();
    }

    void Disturb() {
        DoOneOf(std::to_array<Habit>({{8, &Monkey::Resize},
                                      {8, &Monkey::Stutter},
                                      {8, &Monkey::SecondFinger},
                                      {4, &Monkey::TurnWheel},
                                      {4, &Monkey::ChangeAdSupply},
                                      {4, &Monkey::Look},
                                      {1, &Monkey::Restart}}));
    }

    // Aiming

    Vec2 PointIn(const Box& box, float from, float to) {
        const float x = _random.Float(from, to);
        return box.At({x, _random.Float(from, to)});
    }

    /// Now and then outside the window.
    Vec2 Anywhere() { return PointIn({Vec2{0}, Screen::Size()}, -0.05F, 1.05F); }

    /// One that a press would reach. The less it has been tapped, the likelier.
    const SceneObject* SomeControl() {
        // Sorted by a random key that may reach 1 plus the number of taps: a control tapped nine
        // times draws from 0 to 10, an untapped one from 0 to 1, and so usually comes first. Taps
        // are counted by name, so buttons of the same name share a count.
        std::multimap<float, const SceneObject*> byTurn;
        for (const Button* button : TestEngine::AllShown<Button>()) {
            const SceneObject& control = button->Object();
            byTurn.emplace(_random.Float(0, 1 + static_cast<float>(_taps[control.name])), &control);
        }
        for (const auto& [turn, control] : byTurn)
            if (TestEngine::CanReach(*control)) return control;
        return nullptr;
    }

    // One roll goes down a ladder, and a rung that cannot be used falls through to the next. A
    // roll of 2 heads for a twin; without a twin it takes the first free place, and without that a
    // random cell. A roll of 7 aims at _SaveEquipment, 8 at some item on show, possibly this one,
    // and 9 anywhere.
    Vec2 GoalFor(const Item& item) {
        const Instances& hub = *Instances::Instance;
        const std::vector<Item*> items = TestEngine::AllShown<Item>();
        const auto twin = std::ranges::find_if(
            items, [&](const Item* other) { return other != &item && other->IsTwinOf(item); });
        const auto onto = [&](const Item& other) {
            return other.IsOnGrid() ? GridPlay::PointOver(item, other.GetStartPoint())
                                    : GridPlay::GripOf(other);
        };
        const int roll = _random.Int(0, 10);
        if (roll < 4 && twin != items.end()) return onto(**twin);
        if (const auto place = GridPlay::FreePlaceFor(item); roll < 5 && place)
            return GridPlay::PointOver(item, *place);
        if (roll < 7) {
            const Vec2i size = hub._GridCreator->GetGridSize();
            const int x = _random.Int(0, size.x);
            return GridPlay::PointOver(item, {x, _random.Int(0, size.y)});
        }
        if (roll < 8) return hub._SaveEquipment->Object().WorldBox().Centre();
        return roll < 9 && !items.empty() ? onto(*_random.Pick(items)) : Anywhere();
    }

    // Moves

    void LetGo() {
        // The disturbance comes while the finger is still down, and it may even be a Restart.
        // Callers must not use plain scene pointers after LetGo.
        if (OneIn(10)) Disturb();
        if (OneIn(12)) {
            Say("  loses the touch");
            _game.CancelTouch();
        } else {
            _game.Release();
        }
    }

    void TapAt(Vec2 point) {
        _game.Press(point);
        // Long enough for the screen to change under the finger.
        if (OneIn(15)) _game.RunFor(_random.Float(0, 2));
        LetGo();
        // The repeats hit the same point, whatever has come to lie there since.
        while (OneIn(4)) {
            Say("  and again");
            _game.Step(_random.Int(0, 4));
            _game.Tap(point);
        }
    }

    void TapControl() {
        const SceneObject* control = SomeControl();
        if (control == nullptr) return;
        // These are always in reach, and would keep the battle paused for most of the run.
        const bool pauses = control->name == "OpenSettings" || control->name == "SpeedBoost";
        // The first tap goes through for certain, as OneIn(1) holds; after four taps the chance is
        // one in five.
        if (pauses && !OneIn(1 + _taps[control->name])) return;
        if (control->name == "Leave" && !OneIn(4)) return;
        Say("taps " + control->Parent()->name + "/" + control->name);
        // Counted and described before the tap, because the tap may destroy the control.
        ++_taps[control->name];
        TapAt(control->WorldBox().Centre());
    }

    void TapAnywhere() {
        Say("taps anywhere");
        TapAt(Anywhere());
    }

    void CarryItems() {
        do {
            // Fetched anew for each round, since the last carry may have merged or removed items.
            const std::vector<Item*> items = TestEngine::AllShown<Item>();
            if (!items.empty()) Carry(_random.Pick(items));
        } while (!OneIn(3));
    }

    // Takes a Ref because the item can vanish while frames run. It goes empty then, and the loop
    // tests it before asking GoalFor for another goal.
    void Carry(Ref<Item> item) {
        const Vec2 grip = GridPlay::GripOf(*item);
        const auto hits = UiObjectsAt(grip);
        // If the first object under the grip is not part of the item, something covers it, and the
        // press is mostly skipped. One time in ten it is made regardless.
        if ((hits.empty() || !hits.front()->IsWithin(item->Root())) && !OneIn(10)) return;

        Say(fmt::format("carries {} {}", NameOf(item->GetMyType()), item->GetMyLevel()));
        _game.Press(grip);
        if (!OneIn(10)) _game.GlideTo(grip + Vec2{0, Screen::Size().y / 40}, 0.1F);
        while (item && !OneIn(15)) {
            _game.GlideTo(GoalFor(*item), _random.Float(0, 0.2F));
            if (OneIn(10)) Disturb();
            // One time in four the held item wanders on to another goal before it is let go.
            if (!OneIn(4)) break;
        }
        LetGo();
    }

    void Swipe() {
        Say("swipes");
        _game.Press(Anywhere());
        const Vec2 goal = Anywhere();
        _game.GlideTo(goal, _random.Float(0, 0.4F));
        LetGo();
    }

    void Wait() { _game.RunFor(_random.Float(0, OneIn(4) ? 3 : 0.5F)); }

    void SitThroughAd() {
        Say("sits through the advertisement");
        if (!_game.RunUntil([] { return !Scenes::IsSuspended(); })) throw Foul("an advertisement never ends");
    }

    /// The one move that no player has. Without it a run would seldom see an ultimate.
    void FindCat() {
        const GridPanelUI& panel = *Instances::Instance->_GridPanelUI;
        // Deals only during the offer of an open grid panel, after the tutorial, and while the
        // table holds four items or fewer.
        if (!TutorialData::IsComplete() || !panel.IsOpen() || panel.IsGridModeEnabled()) return;
        if (Scenes::IsSuspended() || GridPlay::OnTable().size() > 4) return;
        const ItemType kind = _random.Pick(CatKinds());
        Say(fmt::format("finds {}", NameOf(kind)));
        const Ref<Item> cat = GridPlay::Deal(kind, OneIn(3) ? MaxCatLevel - 1 : MaxCatLevel);
        // Deal runs no frames, so the referee hears of the extra item before the next one.
        _referee.ExpectDeal();
        _game.RunFor(0.3F);
        // The cat may have gone during the wait.
        if (cat) Carry(cat);
    }

    void RunErrand() {
        AwaitNewScene();
        if (!TestEngine::CanReach(_game.Find("MenuBand/Battle"))) return;
        Say("runs an errand");
        // The errands return whether there was anything to do; Try takes functions without a
        // result, so that answer is dropped.
        Try(_random.Pick(std::array{Errands::BuyTalent, Errands::UpgradeCat, Errands::TakeGift}));
    }

    /// The last tap may have asked for one, and the orderly players hold on to what they see.
    void AwaitNewScene() { _game.Step(2); }

    /// The orderly players give up when the monkey has left something in their way.
    void Try(const std::function<void(TestEngine&)>& play) try { play(_game); } catch (const OutOfReach&) {
        // Swallows OutOfReach alone. Other exceptions pass on to Run and end the run as a fault.
        Say("  gives up");
    }

    void PlaySensibly() {
        AwaitNewScene();
        Say("plays sensibly");
        _player.takesRevives = OneIn(2);
        Try([this](TestEngine&) { _player.TakeTurn(); });
    }

    /// Two more waves take the player through a grid phase, and perhaps a result and the menu.
    void HandOver() {
        AwaitNewScene();
        _player.takesRevives = false;
        const int goal = _referee.Seen().waves + 2;
        // Not wrapped in Try: at this point an obstacle in the player's way is no longer excused.
        if (!_player.PlayUntil([&] { return _referee.Seen().waves >= goal; }, HandOverSeconds))
            throw Foul("a sensible player cannot go on");
    }

    // Disturbances, which also strike while the pointer is down

    void Resize() {
        const Vec2 size =
            OneIn(4) ? glm::round(PointIn({Vec2{200}, Vec2{3000}}, 0, 1)) : _random.Pick(WindowShapes);
        Say(fmt::format("resizes to {}x{}", size.x, size.y));
        // Some window managers shrink a window to nothing on the way.
        if (OneIn(8)) {
            _game.Resize(Vec2{0});
            _game.Step();
            Look();
        }
        _game.Resize(size);
        _game.Step();
    }

    void Stutter() {
        Say("stutters");
        for (int frames = _random.Int(1, 12); frames > 0; --frames) {
            _game.frameTime = _random.Pick(std::array{0.0F, 0.001F, 0.1F, 0.5F, 30.0F});
            _game.Step();
        }
        // Without this the rest of the run would keep the last odd frame time.
        _game.frameTime = MonkeyFrameTime;
    }

    void SecondFinger() {
        const SceneObject* control = SomeControl();
        const Vec2 point = control != nullptr ? control->WorldBox().Centre() : Anywhere();
        Say("taps with a second finger");
        using enum InputEvent::Kind;
        // Finger 1 can go down while the main pointer is held, because LetGo and Carry call
        // Disturb in the middle of a touch. Up to a few frames pass between the events.
        for (const auto kind : {PointerDown, PointerMove, OneIn(4) ? PointerCancel : PointerUp}) {
            _game.GetEngine().Feed({.kind = kind, .position = point, .finger = 1});
            _game.Step(_random.Int(0, 3));
        }
    }

    void TurnWheel() {
        Say("turns the wheel");
        _game.GetEngine().Feed({.kind = InputEvent::Kind::Wheel, .notches = _random.Float(-20, 20)});
        _game.Step();
    }

    void ChangeAdSupply() {
        // Drawn afresh each time, so a format that had failed may load again.
        _game.ads.soldOut.clear();
        for (const AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded})
            if (OneIn(3)) _game.ads.soldOut.insert(format);
        Say(fmt::format("{} kinds of ad fail to load", _game.ads.soldOut.size()));
    }

    // Multiplying by 31 makes the order count: pictures 2 then 3 give 2 * 31 + 3 = 65, while 3
    // then 2 give 95. Overflow just wraps, as the type is unsigned.
    void Look() { _digest = _digest * 31 + _referee.CheckPicture(); }

    void Restart() {
        const bool isKilled = OneIn(2);
        Say(isKilled ? "kills the game" : "quits the game");
        _game.save.isCutOff = isKilled;
        _game.Restart();
        // The cut-off spans the restart alone; left on, it would still hold for the new game.
        _game.save.isCutOff = false;
    }

    const MonkeyOptions _options;
    // The order of these members matters. The stream must exist before _game, whose options are
    // drawn from it, and before the weights further down. The referee and the player are built on
    // _game and so come after it.
    RandomStream _random;
    TestGame _game;
    Referee _referee{_game};
    PatientPlayer _player{_game};
    /// Monkeys differ: the sensible ones get deep into battles, the curious ones deep into the menus.
    const int _sense = _random.Pick(std::array{3, 10, 30});
    const int _curiosity = _random.Pick(std::array{10, 25, 50});
    // At 0 the monkey never finds a cat in this run.
    const int _luck = _random.Pick(std::array{0, 10, 20});
    std::map<std::string, int> _taps;
    float _seconds = 0;
    std::size_t _digest = 0;
};

}  // namespace

MonkeyReport RunMonkey(const MonkeyOptions& options) { return Monkey{options}.Run(); }
