/*
 * Takes behaviours from wiring through creation, first frame and per-phase hooks to destruction.
 * Each is admitted, created, queued when it first runs, and after its first frame enlisted in the
 * lists that Run walks. Ending has two stages: End runs the destruction hooks and expires a tree
 * at once, while BuryDestroyed later clears the lists and frees the memory. The lists hold plain
 * pointers, so nothing may be freed while it is still in one.
 */
#include "platform/scene/scene.h"

#include "platform/base/guard.h"

#include <algorithm>
#include <utility>

namespace {

// Sorts into one bucket per place in the order and a spare at the end. With {A, EveryoneElse, B},
// A goes to 0, B to 2 and an unlisted class to 1; without EveryoneElse, unlisted classes fall into
// the spare. Within a bucket the incoming order stays.
std::vector<Behaviour*> Sorted(const std::vector<Behaviour*>& behaviours, const HookOrder& order) {
    const auto placeOf = [&](std::type_index type) { return std::ranges::find(order, type) - order.begin(); };
    const auto unnamed = std::ssize(order);
    const auto everyoneElse = placeOf(typeid(EveryoneElse));

    std::vector<std::vector<Behaviour*>> places(order.size() + 1);
    std::map<const std::type_info*, std::ptrdiff_t> known;
    for (Behaviour* behaviour : behaviours) {
        const auto [entry, isNew] = known.try_emplace(&typeid(*behaviour));
        if (isNew) entry->second = placeOf(*entry->first);
        places[entry->second == unnamed ? everyoneElse : entry->second].push_back(behaviour);
    }

    std::vector<Behaviour*> sorted;
    for (const auto& place : places) sorted.insert(sorted.end(), place.begin(), place.end());
    return sorted;
}

}  // namespace

Scene::~Scene() { Unload(true); }

SceneObject& Scene::NewObject(std::string name, SceneObject* parent) {
    // What is built under an inert copy is inert too.
    return SceneObject::Make(parent != nullptr ? parent->_scene : this, std::move(name), parent);
}

std::shared_ptr<HeldLoad> Scene::RequestLoad(std::string_view name, bool heldBack) {
    // "menus/Main" is looked up as "Main". Without a slash, npos + 1 wraps to 0 and the whole name
    // is kept.
    const auto found = definitions.find(name.substr(name.find_last_of('/') + 1));
    if (found == definitions.end()) throw std::invalid_argument("no scene is named " + std::string{name});

    auto handle = std::make_shared<HeldLoad>(HeldLoad{.mayActivate = !heldBack});
    // A plain load takes the single slot from whatever was there; a held-back one gets it only
    // when it is free.
    if (!heldBack || !_pendingLoad) _pendingLoad = {&found->second, handle};
    return handle;
}

void Scene::RunPendingLoad() {
    if (!_pendingLoad || !_pendingLoad->handle->mayActivate) return;
    // The slot is emptied first, so that a load requested by the build or by a hook below is kept
    // for the next call.
    const auto [definition, handle] = *std::exchange(_pendingLoad, std::nullopt);

    Unload(false);
    _name = definition->name;
    const auto behaviours = Collect(definition->build);
    // Replaces the turns from Admit, which followed build order. RunFirstFrames sorts by them.
    for (Behaviour* behaviour : Sorted(behaviours, definition->firstFrameOrder))
        behaviour->_turn = _nextTurn++;
    LayOutEverything(behaviours);
    for (Behaviour* behaviour : Sorted(behaviours, definition->creationOrder)) Create(*behaviour);
    // Again, to take in what the creation hooks changed.
    LayOutEverything(behaviours);
    handle->isDone = true;
}

/// Hidden panels too: the rules read positions off them in the very frame in which they open.
void Scene::LayOutEverything(const std::vector<Behaviour*>& behaviours) {
    for (Behaviour* behaviour : behaviours)
        if ((behaviour->_phases & Behaviour::Bit(Phase::Layout)) != 0 && behaviour->_enabled)
            Guarded(behaviour->Object().name, [&] { behaviour->OnLayout(); });
}

// Collections nest: an inner one returns nothing and leaves its behaviours to the outermost, so a
// Wire inside a Wire creates nothing itself.
std::vector<Behaviour*> Scene::Collect(const std::function<void()>& build) {
    const auto leave = [this] {
        return --_wiringDepth == 0 ? std::exchange(_wired, {}) : decltype(_wired){};
    };
    ++_wiringDepth;
    try {
        build();
    } catch (...) {
        // Without this a build that throws would leave the depth raised, and Admit would go on
        // collecting instead of creating.
        leave();
        throw;
    }
    return leave();
}

void Scene::Wire(const std::function<void()>& build) {
    for (Behaviour* behaviour : Collect(build)) Create(*behaviour);
}

void Scene::Admit(Behaviour& behaviour) {
    behaviour._turn = _nextTurn++;
    if (_wiringDepth > 0)
        _wired.push_back(&behaviour);
    else
        Create(behaviour);
}

void Scene::Create(Behaviour& behaviour) {
    // Only a Wired behaviour gets through, so OnCreate runs at most once, and one destroyed during
    // the build is passed over.
    if (behaviour._stage != Behaviour::Stage::Wired || !(isPlaying || behaviour.RunsInEditor())) return;
    behaviour._stage = Behaviour::Stage::Created;
    // Layout does not wait for a first frame, or a new panel would be drawn once in a heap.
    Enlist(behaviour, Behaviour::Bit(Phase::Layout));
    Guarded(behaviour.Object().name, [&] { behaviour.OnCreate(); });
    RefreshRunning(behaviour);
}

void Scene::RefreshRunning(Behaviour& behaviour) {
    using enum Behaviour::Stage;
    const SceneObject& object = behaviour.Object();
    const bool running = behaviour._stage != Wired && behaviour._stage != Destroyed && behaviour._enabled &&
                         object.IsShown() && !object.IsBeingDestroyed();
    // Goes on only when a stopped behaviour starts to run, so OnEnable is not repeated for one
    // already running.
    if (std::exchange(behaviour._running, running) || !running) return;

    // The Queued stage keeps a behaviour that is switched off and on before its first frame from
    // being listed twice.
    if (behaviour._stage == Created) {
        behaviour._stage = Queued;
        _awaitingFirstFrame.push_back(&behaviour);
    }
    Guarded(object.name, [&] { behaviour.OnEnable(); });
}

void Scene::Enlist(Behaviour& behaviour, unsigned phases) {
    for (std::size_t phase = 0; phase < PhaseCount; ++phase)
        if ((behaviour._phases & phases & Behaviour::Bit(static_cast<Phase>(phase))) != 0)
            _byPhase[phase].push_back(&behaviour);
}

bool Scene::MayRun(const Behaviour& behaviour) const {
    return behaviour._running && (!cover || behaviour.Object().IsWithin(*cover));
}

void Scene::RunFirstFrames() {
    // Taken out whole, so what the hooks enable meanwhile waits for the next call.
    auto due = std::exchange(_awaitingFirstFrame, {});
    std::ranges::sort(due, {}, &Behaviour::_turn);
    for (Behaviour* behaviour : due) {
        if (behaviour->_stage == Behaviour::Stage::Destroyed) continue;
        if (!behaviour->_running) {
            // Back to Created, so that RefreshRunning queues it again when it is next switched on.
            behaviour->_stage = Behaviour::Stage::Created;
        } else if (!MayRun(*behaviour)) {
            _awaitingFirstFrame.push_back(behaviour);
        } else {
            behaviour->_stage = Behaviour::Stage::Started;
            // Create has already enlisted it for layout; a second entry would run OnLayout twice
            // in a pass.
            Enlist(*behaviour, ~Behaviour::Bit(Phase::Layout));
            Guarded(behaviour->Object().name, [&] { behaviour->OnFirstFrame(); });
        }
    }
}

void Scene::Run(Phase phase) {
    static constexpr std::array<void (Behaviour::*)(), PhaseCount> Hooks{
        &Behaviour::OnFixedStep,     &Behaviour::OnFrame,      &Behaviour::OnAnimate,
        &Behaviour::OnMoveParticles, &Behaviour::OnAfterFrame, &Behaviour::OnLayout};
    const auto hook = Hooks[static_cast<std::size_t>(phase)];
    const auto& behaviours = _byPhase[static_cast<std::size_t>(phase)];

    // By index: a hook may lengthen the list.
    for (std::size_t i = 0; i < behaviours.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Behaviour& behaviour = *behaviours[i];
        // A suspended game is still seen, so it is still laid out.
        if (phase == Phase::Layout ? behaviour._running : MayRun(behaviour))
            Guarded(behaviour.Object().name, [&] { (behaviour.*hook)(); });
    }
}

void Scene::BuryDestroyed() {
    // Destruction hooks may doom more objects, so batches are taken until none is left. Each
    // reference is tested because an earlier End in the batch may have ended its object.
    while (!_doomed.empty())
        for (const auto& object : std::exchange(_doomed, {}))
            if (object) End({object.Get()});
    if (_graveyard.empty()) return;

    // Sorted by address for the binary search. The pointers must leave the lists before the
    // graveyard frees what they point to.
    std::ranges::sort(_departed);
    const auto isDestroyed = [this](const Behaviour* b) { return std::ranges::binary_search(_departed, b); };
    std::erase_if(_awaitingFirstFrame, isDestroyed);
    // A behaviour is listed only for the phases it has hooks for, so the lists of a crowd that none of
    // the departed ever joined need no search.
    unsigned phasesLeft = 0;
    for (const Behaviour* behaviour : _departed) phasesLeft |= behaviour->_phases;
    for (std::size_t phase = 0; phase < PhaseCount; ++phase)
        if ((phasesLeft & Behaviour::Bit(static_cast<Phase>(phase))) != 0)
            std::erase_if(_byPhase[phase], isDestroyed);
    _departed.clear();
    _graveyard.clear();
}

void Scene::Depart(Behaviour& behaviour) {
    behaviour._stage = Behaviour::Stage::Destroyed;
    behaviour._running = false;
    _departed.push_back(&behaviour);
}

void Scene::Unload(bool persistentToo) {
    // A destruction hook may leave new objects behind.
    for (;;) {
        std::vector<SceneObject*> leaving = _roots;
        if (!persistentToo) std::erase_if(leaving, std::mem_fn(&SceneObject::_persistent));
        if (leaving.empty()) break;
        End(leaving);
    }
    BuryDestroyed();
}

/// All destruction hooks run before anything expires, so that each can still read its neighbours.
void Scene::End(const std::vector<SceneObject*>& trees) {
    for (SceneObject* tree : trees) tree->_doomed = true;
    for (SceneObject* tree : trees) SayFarewell(*tree);
    for (SceneObject* tree : trees) {
        // A farewell hook may already have ended this tree through DestroyNow; a second entry in
        // the graveyard would free it twice.
        if (!tree->Life().IsAlive()) continue;
        // What goes is mostly short-lived, and so near the end, where the newest are.
        auto& siblings = tree->Siblings();
        if (const auto found = std::ranges::find(siblings.rbegin(), siblings.rend(), tree);
            found != siblings.rend())
            siblings.erase(std::next(found).base());
        tree->_parent = nullptr;
        Expire(*tree);
        _graveyard.emplace_back(tree);
    }
}

void Scene::SayFarewell(SceneObject& object) {
    for (std::size_t i = 0; i < object._behaviours.size(); ++i) {
        using enum Behaviour::Stage;
        Behaviour& behaviour = *object._behaviours[i];
        const auto before = behaviour._stage;
        // Marked before its hook runs, so that a nested farewell over the same tree does not call
        // OnDestroy again. One that was still Wired had no OnCreate and gets no OnDestroy.
        Depart(behaviour);
        if (before != Wired && before != Destroyed) Guarded(object.name, [&] { behaviour.OnDestroy(); });
    }
    // Walks a copy, since the hooks may add, move or end children.
    for (SceneObject* child : std::vector{object._children}) SayFarewell(*child);
}

void Scene::Expire(SceneObject& object) {
    for (const auto& behaviour : object._behaviours) {
        // Catches what was attached too late for the farewell: it gets no OnDestroy, but must
        // still be taken off the lists.
        if (behaviour->_stage != Behaviour::Stage::Destroyed) Depart(*behaviour);
        behaviour->Expire();
    }
    for (SceneObject* child : object._children) Expire(*child);
    object.Expire();
}
