/*
 * Runs an engine by hand, one frame at a time, against back ends kept in memory. Gestures feed a
 * pointer event and then step a frame, and longer ones are built from these, so `afterEachFrame`
 * sees every frame they take and whatever it throws ends the gesture. The back ends outlive the
 * engine, which lets a relaunch find what the former run saved.
 */
#include "support/test_engine.h"

#include "platform/desktop/game_window.h"
#include "platform/input/input_state.h"
#include "platform/render/screen.h"
#include "platform/ui/pointer.h"

#include <algorithm>

namespace {

// "Settings/Close" fits a Close inside a Panel inside Settings: Close is eaten first, Panel
// matches nothing and is skipped, and Settings empties the path. The object itself must match the
// last name; only ancestors may be skipped.
bool Matches(const SceneObject* object, std::string_view path) {
    // A name may itself hold a slash, so the path is eaten from its end rather than split.
    const auto eat = [&path](const std::string& name) {
        if (path != name && !(path.ends_with(name) && path[path.size() - name.size() - 1] == '/'))
            return false;
        // The extra one takes the slash; the minimum covers the last name, which has none before
        // it.
        path.remove_suffix(std::min(path.size(), name.size() + 1));
        return true;
    };
    if (!eat(object->name)) return false;
    while (!path.empty() && (object = object->Parent()) != nullptr) eat(object->name);
    return path.empty();
}

// Goes depth first. A hidden match is kept as a fallback until the first shown one replaces it and
// ends the search.
void Search(const std::vector<SceneObject*>& objects, std::string_view path, SceneObject*& best) {
    for (SceneObject* object : objects) {
        if (best != nullptr && best->IsShown()) return;
        if ((best == nullptr || object->IsShown()) && Matches(object, path)) best = object;
        Search(object->Children(), path, best);
    }
}

}  // namespace

bool MemorySave::Store(const PreferenceValues& newValues) {
    if (isCutOff) return false;
    values = newValues;
    ++writes;
    return true;
}

int RecordingAudio::TimesPlayed(std::string_view clip) const {
    return static_cast<int>(std::ranges::count(played, clip, &Sound::clip));
}

void RecordingAudio::Play(SourceId /*source*/, const std::string& clip, float volume, bool /*loops*/) {
    played.push_back({clip, volume});
}

// The log is redirected before the launch, so that lines from the engine's start are caught too.
// Lines about exceptions also go on to the former sink.
TestEngine::TestEngine(const EngineOptions& options) : _options(options) {
    _formerSink = Log::Redirect([this](Log::Level level, std::string_view line) {
        log.emplace_back(level, line);
        if (line.starts_with("Exception in")) _formerSink(level, line);
    });
    save.values = options.saved;
    Relaunch();
}

// The engine ends first, while its last lines can still reach `log`. The sink must then be put
// back, for it points into this object.
TestEngine::~TestEngine() {
    Quit();
    Log::Redirect(_formerSink);
}

// The old engine ends before the new one is made, so its last writes are in `save` by then. Each
// launch takes the next seed: 1, then 2.
void TestEngine::Relaunch() {
    Quit();
    _engine.emplace(Backends{.save = &save,
                             .audio = &audio,
                             .ads = &ads,
                             .analytics = &analytics,
                             .social = &social,
                             .http = _options.http,
                             .seed = _options.seed++,
                             .isPlaying = _options.isPlaying},
                    _options.screen);
}

bool TestEngine::HasLogged(std::string_view fragment) const {
    return std::ranges::any_of(
        log, [&](const auto& line) { return line.second.find(fragment) != std::string::npos; });
}

void TestEngine::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        _engine->Frame(frameTime);
        if (afterEachFrame) afterEachFrame();
    }
}

void TestEngine::RunFor(float seconds) { Step(static_cast<int>(std::ceil(seconds / frameTime - 0.001F))); }

// With no time given to it, the condition is still tested once and no frame runs.
bool TestEngine::RunUntil(const std::function<bool()>& condition, float seconds) {
    for (auto frames = std::lround(seconds / frameTime); !condition(); --frames) {
        if (frames <= 0) return false;
        Step();
    }
    return true;
}

void TestEngine::Press(Vec2 point) {
    _engine->Feed({InputEvent::Kind::PointerDown, _pointer = point});
    Step();
}

void TestEngine::MoveTo(Vec2 point) {
    _engine->Feed({InputEvent::Kind::PointerMove, _pointer = point});
    Step();
}

void TestEngine::Release() {
    _engine->Feed({InputEvent::Kind::PointerUp, _pointer});
    Step();
}

void TestEngine::CancelTouch() {
    _engine->Feed({InputEvent::Kind::PointerCancel});
    Step();
}

// Each move covers an equal share of what is left: of 15 moves the first goes 1/15 of the way, the
// next 1/14 of the rest, and the last lands exactly on the point.
void TestEngine::GlideTo(Vec2 point, float seconds) {
    for (auto left = std::max(1L, std::lround(seconds / frameTime)); left > 0; --left)
        MoveTo(glm::mix(_pointer, point, 1 / static_cast<float>(left)));
}

void TestEngine::Tap(Vec2 point) {
    Press(point);
    Release();
}

void TestEngine::Tap(const SceneObject& object) {
    const Vec2 middle = object.WorldBox().Centre();
    if (!CanReach(object)) {
        const auto hits = UiObjectsAt(middle);
        throw OutOfReach(fmt::format("cannot tap \"{}\": it is {} and the pointer lands on \"{}\"",
                                     object.name, object.IsShown() ? "shown" : "hidden",
                                     hits.empty() ? "" : hits[0]->name));
    }
    Tap(middle);
}

// At the default frame time this takes 1 + 6 + 15 + 15 + 1 = 38 frames.
void TestEngine::Drag(Vec2 from, Vec2 to) {
    Press(from);
    RunFor(0.1F);
    GlideTo(to);
    RunFor(0.25F);
    Release();
}

// The first hit may be a child, such as a label on a button, and still counts.
bool TestEngine::CanReach(const SceneObject& object) {
    const Vec2 middle = object.WorldBox().Centre();
    if (!object.IsShown() || !Box{Vec2{0}, Screen::Size()}.Contains(middle)) return false;
    const auto hits = UiObjectsAt(middle);
    return !hits.empty() && hits.front()->IsWithin(object);
}

SceneObject& TestEngine::Find(std::string_view path) {
    SceneObject* found = nullptr;
    Search(Scenes::Roots(), path, found);
    if (found == nullptr) throw std::runtime_error(fmt::format("no object matches \"{}\"", path));
    return *found;
}

bool TestEngine::IsShown(std::string_view path) { return Find(path).IsShown(); }

// The size is stored as well, so a relaunch keeps it and a screenshot uses it.
void TestEngine::Resize(Vec2 screen) { _engine->Resize(_options.screen = screen); }

void TestEngine::Screenshot(const std::filesystem::path& file) {
    GameWindow{{.title = "Screenshot", .fixedSize = Vec2i{_options.screen}, .offscreen = true}}.SavePng(
        _engine->Draw(), file);
}
