/*
 * Runs a trial over many seeds by forking one worker for each hardware thread. The workers write
 * into an anonymous shared mapping, and the parent waits for them all before it copies the results
 * out. Seeds are dealt in turn, so no two workers touch the same slot and no lock is needed.
 */
#include "campaign/parallel_trials.h"

#include "platform/base/guard.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

// A process holds one engine, so the work is shared out among processes that write into shared memory.
std::vector<TrialResult> RunSeeds(Trial trial, int seeds) {
    const std::size_t bytes = sizeof(TrialResult) * seeds;
    void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw std::system_error(errno, std::generic_category(), "mmap");
    // Results cross between processes as raw memory. TrialResult must therefore own no heap
    // memory, since a pointer set in a child means nothing in the parent.
    auto* shared = static_cast<TrialResult*>(memory);

    const int workers = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
    // Text still in the buffer would be copied into every child and could be printed again from
    // there.
    std::fflush(stdout);
    for (int worker = 0; worker < workers; ++worker) {
        const pid_t child = fork();
        if (child < 0) throw std::system_error(errno, std::generic_category(), "fork");
        if (child > 0) continue;
        // With 4 workers, worker 1 takes indices 1, 5, 9 and so on, which are seeds 2, 6 and 10.
        for (int index = worker; index < seeds; index += workers) {
            trial.seed = index + 1;
            Guarded(fmt::format("seed {}", trial.seed), [&] { shared[index] = RunTrial(trial); });
        }
        // Leaves without running the exit handlers and static destructors inherited from the
        // parent. The status is how the parent learns of an exception.
        _exit(CaughtExceptionCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }

    bool failed = false;
    // The loop ends when wait finds no more children. A worker killed by a signal also leaves a
    // status other than 0.
    for (int status = 0; wait(&status) > 0;) failed = failed || status != 0;
    // The copy must come before the unmapping, and the throw after it, so that the mapping is
    // released on failure too.
    std::vector<TrialResult> results(shared, shared + seeds);
    munmap(memory, bytes);
    if (failed) throw std::runtime_error("a battle went wrong; see above");
    return results;
}
