// The engine: owns every scene object, runs the frame loop, keeps the time values, runs the
// routines and holds the scenes, the stored settings and the secret store. One engine is
// current at a time (the program has one; each test makes its own).
//
// Frame order: input hooks; pending Start calls; physics steps (game time accumulated, one
// step per physics-step length: FixedUpdate, physics-step routines, step hooks); Update;
// frame routines; LateUpdate; tween hooks; drawing hooks (with the overlay pass); pending
// destroys; due scene loads; end-of-frame hooks; the frame's saves written (FlushSaves).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/routines/Routine.h"
#include "engine/scenes/SceneManager.h"
#include "engine/time/Clock.h"

namespace engine {

class Component;
class GameObject;
class StoredSettings;
class SecretStore;

struct EngineOptions {
  // Real clock (the window) or virtual clock (tests and headless runs).
  bool realClock = false;
  // Frame length of the virtual clock; 0 follows the target frame rate (60 when unset).
  double frameLength = 0.0;
  // Folder of stored settings and secrets; empty keeps both in memory.
  std::string dataDir;
  // Seeds the shared random source; unset leaves it unseeded.
  std::optional<std::uint64_t> seed;
};

// Save: where the stores' batched saves are written (after every frame, at a pause, at exit),
// for stores other than the engine's own settings and secrets.
enum class FramePhase { Input, FixedStep, Update, LateUpdate, Tweens, Draw, EndOfFrame, Save };

class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine* Current();
  // A number of its own for every engine made in the process (never that of an earlier one,
  // even one made at the same address).
  std::uint64_t serial() const { return serial_; }

  // --- The frame loop ---
  // Runs one frame: the clock moves by one frame length (virtual) or reads the time (real).
  void Frame();
  // Runs one frame of exactly this length (virtual clock only; tests).
  void Step(double seconds);
  // Runs frames until this many more seconds of real time have passed.
  void RunFor(double seconds);
  // Runs frames until Quit, or until the real time reaches the limit when one is given.
  // Returns the process exit code.
  int Run(std::optional<double> secondsLimit = std::nullopt);
  void Quit(int exitCode = 0);
  bool quitRequested() const { return quit_; }
  // Whether the run ends after the frame in progress: Quit was asked for, or Run's time limit
  // is reached by this frame's time.
  bool EndsAfterThisFrame() const;
  double frameLength() const;
  bool inFrame() const { return inFrame_; }
  // Whether frames run on the virtual clock (tests and headless runs), not paced to real time.
  bool virtualClock() const { return !options_.realClock; }

  using HookId = std::uint64_t;
  // Adds a callback to a phase of every frame (FixedStep: after every physics step).
  HookId AddHook(FramePhase phase, std::function<void()> hook);
  void RemoveHook(HookId id);

  // The immediate-mode overlay pass; the drawing backend calls it while it draws. When no
  // drawing hook is installed the engine calls it itself once a frame.
  void RunOverlayPass();

  // Application events, delivered to every live component. A pause also writes the saves.
  void SetApplicationFocus(bool focused);
  void SetApplicationPause(bool paused);
  // Writes the batched saves of the settings, the secrets and every Save hook; the engine
  // calls it after every frame, at a pause, at the end of Run and when it is destroyed.
  void FlushSaves();

  // --- Time values (see Time) ---
  struct TimeState {
    float timeScale = 1.0f;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    double time = 0.0;          // game time
    double unscaledTime = 0.0;  // real time in frames
    double realtime = 0.0;      // real time now
    float fixedDeltaTime = 0.02f;
    double fixedTime = 0.0;
    float maximumDeltaTime = 1.0f / 3.0f;
    std::uint64_t frameCount = 0;
    std::uint64_t fixedStepCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;
  };
  TimeState& time() { return time_; }
  const TimeState& time() const { return time_; }

  // --- Routines ---
  // Starts a routine of that owner. A name lets it be stopped by name; the text must outlive
  // the routine (registered names are literals).
  RoutineHandle StartRoutine(Component& owner, Routine routine, const char* name = "");
  RoutineHandle StartRoutine(Component& owner, Routine routine, RoutineName name);
  void StopRoutine(RoutineHandle handle);
  // Stops the owner's routines started by that name, or all of them when name is null.
  void StopRoutines(const Component& owner, const char* name);
  // Stops the owner's routines started by that name; no name stops none.
  void StopRoutines(const Component& owner, RoutineName name);
  // Stops the owner's routines started by any of those names, in one pass over them.
  void StopRoutines(const Component& owner, std::span<const RoutineName> names);
  bool IsRoutineRunning(RoutineHandle handle) const;
  std::size_t RunningRoutineCount() const;
  // The owner's routines still running (neither finished nor stopped).
  std::size_t RunningRoutineCount(const Component& owner) const;

  // --- Scenes, settings, secrets ---
  SceneManager& scenes() { return scenes_; }
  // The folder of stored settings, secrets and the download cache; empty when kept in memory.
  const std::string& dataDir() const { return options_.dataDir; }
  StoredSettings& settings() { return *settings_; }
  SecretStore& secrets() { return *secrets_; }

  // --- Objects ---
  std::size_t ObjectCount() const;
  // Every live object in creation order, while the visitor returns true.
  void ForEachObject(const std::function<bool(GameObject&)>& visit);

  // A callback that threw: logged once per class and method, and the loop goes on.
  void ReportCallbackError(const Component* component, std::string_view method, std::exception_ptr error);

 private:
  friend class GameObject;
  friend class Component;
  friend class SceneManager;

  struct Hook {
    HookId id;
    FramePhase phase;
    std::function<void()> fn;
  };

  GameObject* NewObject(std::string name, GameObject* parent);
  void AttachComponent(GameObject& object, std::unique_ptr<Component> component);
  void OnActivated(GameObject& object);    // object became active in hierarchy
  void OnDeactivated(GameObject& object);  // object became inactive in hierarchy
  void EnableComponent(Component& c);      // Awake (once) and OnEnable when it applies
  void DisableComponent(Component& c);
  void QueueDestroy(GameObject& object);
  void QueueDestroy(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void FlushDestroys();
  void UnloadSceneObjects();  // destroys all objects outside the persistent root, at once
  void MakePersistent(GameObject& root);
  // Drops the slots of destroyed objects between frames: all of them with force, else once
  // they are many.
  void Compact(bool force = false);

  void RunStarts();
  void RunFixedSteps();
  RoutineHandle StartRoutine(Component& owner, Routine routine, const char* name, RoutineName nameId);
  void RunRoutines(WaitKind kind);
  void Resume(RoutineState& state);
  void MarkDone(RoutineState& state);  // finished or stopped: its frames go at the next sweep
  void SweepRoutines();
  void CompactRoutines();
  void ForgetRoutines(Component& owner);  // stops them and detaches them from a dying owner
  void RunHooks(FramePhase phase);
  template <class F>
  // Calls call on every started, enabled component whose class answers that per-frame call.
  void ForEachActiveComponent(std::uint8_t engineCall, F&& call);
  template <class F>
  void Guard(const Component* c, std::string_view method, F&& call);

  EngineOptions options_;
  std::unique_ptr<Clock> clock_;
  TimeState time_;
  bool inFrame_ = false;
  bool quit_ = false;
  int exitCode_ = 0;
  std::optional<double> runLimit_;  // Run's time limit while it runs

  std::vector<std::unique_ptr<GameObject>> objects_;  // creation order; null once destroyed
  std::vector<Component*> components_;                // creation order; null once destroyed
  // The components a per-frame call reaches (one list per call bit of ClassInfo): those whose
  // class answers it that are started, enabled on an active object and not being destroyed, in
  // creation order with their creation numbers. Kept as those states change, so a pass walks
  // only what it calls (most of a scene's widgets sit switched off in pools and hidden screens).
  struct Caller {
    std::uint64_t order;
    Component* component;
  };
  static constexpr unsigned kCallKinds = 4;
  std::vector<Caller> callers_[kCallKinds];
  std::uint64_t callersChanged_[kCallKinds] = {};  // grows with every change of a list
  // Puts the component into the lists of its calls or takes it out, as its states now say.
  void ListCaller(Component& c);
  // Puts the component into the list of one kind of call (bit) or takes it out.
  void PlaceCaller(Component& c, unsigned bit, bool in);
  // Adds one per-frame call of a component to its list or takes it out (Component::SetPerFrameCall).
  void SetCaller(Component& c, std::uint8_t call, bool on);
  std::vector<Component*> pendingStart_;
  std::vector<GameObject*> destroyObjects_;
  std::vector<Component*> destroyComponents_;
  std::uint64_t nextComponentOrder_ = 1;
  std::size_t liveObjects_ = 0;
  bool needsCompaction_ = false;
  // Slots of destroyed objects and components not yet dropped: they are dropped once they are
  // a good part of the lists (dropping renumbers every slot), not after every destroy.
  std::size_t deadSlots_ = 0;
  std::uint64_t serial_ = 0;

  std::vector<std::unique_ptr<RoutineState>> routines_;  // start order, released ones included
  std::vector<RoutineState*> doneRoutines_;              // finished or stopped, not yet released
  std::size_t releasedRoutines_ = 0;                     // released records still in routines_
  std::uint64_t nextRoutineId_ = 1;
  int resumeDepth_ = 0;
  bool sweeping_ = false;

  std::vector<Hook> hooks_;
  HookId nextHook_ = 1;
  std::set<std::string> reportedErrors_;

  SceneManager scenes_;
  std::unique_ptr<StoredSettings> settings_;
  std::unique_ptr<SecretStore> secrets_;
  Engine* previous_ = nullptr;
};

}  // namespace engine
