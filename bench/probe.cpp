// bench-probe menu|battle [window]: the game in a window, in a process of its own so that its launch and its
// memory can be measured.

#include "battle/enemies/enemies_list.h"
#include "busiest_wave.h"
#include "content/game.h"
#include "core/events_manager.h"
#include "core/game_manager.h"
#include "finish_drawing.h"
#include "platform/desktop/game_window.h"
#include "platform/desktop/mixer.h"
#include "platform/render/draw_list.h"
#include "platform/storage/files.h"
#include "readings.h"

#include <numeric>

namespace {

/// Takes the readings from inside the real loop, and then closes the window.
class MenuWatch : public Behaviour {
protected:
    void OnFrame() override {
        constexpr int FramesToStay = 120;
        // Without a display nothing else waits for a frame, and unfinished ones would pile up in memory.
        FinishDrawing();
        if (Scenes::CurrentName() != GameManager::SceneName) return;
        if (++_frames == 2) {
            Report("drawn_at", Milliseconds());
        } else if (_frames == FramesToStay) {
            Report("peak_mb", Megabytes("VmHWM:"));
            SDL_Event quit{SDL_QUIT};
            SDL_PushEvent(&quit);
        }
    }

private:
    int _frames = 0;
};

void ProbeMenu(GameWindow& window, AudioDevice& mixer) {
    TestEngine engine{{.saved = VeteranSave(), .screen = window.Size()}};
    CurrentBackends().audio = &mixer;
    LaunchGame(ShippedBalance());
    Scenes::NewObject("Watch").Add<MenuWatch>().Object().MakePersistent();
    window.Run(engine.GetEngine());
}

void ProbeBattle(GameWindow& window, AudioDevice& mixer) {
    constexpr int FramesASecond = 60;
    constexpr int LongestWave = 90 * FramesASecond;
    TestGame game{BusiestWaveOptions()};
    CurrentBackends().audio = &mixer;
    bool won = false;
    EventsManager::OnWin.Add(&Scenes::NewObject("Watch"), [&] { won = true; });
    window.Show(game.GetEngine().Draw());
    StartBusiestWave(game);

    std::vector<double> frames;
    std::size_t calls = 0;
    int crowd = 0;
    while (std::ssize(frames) < LongestWave && !won) {
        const double start = Milliseconds();
        // The game's own loop takes the window's events each frame.
        SDL_PumpEvents();
        game.Step();
        const DrawList& list = game.GetEngine().Draw();
        window.Show(list);
        FinishDrawing();
        frames.push_back(Milliseconds() - start);
        calls = std::max(calls, list.calls.size());
        crowd = std::max(crowd, EnemiesList::CountOfJustCreatedEnemies());
    }

    double slowestSecond = 0;
    for (auto first = frames.begin(); frames.end() - first >= FramesASecond; first += FramesASecond)
        slowestSecond = std::max(slowestSecond, std::reduce(first, first + FramesASecond));
    Report("frame_ms", slowestSecond / FramesASecond);
    Report("draw_calls", static_cast<double>(calls));
    Report("enemies", crowd);
    Report("peak_mb", Megabytes("VmHWM:"));
}

}  // namespace

int main(int argc, char** argv) try {
    // Sound is decoded and mixed as in the game, into nothing.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    GameWindow window{{.title = "Probe",
                       .fixedSize = Vec2i{WindowWidth, WindowHeight},
                       .offscreen = !IsInWindow(argc, argv)}};
    const auto mixer = OpenMixer(AssetDirectory() / "audio");
    if (argc > 1 && std::string_view{argv[1]} == "battle")
        ProbeBattle(window, *mixer);
    else
        ProbeMenu(window, *mixer);
    return 0;
} catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return 1;
}
