// Prints the benchmark table. What needs a window or a fresh process is measured by the two programs
// beside this one.
//
// The machine is shared, and its speed swings from one minute to the next. So each figure is the median of
// several rounds, and within a round the game and its yardstick run one right after the other: a ratio is
// taken within one round, where a slow moment weighs on both of its sides.

#include "battle/enemies/enemies_list.h"
#include "core/game_manager.h"
#include "platform/base/random.h"
#include "platform/storage/files.h"
#include "platform/timing/clock.h"
#include "readings.h"
#include "support/arena.h"
#include "support/trial.h"

#include <benchmark/benchmark.h>
#include <fmt/chrono.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>
#include <thread>

namespace {

constexpr int Rounds = 7;
/// The busiest wave takes a while to play, and is played twice a round, so only every third round does.
constexpr int WaveEvery = 3;

using Readings = std::map<std::string, double>;

Readings RunOnce(const std::string& program, const std::string& arguments = {}) {
    const std::string command =
        fmt::format("'{}' {}", (AssetDirectory().parent_path() / program).string(), arguments);
    const double start = Milliseconds();
    const std::unique_ptr<FILE, int (*)(FILE*)> output{popen(command.c_str(), "r"), pclose};
    Readings readings;
    for (std::array<char, 100> line{}; std::fgets(line.data(), line.size(), output.get()) != nullptr;) {
        std::istringstream words{line.data()};
        std::string name;
        words >> name;
        words >> readings[name];
    }
    if (readings.empty()) throw std::runtime_error(command + " failed");
    readings["launch_ms"] = readings["drawn_at"] - start;
    return readings;
}

struct Spread {
    double median = 0;
    double low = 0;
    double high = 0;
};

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) throw std::runtime_error("a figure of the table was not measured");
    std::ranges::sort(values);
    const std::size_t half = values.size() / 2;
    const double median = values.size() % 2 == 1 ? values[half] : (values[half - 1] + values[half]) / 2;
    return {median, values.front(), values.back()};
}

/// A figure of the game and its yardstick's, one of each a round.
struct Pairs {
    std::vector<double> game;
    std::vector<double> yardstick;
    std::vector<double> ratios;

    void Add(double ofGame, double ofYardstick) {
        game.push_back(ofGame);
        yardstick.push_back(ofYardstick);
        ratios.push_back(ofGame / ofYardstick);
    }
};

/// The wall never falls.
void Unbreakable(Balance& balance) { balance.levels[0].BaseHealth = 1'000'000'000; }

/// Twenty heroes of every kind and level, those of kind `raised` at the last level, against `enemies` that
/// nothing kills, a second into the wave.
std::vector<Ref<Hero>> FillCrowd(Arena& game, std::int64_t enemies, std::optional<ItemType> raised = {}) {
    constexpr int Heroes = 20;
    constexpr float Unkillable = 1e6;
    std::vector<HeroInfo> squad;
    for (int i = 0; i < Heroes; ++i) {
        const ItemType kind = game.balance.cats[i % game.balance.cats.size()].Type;
        squad.push_back({kind, kind == raised ? MaxCatLevel : 1 + i % 4});
    }
    std::vector<Ref<Hero>> heroes = Arena::AddSquad(squad);

    const std::array kinds{EnemyType::Skeleton, EnemyType::Bat, EnemyType::Goblin, EnemyType::Spider,
                           EnemyType::Plant};
    RandomStream random;
    for (int i = 0; i < enemies; ++i)
        Arena::AddEnemy(kinds[i % kinds.size()], {random.Float(-1.4F, 1.4F), random.Float(-1, 4.8F)},
                        Unkillable);
    game.RunFor(1);
    return heroes;
}

void Crowd(benchmark::State& state) {
    Arena game{{.tune = Unbreakable}};
    FillCrowd(game, state.range(0));
    for ([[maybe_unused]] auto frame : state) game.Step();
}

/// The same crowd under the Zeus field, tapped whenever it is ready. Its cooldown is cut to just over the
/// field's life, so that a field stands in most frames, and each enemy that it touches is told every step.
void CrowdUnderTheField(benchmark::State& state) {
    constexpr float Cooldown = 1.2F;
    Arena game{{.tune = [](Balance& balance) {
        Unbreakable(balance);
        for (auto& cat : balance.cats)
            if (cat.Type == ItemType::Zeus) cat.Stats.ultCoolDwn = Vec2{Cooldown};
    }}};
    std::vector<Ref<Hero>> heroes = FillCrowd(game, state.range(0), ItemType::Zeus);
    std::erase_if(heroes, [](const Ref<Hero>& hero) { return hero->GetItemType() != ItemType::Zeus; });
    for ([[maybe_unused]] auto frame : state) {
        for (const Ref<Hero>& zeus : heroes) zeus->Use();
        game.Step();
    }
}

void OrdinaryBattle(benchmark::State& state) {
    for ([[maybe_unused]] auto battle : state)
        state.counters["game_seconds"] = RunTrial({.saved = VeteranSave(3)}).seconds;
}

void Reload(benchmark::State& state) {
    TestGame game{{.saved = VeteranSave(5)}};
    const auto reload = [&] {
        Scenes::Load(GameManager::SceneName);
        // The talent tree is built over the first few frames.
        game.Step(6);
    };
    for (int warmUp = 0; warmUp < 10; ++warmUp) reload();
    const double before = Megabytes("VmRSS:");
    for ([[maybe_unused]] auto iteration : state) reload();
    state.counters["growth_mb"] = Megabytes("VmRSS:") - before;
}

/// Benchmarks run in the order in which they are registered, so each round runs every one of them once,
/// and the two crowds take turns.
void RegisterRounds() {
    for (int round = 0; round < Rounds; ++round) {
        benchmark::RegisterBenchmark("Crowd", Crowd)->Arg(300)->Iterations(600);
        benchmark::RegisterBenchmark("Crowd", Crowd)->Arg(1200)->Iterations(600);
        benchmark::RegisterBenchmark("CrowdUnderTheField", CrowdUnderTheField)->Arg(300)->Iterations(600);
        benchmark::RegisterBenchmark("CrowdUnderTheField", CrowdUnderTheField)->Arg(1200)->Iterations(600);
        benchmark::RegisterBenchmark("OrdinaryBattle", OrdinaryBattle)->Iterations(1);
        benchmark::RegisterBenchmark("Reload", Reload)->Iterations(200);
    }
}

/// Keeps every run, in the order of the rounds.
struct Collector : benchmark::BenchmarkReporter {
    std::map<std::string, std::vector<Readings>> results;

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            Readings readings;
            readings["ms"] = run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters) readings[name] = counter;
            results[run.run_name.function_name + run.run_name.args].push_back(readings);
        }
    }

    std::vector<double> Each(const std::string& benchmark, const std::string& reading) const {
        std::vector<double> values;
        if (const auto runs = results.find(benchmark); runs != results.end())
            for (const Readings& run : runs->second) values.push_back(run.at(reading));
        return values;
    }
};

struct Programs {
    Pairs launch;
    Pairs menuMemory;
    Pairs battleMemory;
    Pairs frame;
    std::optional<Pairs> frameInWindow;
    double drawCalls = 0;
    double enemies = 0;
};

bool HasDisplay() { return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr; }

Programs RunPrograms() {
    Programs figures;
    if (HasDisplay()) figures.frameInWindow.emplace();
    // The first launch after a build reads its files from the disk.
    RunOnce("bench-bare");
    RunOnce("bench-probe", "menu");
    for (int round = 0; round < Rounds; ++round) {
        fmt::print(stderr, "round {} of {}\n", round + 1, Rounds);
        const Readings bare = RunOnce("bench-bare");
        const Readings menu = RunOnce("bench-probe", "menu");
        figures.launch.Add(menu.at("launch_ms"), bare.at("launch_ms"));
        figures.menuMemory.Add(menu.at("peak_mb"), bare.at("peak_mb"));
        if (round % WaveEvery != 0) continue;

        const Readings battle = RunOnce("bench-probe", "battle");
        figures.battleMemory.Add(battle.at("peak_mb"), bare.at("peak_mb"));
        figures.frame.Add(battle.at("frame_ms"), bare.at("frame_ms"));
        figures.drawCalls = std::max(figures.drawCalls, battle.at("draw_calls"));
        figures.enemies = std::max(figures.enemies, battle.at("enemies"));
        if (!figures.frameInWindow) continue;
        const Readings bareInWindow = RunOnce("bench-bare", "window");
        const Readings battleInWindow = RunOnce("bench-probe", "battle window");
        figures.frameInWindow->Add(battleInWindow.at("frame_ms"), bareInWindow.at("frame_ms"));
    }
    return figures;
}

void Row(std::string_view what, std::string_view measured, std::string_view target,
         std::optional<bool> isMet) {
    const std::string_view verdict = !isMet ? "" : *isMet ? "met" : "MISSED";
    fmt::print("| {:<57} | {:<40} | {:<11} | {:<6} |\n", what, measured, target, verdict);
}

void RatioRow(std::string_view what, const Pairs& pairs, std::string_view unit, double limit) {
    const Spread ratio = SpreadOf(pairs.ratios);
    Row(what,
        fmt::format("{:.2f} x ({:.2f}–{:.2f}), {:.3g} / {:.3g} {}", ratio.median, ratio.low, ratio.high,
                    SpreadOf(pairs.game).median, SpreadOf(pairs.yardstick).median, unit),
        fmt::format("<= {} x", limit), ratio.median <= limit);
}

void LimitRow(std::string_view what, std::vector<double> values, std::string_view unit, double limit) {
    const Spread spread = SpreadOf(std::move(values));
    Row(what, fmt::format("{:.3g} {} ({:.3g}–{:.3g})", spread.median, unit, spread.low, spread.high),
        fmt::format("<= {} {}", limit, unit), spread.median <= limit);
}

}  // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    RegisterRounds();
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    const Programs programs = RunPrograms();

    std::vector<double> speeds;
    const auto battles = collector.Each("OrdinaryBattle", "ms");
    const auto gameSeconds = collector.Each("OrdinaryBattle", "game_seconds");
    for (std::size_t i = 0; i < battles.size(); ++i) speeds.push_back(gameSeconds[i] * 1000 / battles[i]);
    Pairs crowds;
    const auto small = collector.Each("Crowd300", "ms");
    const auto large = collector.Each("Crowd1200", "ms");
    for (std::size_t i = 0; i < std::min(small.size(), large.size()); ++i) crowds.Add(large[i], small[i]);
    Pairs fielded;
    const auto smallFielded = collector.Each("CrowdUnderTheField300", "ms");
    const auto largeFielded = collector.Each("CrowdUnderTheField1200", "ms");
    for (std::size_t i = 0; i < std::min(smallFielded.size(), largeFielded.size()); ++i)
        fielded.Add(largeFielded[i], smallFielded[i]);

    fmt::print(
        "Recorded on {:%Y-%m-%d}, {} cores. Medians over {} rounds ({} for the busiest wave), with "
        "their range;\na ratio pairs the game with its yardstick in the same round.\n\n",
        fmt::localtime(std::time(nullptr)), std::thread::hardware_concurrency(), Rounds,
        programs.frame.ratios.size());
    Row("", "Median (range), game / yardstick", "Target", std::nullopt);
    fmt::print("|{:-<59}|{:-<42}|{:-<13}|{:-<8}|\n", "", "", "", "");
    RatioRow("launch to a drawn menu", programs.launch, "ms", 2);
    RatioRow("peak memory at the menu", programs.menuMemory, "MB", 1.6);
    RatioRow("peak memory in battle", programs.battleMemory, "MB", 1.6);
    RatioRow("a frame of the busiest wave's slowest second, offscreen", programs.frame, "ms", 1);
    if (programs.frameInWindow)
        RatioRow("a frame of the busiest wave's slowest second, in a window", *programs.frameInWindow, "ms",
                 1);
    else
        Row("a frame of the busiest wave's slowest second, in a window", "not measured: no display", "<= 1 x",
            std::nullopt);
    Row(fmt::format("most draw calls, with up to {} enemies", programs.enemies),
        fmt::format("{} calls", programs.drawCalls), "<= 40 calls", programs.drawCalls <= 40);
    LimitRow("a frame of 300 enemies and 20 heroes", small, "ms", 0.3);
    // Four times the crowd, read from memory more slowly, has measured 3.9 to 5.2 x, and 5.8 x beside six
    // busy cores; a pass over every pair of it would make 16 x.
    RatioRow("1200 enemies against 300", crowds, "ms", 5.5);
    LimitRow("a frame of 300 enemies under the Zeus field", smallFielded, "ms", 0.3);
    RatioRow("1200 enemies against 300 under the Zeus field", fielded, "ms", 5);
    const Spread speed = SpreadOf(speeds);
    Row("an ordinary battle, headless",
        fmt::format("{:.0f} x real time ({:.0f}–{:.0f})", speed.median, speed.low, speed.high), ">= 100 x",
        speed.median >= 100);
    LimitRow("reloading the battle scene", collector.Each("Reload", "ms"), "ms", 50);
    LimitRow("memory growth over 200 reloads", collector.Each("Reload", "growth_mb"), "MB", 1);
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
