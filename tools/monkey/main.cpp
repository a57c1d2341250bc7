// monkey SEED [PICTURE.png]: replays one seed, printing each move, and photographs a fault.
// monkey FIRST-LAST [JOBS]: runs many, each in a process of its own so that a crash or a leak names its seed.

#include "support/monkey.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

namespace {

/// Far longer than a seed takes under the sanitizers on a busy machine.
constexpr unsigned HangSeconds = 900;

int Play(const MonkeyOptions& options) {
    const auto [fault, seen, digest] = RunMonkey(options);
    if (!fault.empty()) {
        fmt::print("{}\n", fault);
        return EXIT_FAILURE;
    }
    fmt::print("seed {}: {} waves, {} revives, {} wins, {} losses, digest {:x}\n", options.seed, seen.waves,
               seen.revives, seen.wins, seen.losses, digest);
    return EXIT_SUCCESS;
}

pid_t PlayInChild(std::uint32_t seed) {
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (child > 0) return child;
    alarm(HangSeconds);
    // The leak check runs at exit.
    std::exit(Play({.seed = seed}));
}

int PlayMany(std::uint32_t first, std::uint32_t last, std::size_t jobs) {
    std::map<pid_t, std::uint32_t> running;
    int failures = 0;
    for (std::uint32_t next = first; next <= last || !running.empty();) {
        if (next <= last && running.size() < jobs) {
            running.emplace(PlayInChild(next), next);
            ++next;
            continue;
        }
        int status = 0;
        const std::uint32_t seed = running.extract(wait(&status)).mapped();
        if (status == 0) continue;
        ++failures;
        fmt::print("FAILED: seed {} {}\n", seed, WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "");
    }
    fmt::print("{} of {} seeds failed\n", failures, last - first + 1);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) try {
    std::uint32_t first = 0;
    std::uint32_t last = 0;
    const int numbers = argc > 1 ? std::sscanf(argv[1], "%9u-%9u", &first, &last) : 0;
    if (numbers == 1) return Play({.seed = first, .talks = true, .screenshot = argc > 2 ? argv[2] : ""});

    const long jobs = argc > 2 ? std::atol(argv[2]) : sysconf(_SC_NPROCESSORS_ONLN);
    if (numbers != 2 || last < first || jobs < 1)
        throw std::invalid_argument("usage: monkey SEED [PICTURE.png] | monkey FIRST-LAST [JOBS]");
    return PlayMany(first, last, static_cast<std::size_t>(jobs));
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return EXIT_FAILURE;
}
