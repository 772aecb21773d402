/*
 * Drives the game frame by frame: each frame reads the clock, starts new components, catches up
 * fixed steps, runs updates and routines, draws, then carries out queued destroys, scene changes
 * and saves. Objects and components sit in slot arrays whose entries are emptied on destruction
 * and closed up between frames, so index walks survive callbacks that create or destroy things. A
 * separate list per engine call holds the components that are due it, in creation order. Routines
 * are records that are marked when they end and freed later, once no routine is on the call stack.
 */
#include "engine/application/Engine.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"

namespace engine {

namespace {
// Engines nest like a stack: the constructor puts the new one on top and the destructor restores
// the one before. They must therefore be destroyed in reverse order of creation.
Engine* g_current = nullptr;
std::uint64_t g_engines = 0;  // engines made so far, for their serial numbers

std::string DescribeError(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
  }
  return "unknown exception";
}
}  // namespace

namespace detail {
double GameTimeNow() {
  Engine* e = Engine::Current();
  if (!e) return 0.0;
  // Inside a fixed step the time is that of the step, which may lie behind the frame's time, so
  // timers used in FixedUpdate advance by even amounts.
  return e->time().inFixedStep ? e->time().fixedTime : e->time().time;
}
double RealTimeNow() {
  Engine* e = Engine::Current();
  return e ? e->time().realtime : 0.0;
}
std::uint64_t FrameNumber() {
  Engine* e = Engine::Current();
  return e ? e->time().frameCount : 0;
}
std::uint64_t FixedStepNumber() {
  Engine* e = Engine::Current();
  return e ? e->time().fixedStepCount : 0;
}
}  // namespace detail

Engine::Engine(EngineOptions options) : options_(std::move(options)), scenes_(*this) {
  serial_ = ++g_engines;
  previous_ = g_current;
  g_current = this;
  if (options_.realClock) {
    clock_ = std::make_unique<RealClock>();
  } else {
    clock_ = std::make_unique<VirtualClock>();
  }
  if (options_.seed) Random::Seed(*options_.seed);
  std::string settingsPath, secretsPath;
  if (!options_.dataDir.empty()) {
    std::error_code ec;
    // The error code overload keeps a failure from throwing out of the constructor.
    std::filesystem::create_directories(options_.dataDir, ec);
    settingsPath = (std::filesystem::path(options_.dataDir) / "settings.db").string();
    secretsPath = (std::filesystem::path(options_.dataDir) / "secrets.db").string();
  }
  settings_ = std::make_unique<StoredSettings>(settingsPath);
  secrets_ = std::make_unique<SecretStore>(secretsPath);
  // Saves go to disk once a frame, in one transaction per store (FlushSaves).
  settings_->SetBatched(true);
  secrets_->SetBatched(true);
}

Engine::~Engine() {
  // Tear the scene down with the usual callbacks, roots in creation order.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o && !o->parent()) DestroyNow(*o);
  }
  Compact(true);
  // Saving comes after the teardown so that values written in OnDestroy reach the disk. The
  // current engine is switched back last, because those callbacks and the Save hooks may still ask
  // for it.
  settings_->Save();
  FlushSaves();
  g_current = previous_;
}

void Engine::FlushSaves() {
  settings_->Flush();
  secrets_->Flush();
  RunHooks(FramePhase::Save);
}

Engine* Engine::Current() { return g_current; }

double Engine::frameLength() const {
  // A fixed length in the options wins over the target frame rate. With neither set, a frame lasts
  // 1/60 s; with a target of 30 it lasts 1/30 s.
  if (options_.frameLength > 0.0) return options_.frameLength;
  if (time_.targetFrameRate > 0) return 1.0 / time_.targetFrameRate;
  return 1.0 / 60.0;
}

// ---------------------------------------------------------------------------------------------
// Frame loop

void Engine::Frame() {
  // A call made by a callback of the running frame returns at once, since frames must not nest.
  if (inFrame_) return;
  clock_->BeginFrame(frameLength());
  inFrame_ = true;

  const double now = clock_->Now();
  // A clock that steps back gives a length of zero instead of a negative one.
  const double raw = std::max(0.0, now - time_.realtime);
  time_.realtime = now;
  time_.frameCount += 1;
  time_.unscaledDeltaTime = static_cast<float>(raw);
  time_.unscaledTime += raw;
  // Just the game time is capped and scaled. With a maximum of 0.1, a scale of 2 and a real gap of
  // 0.5 s, deltaTime becomes 0.2 while unscaledDeltaTime stays 0.5. The cap also bounds how many
  // fixed steps one slow frame has to catch up.
  const float clamped = std::min(time_.unscaledDeltaTime, time_.maximumDeltaTime);
  time_.deltaTime = clamped * time_.timeScale;
  time_.time += time_.deltaTime;

  RunHooks(FramePhase::Input);
  // Starts come before the fixed steps and updates because a component is not listed for those
  // calls until it has started. One enabled during Update waits for the next frame.
  RunStarts();
  RunFixedSteps();

  ForEachActiveComponent(ClassInfo::kUpdate, [this](Component* c) { Guard(c, "Update", [c] { c->Update(); }); });
  RunHooks(FramePhase::Update);
  RunRoutines(WaitKind::Frame);
  ForEachActiveComponent(ClassInfo::kLateUpdate,
                         [this](Component* c) { Guard(c, "LateUpdate", [c] { c->LateUpdate(); }); });
  RunHooks(FramePhase::LateUpdate);
  RunHooks(FramePhase::Tweens);

  // A live Draw hook replaces the direct overlay pass. Without one, as in a run that draws
  // nothing, OnOverlay is still called once a frame.
  const bool hasDrawing = std::any_of(hooks_.begin(), hooks_.end(),
                                      [](const Hook& h) { return h.phase == FramePhase::Draw && h.fn; });
  if (hasDrawing) {
    RunHooks(FramePhase::Draw);
  } else {
    RunOverlayPass();
  }

  // Queued destroys are carried out before the scene change, so it does not meet objects already
  // given up. Saves come last to include what the EndOfFrame hooks stored. A destroy queued by the
  // scene change or by those hooks stays queued, as the frame is still open.
  FlushDestroys();
  scenes_.ProcessPending(time_.frameCount);
  RunHooks(FramePhase::EndOfFrame);
  FlushSaves();

  // The flag must fall first: Compact does nothing during a frame.
  inFrame_ = false;
  Compact();
}

void Engine::Step(double seconds) {
  // A virtual clock takes its step from frameLength, so the option is replaced for this one frame.
  // The value must be above zero to count there. A real clock goes by its own time and the
  // argument has no effect.
  if (dynamic_cast<VirtualClock*>(clock_.get())) {
    const double saved = options_.frameLength;
    options_.frameLength = seconds;
    Frame();
    options_.frameLength = saved;
  } else {
    Frame();
  }
}

void Engine::RunFor(double seconds) {
  // The small tolerance absorbs rounding: sixty frames of 1/60 s may add up to slightly less than
  // 1, and without it a sixty-first would run.
  const double target = time_.realtime + seconds;
  while (!quit_ && time_.realtime + 1e-9 < target) Frame();
}

// realtime is set at the start of a frame, so a callback asking this gets the same answer Run will
// reach before its next frame.
bool Engine::EndsAfterThisFrame() const { return quit_ || (runLimit_ && time_.realtime + 1e-9 >= *runLimit_); }

int Engine::Run(std::optional<double> secondsLimit) {
  using Steady = std::chrono::steady_clock;
  auto next = Steady::now();
  runLimit_ = secondsLimit;
  while (!quit_) {
    // The limit is compared with the engine's realtime, not with the time since this call. An
    // engine already at 5 s runs no frame for a limit of 3.
    if (secondsLimit && time_.realtime + 1e-9 >= *secondsLimit) break;
    Frame();
    if (clock_->Paced()) {
      // The deadline moves on from the previous deadline, not from the present moment, so small
      // oversleeps do not add up.
      next += std::chrono::duration_cast<Steady::duration>(std::chrono::duration<double>(frameLength()));
      const auto now = Steady::now();
      if (next > now) {
        std::this_thread::sleep_until(next);
      } else {
        next = now;  // running late: do not try to catch up
      }
    }
  }
  runLimit_.reset();
  // Disabled components are told too, as long as they have had Awake. The save follows so that
  // what they store here is written.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->awoken_ && !c->destroying_) Guard(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
  }
  settings_->Save();
  FlushSaves();
  return exitCode_;
}

void Engine::Quit(int exitCode) {
  // The current frame still runs to its end, though RunFixedSteps stops after the step in
  // progress. A later call replaces the exit code.
  quit_ = true;
  exitCode_ = exitCode;
}

Engine::HookId Engine::AddHook(FramePhase phase, std::function<void()> hook) {
  const HookId id = nextHook_++;
  hooks_.push_back({id, phase, std::move(hook)});
  return id;
}

void Engine::RemoveHook(HookId id) {
  for (Hook& h : hooks_)
    if (h.id == id) {
      // Within a frame the entry stays in the list with an empty function, so the indexes a
      // running RunHooks holds remain right.
      h.fn = nullptr;  // removed from the list between frames
      needsCompaction_ = true;
    }
  Compact();
}

void Engine::RunHooks(FramePhase phase) {
  // The count is taken first, so a hook added by a hook waits until its phase runs again. Hooks of
  // one phase run in the order they were added.
  const std::size_t n = hooks_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (hooks_[i].phase != phase || !hooks_[i].fn) continue;
    auto fn = hooks_[i].fn;  // a hook may add or remove hooks
    try {
      fn();
    } catch (...) {
      ReportCallbackError(nullptr, "frame hook", std::current_exception());
    }
  }
}

void Engine::RunOverlayPass() {
  ForEachActiveComponent(ClassInfo::kOverlay, [this](Component* c) { Guard(c, "OnOverlay", [c] { c->OnOverlay(); }); });
}

template <class F>
void Engine::ForEachActiveComponent(std::uint8_t engineCall, F&& call) {
  // The started, enabled components whose class answers the call, in creation order. A call
  // may switch others on or off: the pass then goes on after the caller's place in the list
  // as it now stands, so one switched off later in the order is skipped and one switched on
  // later is called, as a walk of every component would. Components attached during the pass
  // are not started yet and wait for the next one.
  const unsigned kind = static_cast<unsigned>(std::countr_zero(engineCall));
  // The call is a single bit and its position selects the list: flag 4 reads list 2.
  const std::vector<Caller>& list = callers_[kind];
  std::size_t i = 0;
  while (i < list.size()) {
    // Copied, because a callback may grow the list and move its entries.
    const Caller e = list[i];
    const std::uint64_t changes = callersChanged_[kind];
    call(e.component);
    if (callersChanged_[kind] == changes) {
      ++i;
      continue;
    }
    // The search uses the copied number, so it works even when the caller has left the list. With
    // orders 3, 5, 8, if 5 switches itself off, the search gives index 1, which is 8; a plain
    // increment would pass over it. If 4 is switched on during 5, the walk still goes on at 8.
    i = static_cast<std::size_t>(std::upper_bound(list.begin(), list.end(), e.order,
                                                  [](std::uint64_t order, const Caller& c) {
                                                    return order < c.order;
                                                  }) -
                                 list.begin());
  }
}

void Engine::ListCaller(Component& c) {
  // A component is listed exactly while it is started, enabled and not being destroyed. Code that
  // changes one of these flags calls this afterwards; listed_ keeps a repeated call from inserting
  // it twice.
  const bool wanted = c.started_ && c.enableCalled_ && !c.destroying_;
  if (wanted == c.listed_) return;
  c.listed_ = wanted;
  for (unsigned bit = 0; bit < kCallKinds; ++bit)
    if (c.engineCalls_ & (1u << bit)) PlaceCaller(c, bit, wanted);
}

void Engine::PlaceCaller(Component& c, unsigned bit, bool in) {
  std::vector<Caller>& list = callers_[bit];
  // Each list is in creation order: the component's place is found by its number.
  auto it = std::lower_bound(list.begin(), list.end(), c.order_,
                             [](const Caller& e, std::uint64_t order) { return e.order < order; });
  if (in) {
    list.insert(it, {c.order_, &c});
  } else if (it != list.end() && it->order == c.order_) {
    list.erase(it);
  }
  // The count tells a running ForEachActiveComponent that its index may no longer fit.
  ++callersChanged_[bit];
}

void Engine::SetCaller(Component& c, std::uint8_t call, bool on) {
  // Returning when nothing changes prevents a second entry in the list. The call must be one flag,
  // since just its lowest bit selects a list.
  if (((c.engineCalls_ & call) != 0) == on) return;
  if (on) c.engineCalls_ |= call;
  else c.engineCalls_ &= static_cast<std::uint8_t>(~call);
  // One not listed is listed with its calls as they then stand, when it is wanted.
  if (c.listed_) PlaceCaller(c, static_cast<unsigned>(std::countr_zero(call)), on);
}

template <class F>
void Engine::Guard(const Component* c, std::string_view method, F&& call) {
  // An exception ends this one callback; the pass carries on with the next component.
  try {
    call();
  } catch (...) {
    ReportCallbackError(c, method, std::current_exception());
  }
}

void Engine::ReportCallbackError(const Component* component, std::string_view method, std::exception_ptr error) {
  std::string who = component ? std::string(component->GetClass().name) : std::string("engine");
  std::string key = who + "." + std::string(method);
  // Each pair of class and method is logged once, so a failure repeated every frame does not flood
  // the log. The same failure on another object of that class is silent too.
  if (!reportedErrors_.insert(key).second) return;
  std::string where = component ? " on '" + component->gameObject().name() + "'" : "";
  log::Error(key + where + " failed: " + DescribeError(error));
}

void Engine::RunStarts() {
  // Components made during a Start get theirs in the same pass.
  for (int round = 0; round < 64 && !pendingStart_.empty(); ++round) {
    // Components queued by a Start land in the emptied list and form the next round. After 64
    // rounds the rest waits for the next frame, so a Start that keeps creating components cannot
    // hold this one forever.
    std::vector<Component*> batch;
    batch.swap(pendingStart_);
    for (Component* c : batch) {
      // Destroying a queued component replaces its entry with null.
      if (!c) continue;
      c->startQueued_ = false;
      if (c->started_ || c->destroying_ || !c->enableCalled_) continue;  // queued again on enable
      // Flag and listing come before the call, so a Start that disables its own component takes it
      // off the lists again. A Start that throws still counts as done.
      c->started_ = true;
      ListCaller(*c);
      Guard(c, "Start", [c] { c->Start(); });
    }
  }
}

void Engine::RunFixedSteps() {
  // With a step of 0.02, a fixed time of 0.10 and a game time of 0.15, two steps run, at 0.12 and
  // 0.14; the remainder waits for a later frame. The step length must be above zero for the loop
  // to end.
  while (time_.fixedTime + static_cast<double>(time_.fixedDeltaTime) <= time_.time) {
    time_.fixedTime += static_cast<double>(time_.fixedDeltaTime);
    time_.fixedStepCount += 1;
    time_.inFixedStep = true;
    ForEachActiveComponent(ClassInfo::kFixedUpdate,
                           [this](Component* c) { Guard(c, "FixedUpdate", [c] { c->FixedUpdate(); }); });
    RunRoutines(WaitKind::FixedStep);
    RunHooks(FramePhase::FixedStep);
    time_.inFixedStep = false;
    if (quit_) break;
  }
}

// ---------------------------------------------------------------------------------------------
// Routines

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine, const char* name) {
  const char* text = name ? name : "";
  return StartRoutine(owner, std::move(routine), text, RoutineName(text));
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine, RoutineName name) {
  return StartRoutine(owner, std::move(routine), name.text(), name);
}

RoutineHandle Engine::StartRoutine(Component& owner, Routine routine, const char* name, RoutineName nameId) {
  if (!routine.Valid()) return {};
  if (owner.destroying_ || !owner.gameObject().activeInHierarchy()) {
    log::Warning(std::string("routine cannot be started: '") + owner.gameObject().name() + "' is inactive");
    return {};
  }
  // The record is allocated on its own because the coroutine, the owner's list and the done list
  // all keep pointers to it while routines_ grows.
  auto state = std::make_unique<RoutineState>();
  RoutineState* s = state.get();
  // Ids must keep rising in the order of routines_, since FindRoutineState searches by halves.
  s->id = nextRoutineId_++;
  s->owner = &owner;
  s->name = name;
  s->nameId = nameId;
  s->root = std::move(routine);
  s->root.handle().promise().state = s;
  s->leaf = s->root.handle();
  routines_.push_back(std::move(state));
  // Appended to the owner's list: both lists stay in start order.
  s->ownerPrev = owner.lastRoutine_;
  if (owner.lastRoutine_) {
    owner.lastRoutine_->ownerNext = s;
  } else {
    owner.firstRoutine_ = s;
  }
  owner.lastRoutine_ = s;
  // Taken before the first segment runs, because a routine that ends there may be swept and its
  // record freed before the return.
  const RoutineHandle handle{s->id};
  Resume(*s);  // the first segment runs inside the start call
  if (resumeDepth_ == 0) SweepRoutines();
  return handle;
}

void Engine::Resume(RoutineState& s) {
  // Cleared before resuming, so an old wait cannot fire again. A record left at None is not
  // resumed by RunRoutines.
  s.wait = WaitKind::None;
  s.condition = nullptr;
  ++resumeDepth_;
  s.leaf.resume();
  --resumeDepth_;
  if (s.finished) {
    if (!s.stopped) MarkDone(s);  // one that stopped itself is listed already
    if (auto& err = s.root.handle().promise().error) ReportCallbackError(s.owner, s.name[0] ? s.name : "routine", err);
  }
}

// A record may enter this list once, because the sweep counts every entry as released. The callers
// test the finished and stopped flags for that reason.
void Engine::MarkDone(RoutineState& s) { doneRoutines_.push_back(&s); }

void Engine::RunRoutines(WaitKind pass) {
  const bool fixedPass = pass == WaitKind::FixedStep;
  const std::uint64_t frame = time_.frameCount;
  const std::size_t n = routines_.size();  // those started during the pass wait for the next
  // Raising the depth for the whole pass holds back sweeping and compaction, so the index and the
  // record pointer stay good while routines stop each other.
  ++resumeDepth_;
  for (std::size_t i = 0; i < n; ++i) {
    RoutineState* s = routines_[i].get();
    if (s->finished || s->stopped) continue;
    bool due = false;
    switch (s->wait) {
      case WaitKind::None: break;
      // The mark is a step count here and a frame count in the cases below; a wait cannot end
      // within the step or frame it names. A game time wait until 2.0 with frames at 1.99 and 2.01
      // ends in the second.
      case WaitKind::FixedStep: due = fixedPass && time_.fixedStepCount > s->mark; break;
      case WaitKind::Frame: due = !fixedPass && frame > s->mark; break;
      case WaitKind::GameTime: due = !fixedPass && frame > s->mark && time_.time >= s->until; break;
      case WaitKind::RealTime: due = !fixedPass && frame > s->mark && time_.realtime >= s->until; break;
      case WaitKind::Condition:
        if (!fixedPass && frame > s->mark) {
          try {
            due = !s->condition || s->condition();
          } catch (...) {
            ReportCallbackError(s->owner, "routine condition", std::current_exception());
            // The condition may have stopped its own routine before throwing, and then it is
            // already in the done list.
            if (!s->stopped && !s->finished) {
              s->stopped = true;
              MarkDone(*s);
            }
          }
        }
        break;
    }
    if (due && !s->stopped && !s->finished) Resume(*s);
  }
  --resumeDepth_;
  SweepRoutines();
  CompactRoutines();
}

void Engine::SweepRoutines() {
  // A coroutine must not be destroyed while it is running, so nothing is freed until the outermost
  // resume has returned. The second flag stops a destructor run by the sweep from starting another
  // sweep inside it.
  if (resumeDepth_ > 0 || sweeping_) return;
  sweeping_ = true;
  // Destroying a routine's frames runs the destructors of its locals, which may start or stop
  // routines: those land in the lists and are taken in the next round.
  while (!doneRoutines_.empty()) {
    std::vector<RoutineState*> done;
    done.swap(doneRoutines_);
    for (RoutineState* s : done) {
      // The links are cut at both ends, and the owner's first or last pointer takes over when
      // there is no neighbour. The owner is null if it died before the sweep; ForgetRoutines has
      // then emptied the links already.
      if (Component* owner = s->owner) {
        if (s->ownerPrev) {
          s->ownerPrev->ownerNext = s->ownerNext;
        } else {
          owner->firstRoutine_ = s->ownerNext;
        }
        if (s->ownerNext) {
          s->ownerNext->ownerPrev = s->ownerPrev;
        } else {
          owner->lastRoutine_ = s->ownerPrev;
        }
        s->owner = nullptr;
      }
      s->ownerPrev = s->ownerNext = nullptr;
      s->released = true;
      ++releasedRoutines_;
      s->condition = nullptr;
      Routine frames = std::move(s->root);  // destroyed here, the record stays for its handle
    }
  }
  sweeping_ = false;
  // Outside the frame loop nothing else compacts: keep the released records few.
  if (releasedRoutines_ > 64 && releasedRoutines_ * 2 > routines_.size()) CompactRoutines();
}

void Engine::CompactRoutines() {
  if (resumeDepth_ > 0 || sweeping_ || releasedRoutines_ == 0) return;
  // Erasing keeps the order of the rest, which the search by id depends on.
  std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return s->released; });
  releasedRoutines_ = 0;
}

namespace {
template <class V>
RoutineState* FindRoutineState(V& routines, std::uint64_t id) {
  // Routines are kept in start order, so their ids ascend.
  auto it = std::lower_bound(routines.begin(), routines.end(), id,
                             [](const std::unique_ptr<RoutineState>& s, std::uint64_t v) { return s->id < v; });
  return (it != routines.end() && (*it)->id == id) ? it->get() : nullptr;
}
}  // namespace

void Engine::StopRoutine(RoutineHandle handle) {
  if (!handle) return;
  RoutineState* s = FindRoutineState(routines_, handle.id);
  // A handle may outlive its routine: the record is either gone or still present with a flag set,
  // and both make this call do nothing.
  if (!s || s->finished || s->stopped) return;
  s->stopped = true;
  MarkDone(*s);
  SweepRoutines();
}

void Engine::ForgetRoutines(Component& owner) {
  StopRoutines(owner, nullptr);
  // Not swept yet (a routine is running): the records must not point at the dying owner.
  for (RoutineState* s = owner.firstRoutine_; s;) {
    RoutineState* next = s->ownerNext;
    // Without an owner the later sweep skips the unlinking and just frees the coroutine.
    s->owner = nullptr;
    s->ownerPrev = s->ownerNext = nullptr;
    s = next;
  }
  owner.firstRoutine_ = owner.lastRoutine_ = nullptr;
}

void Engine::StopRoutines(const Component& owner, const char* name) {
  if (!owner.firstRoutine_) return;
  if (name) {
    // A text never made into a name cannot have started anything.
    if (const RoutineName id = RoutineName::Find(name)) StopRoutines(owner, id);
    return;
  }
  // This loop only marks. The links are cut in the sweep, so following ownerNext stays valid until
  // the end.
  for (RoutineState* s = owner.firstRoutine_; s; s = s->ownerNext) {
    if (s->finished || s->stopped) continue;
    s->stopped = true;
    MarkDone(*s);
  }
  SweepRoutines();
}

void Engine::StopRoutines(const Component& owner, RoutineName name) {
  // An empty name would otherwise match routines that were started without one.
  if (!name) return;
  bool any = false;
  for (RoutineState* s = owner.firstRoutine_; s; s = s->ownerNext) {
    if (s->nameId != name || s->finished || s->stopped) continue;
    s->stopped = true;
    MarkDone(*s);
    any = true;
  }
  if (any) SweepRoutines();
}

void Engine::StopRoutines(const Component& owner, std::span<const RoutineName> names) {
  bool any = false;
  for (RoutineState* s = owner.firstRoutine_; s; s = s->ownerNext) {
    if (!s->nameId || s->finished || s->stopped) continue;
    if (std::find(names.begin(), names.end(), s->nameId) == names.end()) continue;
    s->stopped = true;
    MarkDone(*s);
    any = true;
  }
  if (any) SweepRoutines();
}

bool Engine::IsRoutineRunning(RoutineHandle handle) const {
  if (!handle) return false;
  const RoutineState* s = FindRoutineState(routines_, handle.id);
  return s && !s->finished && !s->stopped;
}

std::size_t Engine::RunningRoutineCount() const {
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(),
                                                [](const auto& s) { return !s->finished && !s->stopped; }));
}

std::size_t Engine::RunningRoutineCount(const Component& owner) const {
  std::size_t n = 0;
  for (const RoutineState* s = owner.firstRoutine_; s; s = s->ownerNext)
    if (!s->finished && !s->stopped) ++n;
  return n;
}

// ---------------------------------------------------------------------------------------------
// Objects and components

GameObject* Engine::NewObject(std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(*this, std::move(name)));
  GameObject* raw = object.get();
  raw->scene_ = scenes_.activeSceneId();
  // The slot is the object's index in objects_, used to empty the entry on destruction; Compact
  // renumbers it.
  raw->slot_ = objects_.size();
  objects_.push_back(std::move(object));
  ++liveObjects_;
  GameObject::NoteStructureChange(raw);
  if (parent) raw->transform().SetParent(&parent->transform(), false);
  return raw;
}

void Engine::AttachComponent(GameObject& object, std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner_ = &object;
  c->engineCalls_ = c->GetClass().engineCalls;
  // Unlike the slot, this number does not change when the arrays are closed up, so it can order
  // the caller lists.
  c->order_ = nextComponentOrder_++;
  c->slot_ = components_.size();
  object.components_.push_back(std::move(component));
  components_.push_back(c);
  GameObject::NoteComponentChange(*c);
  // On an inactive object even Awake is put off, until OnActivated enables the component.
  if (object.activeInHierarchy() && !object.destroying_) EnableComponent(*c);
}

void Engine::EnableComponent(Component& c) {
  if (!c.awoken_) {
    // Awake runs once, even for a component that is itself disabled. The flag is set first so that
    // a nested call does not repeat it.
    c.awoken_ = true;
    Guard(&c, "Awake", [&c] { c.Awake(); });
  }
  // Tested after Awake, which may have destroyed the component or switched it or its object off.
  if (c.destroying_ || !c.enabled_ || !c.owner_->activeInHierarchy()) return;
  if (!c.enableCalled_) {
    c.enableCalled_ = true;
    ListCaller(c);
    Guard(&c, "OnEnable", [&c] { c.OnEnable(); });
  }
  // An OnEnable that disables its component again still leaves it queued; RunStarts then passes
  // over it and a later enable queues it anew.
  if (!c.started_ && !c.startQueued_) {
    c.startQueued_ = true;
    pendingStart_.push_back(&c);
  }
}

void Engine::DisableComponent(Component& c) {
  // OnDisable is called just for a component whose OnEnable was called, which keeps the two in
  // pairs.
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  ListCaller(c);
  Guard(&c, "OnDisable", [&c] { c.OnDisable(); });
}

void Engine::OnActivated(GameObject& object) {
  const std::size_t n = object.components_.size();
  // The walk ends if a callback switches the object off again. A component attached meanwhile is
  // enabled by AttachComponent, so the count can be fixed.
  for (std::size_t i = 0; i < n && object.activeInHierarchy(); ++i) EnableComponent(*object.components_[i]);
}

void Engine::OnDeactivated(GameObject& object) {
  const std::size_t n = object.components_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component& c = *object.components_[i];
    StopRoutines(c, nullptr);  // switching an object off ends its routines
    DisableComponent(c);
  }
}

void Engine::QueueDestroy(GameObject& object) {
  if (object.destroying_) return;
  // The flag makes a second request do nothing. The object's components stay listed, so during a
  // frame they go on receiving calls until the flush; a component destroyed by itself is unlisted
  // at once.
  object.destroying_ = true;
  GameObject::NoteStructureChange(&object);
  destroyObjects_.push_back(&object);
  if (!inFrame_) FlushDestroys();
}

void Engine::QueueDestroy(Component& component) {
  if (component.destroying_) return;
  component.destroying_ = true;
  ListCaller(component);
  GameObject::NoteComponentChange(component);
  destroyComponents_.push_back(&component);
  if (!inFrame_) FlushDestroys();
}

void Engine::FlushDestroys() {
  // Destroying may queue more (OnDestroy destroying others): repeat until none are left.
  for (int round = 0; round < 64 && (!destroyObjects_.empty() || !destroyComponents_.empty()); ++round) {
    // References are used instead of pointers because destroying one entry can free another, such
    // as a child queued together with its parent. Such an entry then yields null.
    std::vector<Ref<GameObject>> objects;
    for (GameObject* o : destroyObjects_) objects.emplace_back(o);
    std::vector<Ref<Component>> comps;
    for (Component* c : destroyComponents_) comps.emplace_back(c);
    destroyObjects_.clear();
    destroyComponents_.clear();
    for (auto& c : comps)
      if (Component* p = c.Get()) DestroyComponentNow(*p);
    for (auto& o : objects)
      if (GameObject* p = o.Get()) DestroyNow(*p);
  }
  Compact();
}

void Engine::DestroyNow(GameObject& root) {
  std::vector<GameObject*> tree;
  root.VisitTree(true, [&tree](const GameObject& o) {
    tree.push_back(const_cast<GameObject*>(&o));
    return true;
  });
  GameObject::NoteStructureChange(&root);
  if (GameObject* p = root.parent()) std::erase(p->transform_.children_, &root);
  root.transform_.parent_ = nullptr;
  root.transform_.Touch();  // world values read from here on are those of a root

  // The work goes in whole passes over the tree: mark everything, then OnDisable, then OnDestroy,
  // then free. No component is freed before the last callback, so an OnDestroy can still reach its
  // neighbours in the tree.
  for (GameObject* o : tree) {
    o->destroying_ = true;
    for (auto& c : o->components_) {
      c->destroying_ = true;
      ListCaller(*c);
      ForgetRoutines(*c);
    }
  }
  for (GameObject* o : tree)
    for (auto& c : o->components_) DisableComponent(*c);
  for (GameObject* o : tree)
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->awoken_) Guard(c, "OnDestroy", [c] { c->OnDestroy(); });
    }
  // Free children before parents.
  for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
    GameObject* o = *it;
    for (auto& c : o->components_) {
      components_[c->slot_] = nullptr;
      ++deadSlots_;
      if (c->startQueued_)
        std::replace(pendingStart_.begin(), pendingStart_.end(), c.get(), static_cast<Component*>(nullptr));
    }
    // An object queued on its own as well as through an ancestor must leave the queue, or a later
    // flush would touch freed memory.
    std::erase(destroyObjects_, o);
    objects_[o->slot_].reset();
    ++deadSlots_;
    --liveObjects_;
  }
  needsCompaction_ = true;
}

void Engine::Compact(bool force) {
  if (!needsCompaction_ || inFrame_) return;
  std::erase(pendingStart_, nullptr);
  std::erase_if(hooks_, [](const Hook& h) { return !h.fn; });
  // The walks skip empty slots: pooled effects made and destroyed every few frames do not
  // renumber thousands of slots each time.
  if (!force && deadSlots_ < 256 && deadSlots_ * 8 < objects_.size() + components_.size()) return;
  // Reached when forced, at 256 dead slots, or when at least an eighth of the slots are dead: of
  // 1000 slots, 124 dead ones wait and 125 do not. An early return leaves the flag set, so the
  // next call tests again.
  needsCompaction_ = false;
  deadSlots_ = 0;
  std::erase(objects_, nullptr);
  std::erase(components_, nullptr);
  for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->slot_ = i;
  for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->slot_ = i;
}

void Engine::DestroyComponentNow(Component& c) {
  c.destroying_ = true;
  ListCaller(c);
  ForgetRoutines(c);
  DisableComponent(c);
  if (c.awoken_) Guard(&c, "OnDestroy", [&c] { c.OnDestroy(); });
  components_[c.slot_] = nullptr;
  ++deadSlots_;
  GameObject::NoteComponentChange(c);
  if (c.startQueued_) std::replace(pendingStart_.begin(), pendingStart_.end(), &c, static_cast<Component*>(nullptr));
  needsCompaction_ = true;
  auto& list = c.owner_->components_;
  // This frees the component, so it must stay the last step; nothing may use c after it.
  std::erase_if(list, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Engine::UnloadSceneObjects() {
  // Roots are collected before the first is destroyed, because callbacks change objects_ and may
  // destroy other roots. Children go with their root whatever scene they carry.
  std::vector<Ref<GameObject>> roots;
  for (auto& o : objects_)
    if (o && !o->parent() && o->scene_ != SceneManager::kPersistentScene) roots.emplace_back(o.get());
  for (auto& r : roots)
    if (GameObject* o = r.Get()) DestroyNow(*o);
  Compact(true);
}

void Engine::MakePersistent(GameObject& object) {
  GameObject* root = &object;
  while (root->parent()) root = root->parent();
  // Marking the root is enough to spare the whole tree, as UnloadSceneObjects looks at the scene
  // of roots alone.
  root->scene_ = SceneManager::kPersistentScene;
}

std::size_t Engine::ObjectCount() const { return liveObjects_; }

void Engine::ForEachObject(const std::function<bool(GameObject&)>& visit) {
  // Objects created by the visitor are appended and visited too; a visitor that returns false ends
  // the walk.
  for (std::size_t i = 0; i < objects_.size(); ++i) {
    GameObject* o = objects_[i].get();
    if (o && !o->destroying_ && !visit(*o)) return;
  }
}

void Engine::SetApplicationFocus(bool focused) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->awoken_ && !c->destroying_)
      Guard(c, "OnApplicationFocus", [c, focused] { c->OnApplicationFocus(focused); });
  }
}

void Engine::SetApplicationPause(bool paused) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c && c->awoken_ && !c->destroying_)
      Guard(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
  }
  // A paused app may be ended without another frame: what it saved is written now.
  if (paused) FlushSaves();
}

}  // namespace engine
