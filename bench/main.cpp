// Prints the benchmark table. What needs a window or a fresh process is measured by the two programs
// beside this one.

#include "battle/enemies/enemies_list.h"
#include "core/game_manager.h"
#include "platform/base/random.h"
#include "platform/storage/files.h"
#include "platform/timing/clock.h"
#include "readings.h"
#include "support/arena.h"
#include "support/trial.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

namespace {

using Readings = std::map<std::string, double>;

Readings RunOnce(const std::string& program, const std::string& argument) {
    const std::string command =
        fmt::format("'{}' {}", (AssetDirectory().parent_path() / program).string(), argument);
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

/// The median of each reading.
Readings Run(int times, const std::string& program, const std::string& argument = {}) {
    std::map<std::string, std::vector<double>> all;
    for (int i = 0; i < times; ++i)
        for (const auto& [name, value] : RunOnce(program, argument)) all[name].push_back(value);
    Readings medians;
    for (auto& [name, values] : all) {
        std::ranges::sort(values);
        medians[name] = values[values.size() / 2];
    }
    return medians;
}

void Crowd(benchmark::State& state) {
    constexpr int Heroes = 20;
    constexpr float Unkillable = 1e6;
    Arena game{{.tune = [](Balance& balance) { balance.levels[0].BaseHealth = 1'000'000'000; }}};
    std::vector<HeroInfo> squad;
    for (int i = 0; i < Heroes; ++i)
        squad.push_back({game.balance.cats[i % game.balance.cats.size()].Type, 1 + i % 4});
    Arena::AddSquad(squad);

    const std::array kinds{EnemyType::Skeleton, EnemyType::Bat, EnemyType::Goblin, EnemyType::Spider,
                           EnemyType::Plant};
    RandomStream random;
    for (int i = 0; i < state.range(0); ++i)
        Arena::AddEnemy(kinds[i % kinds.size()], {random.Float(-1.4F, 1.4F), random.Float(-1, 4.8F)},
                        Unkillable);
    game.RunFor(1);
    for ([[maybe_unused]] auto frame : state) game.Step();
}
BENCHMARK(Crowd)->Arg(300)->Arg(1200)->Iterations(600);

void OrdinaryBattle(benchmark::State& state) {
    for ([[maybe_unused]] auto battle : state)
        state.counters["game_seconds"] = RunTrial({.saved = VeteranSave(3)}).seconds;
}
BENCHMARK(OrdinaryBattle)->Iterations(3);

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
BENCHMARK(Reload)->Iterations(200);

struct Collector : benchmark::BenchmarkReporter {
    std::map<std::string, Readings> results;

    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            Readings& readings = results[run.run_name.function_name + run.run_name.args];
            readings["ms"] = run.real_accumulated_time * 1000 / static_cast<double>(run.iterations);
            for (const auto& [name, counter] : run.counters) readings[name] = counter;
        }
    }
};

void Row(std::string_view what, const std::string& measured, std::string_view target, bool isMet) {
    fmt::print("| {:<44} | {:<34} | {:<13} | {:<6} |\n", what, measured, target, isMet ? "met" : "MISSED");
}

void RatioRow(std::string_view what, double game, double yardstick, std::string_view unit, double limit) {
    Row(what, fmt::format("{:.1f} / {:.1f} {} = {:.2f} x", game, yardstick, unit, game / yardstick),
        fmt::format("<= {} x", limit), game <= yardstick * limit);
}

void LimitRow(std::string_view what, double value, std::string_view unit, double limit) {
    Row(what, fmt::format("{:.3g} {}", value, unit), fmt::format("<= {} {}", limit, unit), value <= limit);
}

}  // namespace

int main(int argc, char** argv) try {
    benchmark::Initialize(&argc, argv);
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    auto& timed = collector.results;
    Readings bare = Run(5, "bench-bare");
    Readings menu = Run(5, "bench-probe", "menu");
    Readings battle = Run(1, "bench-probe", "battle");

    fmt::print("| {:<44} | {:<34} | {:<13} | {:<6} |\n", "", "Measured (game / bare program)", "Target", "");
    fmt::print("|{:-<46}|{:-<36}|{:-<15}|{:-<8}|\n", "", "", "", "");
    RatioRow("launch to a drawn menu", menu["launch_ms"], bare["launch_ms"], "ms", 2);
    RatioRow("peak memory at the menu", menu["peak_mb"], bare["peak_mb"], "MB", 1.6);
    RatioRow("peak memory in battle", battle["peak_mb"], bare["peak_mb"], "MB", 1.6);
    RatioRow("a frame of the busiest wave's slowest second", battle["frame_ms"], bare["frame_ms"], "ms", 1);
    LimitRow(fmt::format("most draw calls, with up to {} enemies", battle["enemies"]), battle["draw_calls"],
             "calls", 40);
    LimitRow("a frame of 300 enemies and 20 heroes", timed["Crowd300"]["ms"], "ms", 2);
    RatioRow("1200 enemies against 300", timed["Crowd1200"]["ms"], timed["Crowd300"]["ms"], "ms", 5);
    const double speed = timed["OrdinaryBattle"]["game_seconds"] * 1000 / timed["OrdinaryBattle"]["ms"];
    Row("an ordinary battle, headless", fmt::format("{:.0f} x real time", speed), ">= 100 x", speed >= 100);
    LimitRow("reloading the battle scene", timed["Reload"]["ms"], "ms", 50);
    LimitRow("memory growth over 200 reloads", timed["Reload"]["growth_mb"], "MB", 1);
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
