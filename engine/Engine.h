#pragma once
// Engine: the running world. It owns every GameObject, the frame loop (see FrameSystem.h
// for the order of one frame), the clocks, the random generator, the routine scheduler and
// the component registry. Exactly one Engine exists at a time; it is reachable as
// Engine::current() so that game code can call GameObject::find(), Time::time() and the
// like without passing it around.
//
// Tests drive it frame by frame: `engine.step(10)` runs ten frames of 1/60 s,
// `engine.step(1, 0.5)` one frame of half a second; set the device time through
// manualDeviceClock() (installed by default in tests via EngineOptions).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/EngineClock.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/core/Registry.h"
#include "engine/core/Resources.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

class GameObject;
class Component;
class Transform;

struct EngineOptions {
    std::uint32_t seed = 1;
    // The folder with scenes/ and resources/.
    std::filesystem::path assetsRoot = "assets";
    // The rendered pictures (empty: none, every sprite without a file is a placeholder).
    std::filesystem::path picturesRoot;
    // The rendered sounds (empty: none, every clip without a file is silent).
    std::filesystem::path soundsRoot;
    // Defaults: a steady real clock and the system's local time. Tests pass manual clocks.
    std::unique_ptr<EngineClock> engineClock;
    std::unique_ptr<DeviceClock> deviceClock;
};

class Engine {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    // Longest frame delta the loop accepts from the real clock (a stall is not replayed).
    static constexpr double kMaxDeltaSeconds = 1.0 / 3.0;

    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* current();

    // ---- objects
    GameObject* createObject(std::string name, Transform* parent = nullptr, bool rect = false);
    // Destroys an object (with its subtree) or a component at the end of the frame, or
    // after `delay` seconds of scaled time. Transforms cannot be destroyed alone.
    void destroy(GameObject* object, double delay = 0);
    void destroy(Component* component, double delay = 0);
    // Takes effect now (scene unloads, tests). Not for use inside the object's own callbacks.
    void destroyImmediate(GameObject* object);
    // Every live object, in creation order (including inactive ones).
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> rootObjects() const;

    // ---- first-instance-wins singletons that survive scene loads
    // When no live instance of T was claimed, makes `self` the instance, marks its object
    // persistent and returns true; otherwise destroys self's object and returns false.
    template <class T> bool claimPersistentInstance(T* self) { return claim(typeid(T), self); }

    // ---- frames
    // Runs `frames` frames of `delta` unscaled seconds each.
    void step(int frames = 1, double delta = kFrameSeconds);
    // One frame timed by the engine clock.
    void runFrame();
    // Frames at 60 per second on the engine clock until quit(), maxFrames (0: no limit) or
    // stop() returns true (asked before each frame).
    void run(long long maxFrames = 0, const std::function<bool()>& stop = nullptr);
    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }
    bool inFrame() const { return inFrame_; }

    // Sends onApplicationPause(paused) to every component.
    void setApplicationPaused(bool paused);

    // Adds a per-frame system; systems run in the order added (one added during a frame
    // already takes part in that frame's later steps). Returns it.
    FrameSystem& addSystem(std::unique_ptr<FrameSystem> system);
    void removeSystem(FrameSystem& system);
    // The first system of a kind; nullptr when none was added.
    template <class S> S* findSystem() const {
        for (const auto& system : systems_)
            if (auto* found = dynamic_cast<S*>(system.get())) return found;
        return nullptr;
    }

    // ---- services
    FrameTime& time() { return time_; }
    const FrameTime& time() const { return time_; }
    Random& random() { return random_; }
    // Seeds the generator, moves the game time on to the next whole kSeededTimeStep and lets the
    // fixed steps start afresh from there, so that what follows repeats however many frames came
    // before (a scripted run's seed step). The routines' waits and the delayed destroys keep what
    // was left of them; a time a component keeps of its own sees the jump (its pause ends early).
    void reseed(std::uint32_t seed);
    static constexpr double kSeededTimeStep = 1024;
    DeviceClock& deviceClock() { return *deviceClock_; }
    // The installed device clock when it is a manual one, else nullptr.
    ManualDeviceClock* manualDeviceClock() { return dynamic_cast<ManualDeviceClock*>(deviceClock_.get()); }
    void setDeviceClock(std::unique_ptr<DeviceClock> clock) { deviceClock_ = std::move(clock); }
    void setEngineClock(std::unique_ptr<EngineClock> clock);
    Registry& registry() { return registry_; }
    Resources& resources() { return resources_; }
    SceneManager& scenes() { return scenes_; }

    // ---- routines (used through Component::startRoutine and RoutineHandle)
    RoutineHandle startRoutine(Component& owner, Routine routine);
    void stopRoutine(RoutineHandle handle);
    bool routineRunning(RoutineHandle handle) const;
    // Routines held (stopped ones are let go at the end of the frame).
    std::size_t routineCount() const { return liveRoutines_; }

private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class SceneLoader;
    friend class SceneManager;

    struct RoutineSlot {
        Routine::Handle coroutine;
        Ref<Component> owner;
        std::uint32_t epoch = 0;
        std::uint32_t generation = 1;
        bool alive = false;
        bool running = false;
        bool stopped = false;
    };
    struct DelayedDestroy {
        Ref<Object> target;
        double due;
    };

    GameObject* createWithTransform(std::string name, std::unique_ptr<Transform> transform, Transform* parent);
    void frame(double unscaledDelta);
    void startPending();
    void resumeRoutines(bool endOfFrame);
    bool ready(const detail::Wait& wait, bool endOfFrame) const;
    void resume(std::uint32_t index);
    void sweepRoutines();  // frees routines that were stopped or lost their owner
    void freeRoutine(std::uint32_t index);
    void processDestroys();
    void destroyNow(GameObject* object);
    void destroyNow(Component* component);
    void collect();
    bool claim(std::type_index type, Component* self);

    // Lifecycle plumbing used by GameObject and Component.
    void registerComponent(Component& component);
    void wake(Component& component);
    void notifyEnabled(Component& component);
    void notifyDisabled(Component& component);
    void onHierarchyActivated(GameObject& object);
    void onHierarchyDeactivated(GameObject& object);
    bool loading() const { return loadDepth_ > 0; }

    FrameTime time_;
    Random random_;
    std::unique_ptr<EngineClock> engineClock_;
    std::unique_ptr<DeviceClock> deviceClock_;
    double lastClockSeconds_ = 0;
    bool clockPrimed_ = false;
    Registry registry_;
    Resources resources_;
    SceneManager scenes_{*this};

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> behaviours_;  // attached non-transform components, in add order
    std::vector<Component*> pendingStart_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<std::unique_ptr<Component>> removedComponents_;
    bool needsCollect_ = false;

    std::vector<RoutineSlot> routines_;
    std::vector<std::uint32_t> freeRoutines_;
    std::size_t liveRoutines_ = 0;

    std::vector<std::unique_ptr<FrameSystem>> systems_;
    std::unordered_map<std::type_index, Ref<Component>> singletons_;

    int loadDepth_ = 0;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool shuttingDown_ = false;
};

// Shorthands for the current engine's destroy (end of the frame, or after `delay` scaled seconds).
inline void destroy(GameObject* object, double delay = 0) {
    if (Engine* e = Engine::current()) e->destroy(object, delay);
}
inline void destroy(Component* component, double delay = 0) {
    if (Engine* e = Engine::current()) e->destroy(component, delay);
}

}  // namespace engine
