// campaign [SEEDS]: how scripted players fare in each chapter, in each mode and with each cat.
// campaign SEEDS CHAPTER: how the sensible player fares there wave by wave, for tuning.

#include "campaign/parallel_trials.h"
#include "core/data/level_data.h"
#include "support/errands.h"
#include "support/patient_player.h"

#include <algorithm>

namespace {

using Results = std::vector<TrialResult>;

// PrintModes and PrintCats index fixed milestones, so the career must reach this many chapters
// before they are called.
constexpr int Chapters = 5;

// The value may be a data member, a member function or a lambda, as std::invoke takes them all. A
// bool counts as 0 or 1, so the mean of a condition is the fraction of battles that meet it. An
// empty list divides zero by zero and gives NaN.
double Mean(const Results& results, auto value) {
    double sum = 0;
    for (const TrialResult& result : results) sum += std::invoke(value, result);
    return sum / static_cast<double>(results.size());
}

// Three battles out of four that meet the condition give a mean of 0.75, printed as "75%".
std::string Share(const Results& results, auto holds) {
    return fmt::format("{:.0f}%", 100 * Mean(results, holds));
}

std::string Wins(const Results& results) { return Share(results, &TrialResult::IsWon); }

// The store and the talent count belong to the same moment. The count runs from the start of the
// career, so it is not the number bought within one chapter.
struct Milestone {
    PreferenceValues saved;
    int talents;
};

struct Career {
    /// At the start of each chapter.
    std::vector<Milestone> milestones;
    // Goes up before each battle is played, so repeated attempts at one chapter count separately.
    int battles = 0;
    int battlesWithPurchase = 0;
};

/// One sensible player's way through the chapters from a new player's empty store, the guided battle
/// first, spending the spoils on talents first.
Career PlayCareer(int chapters) {
    // Bounds the whole career, not one chapter. The count is raised and tested first, so a 41st
    // battle throws without being played.
    constexpr int MostBattles = 40;
    TestGame game{{.saved = {}}};
    PatientPlayer player{game};
    // Chapter 1 has its milestone before any battle, so a career of one chapter skips the loop.
    // From then on, the milestone of chapter n sits at index n - 1.
    Career career{{{game.save.values, 0}}};
    for (int talents = 0; std::ssize(career.milestones) < chapters;) {
        // Read before the battle, so that the comparison at the end of the loop can tell whether
        // this battle opened a new chapter.
        const int level = LevelData::AvaibleLevel();
        if (++career.battles > MostBattles || !player.FinishBattle())
            throw std::runtime_error(fmt::format("chapter {} cannot be finished", level));
        Errands::ShowChapter(game, level);
        // Chests and gifts come before the purchases, so that what they yield can be spent in the
        // same round.
        Errands::OpenChests(game);
        while (Errands::TakeGift(game)) continue;
        const int before = talents;
        while (Errands::BuyTalent(game)) ++talents;
        // A cat upgrade is tried only if no talent was bought, because || stops at the first true
        // side. Either way the battle counts once, however many talents it paid for.
        if (talents > before || Errands::UpgradeCat(game)) ++career.battlesWithPurchase;
        game.Restart();
        // The snapshot comes after the purchases and the restart, so a milestone includes what the
        // last battle's spoils bought. Without a new chapter nothing is stored and the same level
        // is fought again with the improved save.
        if (LevelData::AvaibleLevel() > level) career.milestones.push_back({game.save.values, talents});
    }
    return career;
}

void PrintChapters(const Career& career, int seeds) {
    fmt::print(
        "| Chapter | Talents | Sensible wins | Careless wins | Minutes | Cards a wave | Reach level 4 | "
        "Ultimates | Longest lull | Stalls |\n");
    fmt::print("|---|---|---|---|---|---|---|---|---|---|\n");
    for (int chapter = 1; chapter <= Chapters; ++chapter) {
        // Needs a career that reached the last chapter; a shorter one would be read past its end.
        const auto& [saved, talents] = career.milestones[chapter - 1];
        // Both styles play the same save with the same seeds, so a difference between their
        // columns comes from the style of play.
        const Results sensible = RunSeeds({.saved = saved}, seeds);
        const Results careless = RunSeeds({.saved = saved, .style = {.isSensible = false}}, seeds);
        // Minutes are averaged over won battles only, so early defeats don't shorten them. With no
        // win at all the list is empty and the column shows NaN.
        Results won = sensible;
        std::erase_if(won, std::not_fn(&TrialResult::IsWon));
        const auto stalls = [](const Results& results) {
            return std::ranges::count(results, TrialResult::Outcome::Stalled, &TrialResult::outcome);
        };
        // Cards a wave divides two means, which equals all offers over all waves. Battles with 10
        // offers in 5 waves and 4 offers in 1 wave give 7 / 3 = 2.33, not the 3 that averaging
        // their own ratios would give. Stalls add up both styles, so they can reach twice the
        // number of seeds.
        fmt::print(
            "| {} | {} | {} | {} | {:.1f} | {:.2f} | {} | {:.1f} | {:.1f} s | {} |\n", chapter, talents,
            Wins(sensible), Wins(careless), Mean(won, &TrialResult::seconds) / 60,
            Mean(sensible, &TrialResult::cardOffers) / Mean(sensible, &TrialResult::wavesBegun),
            Share(sensible, [](const TrialResult& result) { return result.highestCatLevel == MaxCatLevel; }),
            Mean(sensible, &TrialResult::ultimates),
            std::ranges::max(sensible, {}, &TrialResult::longestEmptyField).longestEmptyField,
            stalls(sensible) + stalls(careless));
    }
    fmt::print("\nOn the way to chapter {}, {} of {} battles were followed by a purchase.\n", Chapters,
               career.battlesWithPurchase, career.battles);
}

void PrintModes(const PreferenceValues& saved, int seeds) {
    using enum LevelDifficultType;
    // The chapter is fixed text, so the caller has to pass the save from the start of chapter 5.
    fmt::print("\n| Chapter 5 on | Sensible wins |\n|---|---|\n");
    for (const LevelDifficultType mode : {Easy, Norm, Hard, VeryHard})
        fmt::print("| {} | {} |\n", NameOf(mode), Wins(RunSeeds({.saved = saved, .mode = mode}, seeds)));
}

void PrintCats(const PreferenceValues& saved, int seeds) {
    // A set gives one row to each type, however often the balance lists it.
    std::set<ItemType> all;
    for (const auto& cat : ShippedBalance().cats) all.insert(cat.Type);

    // As in PrintModes, the heading is fixed: the save must be the one from the start of chapter
    // 4.
    fmt::print("\n| Chapter 4 | Wins with it alone | Wins without it |\n|---|---|---|\n");
    for (const ItemType cat : all) {
        // A cat plays alone by having all the others shunned; the second run shuns just that cat.
        std::set<ItemType> others = all;
        others.erase(cat);
        const Results alone = RunSeeds({.saved = saved, .style = {.shunned = others}}, seeds);
        const Results without = RunSeeds({.saved = saved, .style = {.shunned = {cat}}}, seeds);
        fmt::print("| {} | {} | {} |\n", NameOf(cat), Wins(alone), Wins(without));
    }
}

void PrintWaves(const PreferenceValues& saved, int seeds) {
    Results left = RunSeeds({.saved = saved}, seeds);
    fmt::print(
        "Wins: {}\n\n| Wave | Still standing | Damage a second | Seconds | Wall after "
        "|\n|---|---|---|---|---|\n",
        Wins(left));
    // The battles left shrink from wave to wave, so each row averages only those that began its
    // wave. Wins are printed beforehand, while the list is still whole.
    for (int wave = 0;; ++wave) {
        // The wave counts from 0 and wavesBegun from 1. A battle that began 3 waves stays for
        // waves 0, 1 and 2 and goes at 3, which keeps the lookup in waves within what was begun.
        // Once none is left, the table ends.
        std::erase_if(left, [&](const TrialResult& result) { return result.wavesBegun <= wave; });
        if (left.empty()) return;
        const auto mean = [&](float TrialResult::Wave::*field) {
            return Mean(left, [&](const TrialResult& result) { return result.waves[wave].*field; });
        };
        fmt::print("| {} | {} | {:.0f} | {:.0f} | {:.0f}% |\n", wave + 1, left.size(),
                   mean(&TrialResult::Wave::damage), mean(&TrialResult::Wave::seconds),
                   100 * mean(&TrialResult::Wave::wall));
    }
}

}  // namespace

int main(int argc, char** argv) try {
    // Text that is not a number becomes 0 in atoi and is then refused by the range check.
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 100;
    const int chapter = argc > 2 ? std::atoi(argv[2]) : Chapters;
    if (seeds < 1 || chapter < 1 || chapter > Chapters)
        throw std::invalid_argument("usage: campaign [SEEDS [CHAPTER]]");

    const Career career = PlayCareer(chapter);
    // The career stopped on reaching the requested chapter, so its last milestone is the save to
    // tune with.
    if (argc > 2) {
        PrintWaves(career.milestones.back().saved, seeds);
        return EXIT_SUCCESS;
    }
    PrintChapters(career, seeds);
    // Without a second argument the career runs to chapter 5, so indices 3 and 4 exist here.
    PrintModes(career.milestones[4].saved, seeds);
    PrintCats(career.milestones[3].saved, seeds);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
