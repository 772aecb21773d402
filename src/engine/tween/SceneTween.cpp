#include "engine/tween/SceneTween.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_set>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/random/EffectRandom.h"
#include "engine/time/Time.h"
#include "engine/tween/Smoothing.h"

namespace engine::tween {
namespace {
// Marks the engine that has the tween hook, in its persistent root.
struct EngineWatch : Component {
  ENGINE_COMPONENT(EngineWatch, Component)
};

void EnsureHook() {
  // The engine given the hook last, by its serial number (an engine made at the address of a
  // destroyed one has another), so no walk of the objects looks for the marker.
  static std::uint64_t hooked = 0;
  Engine* e = Engine::Current();
  if (!e || hooked == e->serial()) return;
  hooked = e->serial();
  GameObject* marker = GameObject::Create("TweenDriver");
  marker->AddComponent<EngineWatch>();
  GameObject::DontDestroyOnLoad(marker);
  e->AddHook(FramePhase::Tweens, [e] { SceneTween::AdvanceAll(*e); });
}

// Every tween alive, in the order they were made, and the same as a set for the check that a
// tween of the frame's snapshot has not been destroyed meanwhile.
struct LiveTweens {
  std::vector<SceneTween*> order;
  std::unordered_set<const SceneTween*> set;
  std::uint64_t freed = 0;            // tweens destroyed so far
  std::vector<SceneTween*> snapshot;  // the frame's pass, its room used again each frame
  bool advancing = false;
};
LiveTweens& Live() {
  static LiveTweens live;
  return live;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return (p0 * (-t3 + 2 * t2 - t) + p1 * (3 * t3 - 5 * t2 + 2) + p2 * (-3 * t3 + 4 * t2 + t) + p3 * (t3 - t2)) * 0.5f;
}
}  // namespace

float SceneTween::progress() const {
  if (args_.time <= 0.0f) return finished_ ? 1.0f : 0.0f;
  const double run = elapsed_ - args_.delay;
  return static_cast<float>(std::clamp(run / args_.time, 0.0, 1.0));
}

void SceneTween::Stop() {
  if (finished_) return;
  finished_ = true;
  GameObject::Destroy(this);
}

SceneTween::SceneTween() {
  Live().order.push_back(this);
  Live().set.insert(this);
}

SceneTween::~SceneTween() {
  LiveTweens& live = Live();
  live.set.erase(this);
  std::erase(live.order, this);
  ++live.freed;
}

void SceneTween::AdvanceAll(Engine&) {
  // A snapshot: tweens made during the pass start next frame, as they did when the pass
  // gathered the scene's tweens first.
  LiveTweens& live = Live();
  std::vector<SceneTween*> own;
  const bool nested = live.advancing;  // a pass started from a tween's callback keeps its own copy
  std::vector<SceneTween*>& all = nested ? own : live.snapshot;
  all = live.order;
  live.advancing = true;
  struct Done {
    LiveTweens& live;
    bool nested;
    ~Done() { live.advancing = nested; }
  } done{live, nested};
  const std::uint64_t freed = live.freed;
  const float scaled = Time::deltaTime(), real = Time::unscaledDeltaTime();
  for (SceneTween* t : all) {
    // Destroyed by an earlier tween's callback: asked only once any tween was freed.
    if (live.freed != freed && !live.set.contains(t)) continue;
    if (t->finished_ || t->IsDestroying() || !t->isActiveAndEnabled()) continue;
    t->Advance(t->args_.ignoreTimeScale ? real : scaled);
  }
}

void SceneTween::Begin() {
  begun_ = true;
  Transform& tr = transform();
  switch (kind_) {
    case Kind::Move: from_ = args_.isLocal ? tr.localPosition() : tr.position(); break;
    case Kind::Path:
      if (args_.moveToPath) {
        const Vec3 here = args_.isLocal ? tr.localPosition() : tr.position();
        if (path_.empty() || !(path_.front() == here)) path_.insert(path_.begin(), here);
      }
      break;
    case Kind::Scale: from_ = tr.localScale(); break;
    case Kind::Rotate: from_ = args_.isLocal ? tr.localEulerAngles() : tr.eulerAngles(); break;
    case Kind::Shake: from_ = args_.isLocal ? tr.localPosition() : tr.position(); break;
    default: break;
  }
}

Vec3 SceneTween::PathPoint(float t) const {
  const std::size_t n = path_.size();
  if (n == 0) return {};
  if (n == 1) return path_[0];
  // A Catmull-Rom curve through every point, with mirrored end controls.
  const std::size_t segments = n - 1;
  float u = t * static_cast<float>(segments);
  std::size_t i = std::min(static_cast<std::size_t>(u), segments - 1);
  u -= static_cast<float>(i);
  const Vec3 p1 = path_[i], p2 = path_[i + 1];
  const Vec3 p0 = i > 0 ? path_[i - 1] : p1 + (p1 - p2);
  const Vec3 p3 = i + 2 < n ? path_[i + 2] : p2 + (p2 - p1);
  return CatmullRom(p0, p1, p2, p3, u);
}

void SceneTween::Apply(float k) {
  Transform& tr = transform();
  auto place = [&](Vec3 p) {
    if (args_.isLocal) tr.SetLocalPosition(p);
    else tr.SetPosition(p);
  };
  switch (kind_) {
    case Kind::Move: place(from_ + (to_ - from_) * k); break;
    case Kind::Path: place(PathPoint(k)); break;
    case Kind::Scale: tr.SetLocalScale(from_ + (to_ - from_) * k); break;
    case Kind::Rotate: {
      // Each angle turns the short way round: from 350 to 0 is 10 degrees on, not 350 back.
      auto turn = [](float from, float to) { return DeltaAngle(from, to); };
      const Vec3 e = from_ + Vec3{turn(from_.x, to_.x), turn(from_.y, to_.y), turn(from_.z, to_.z)} * k;
      if (args_.isLocal) tr.SetLocalEulerAngles(e);
      else tr.SetEulerAngles(e);
      break;
    }
    case Kind::Shake:
      if (k >= 1.0f) {
        place(from_);
      } else {
        const float f = 1.0f - k;  // dies down towards the end
        place(from_ + Vec3{to_.x * EffectRandom::Range(-1.0f, 1.0f), to_.y * EffectRandom::Range(-1.0f, 1.0f),
                           to_.z * EffectRandom::Range(-1.0f, 1.0f)} *
                          f);
      }
      break;
    case Kind::Value: {
      const float v = valueFrom_ + (valueTo_ - valueFrom_) * k;
      if (args_.onUpdateValue) args_.onUpdateValue(v);
      if (!args_.onUpdate.empty()) {
        GameObject* target = args_.onUpdateTarget ? args_.onUpdateTarget.Get() : &gameObject();
        if (target) target->SendMessage(args_.onUpdate, Value(v));
      }
      break;
    }
    case Kind::Colour: {
      const Color c = Color::Lerp(colourFrom_, colourTo_, k);
      if (args_.onUpdateColor) args_.onUpdateColor(c);
      if (!args_.onUpdate.empty()) {
        GameObject* target = args_.onUpdateTarget ? args_.onUpdateTarget.Get() : &gameObject();
        if (target) target->SendMessage(args_.onUpdate, Value::FromJson(nlohmann::json::array({c.r, c.g, c.b, c.a})));
      }
      break;
    }
  }
}

void SceneTween::Advance(float dt) {
  if (!gameObject().activeInHierarchy()) return;
  elapsed_ += dt;
  if (elapsed_ + 1e-6 < args_.delay) return;
  if (!begun_) Begin();
  const double run = elapsed_ - args_.delay;
  const bool done = args_.time <= 0.0f || run + 1e-5 >= args_.time;
  const float t = done ? 1.0f : static_cast<float>(run / args_.time);
  Apply(kind_ == Kind::Shake ? t : Evaluate(args_.ease, t));
  if (!done) return;
  finished_ = true;
  GameObject::Destroy(this);
  // Completion after the last step is applied; a gone target makes no call.
  if (args_.onCompleteFn) args_.onCompleteFn();
  if (!args_.onComplete.empty()) {
    GameObject* target = args_.onCompleteTarget ? args_.onCompleteTarget.Get() : &gameObject();
    if (target) target->SendMessage(args_.onComplete, args_.onCompleteParams);
  }
}

SceneTween* Tweens::Make(GameObject* o, SceneTween::Kind kind, TweenArgs args) {
  if (!o || o->IsDestroying()) return nullptr;
  EnsureHook();
  SceneTween* t = o->AddComponent<SceneTween>();
  t->kind_ = kind;
  t->args_ = std::move(args);
  return t;
}

SceneTween* Tweens::MoveTo(GameObject* o, Vec3 to, TweenArgs args) {
  SceneTween* t = Make(o, SceneTween::Kind::Move, std::move(args));
  if (!t) return nullptr;
  t->to_ = to;
  return t;
}

SceneTween* Tweens::MoveAlongPath(GameObject* o, std::vector<Vec3> path, TweenArgs args) {
  SceneTween* t = Make(o, SceneTween::Kind::Path, std::move(args));
  if (!t) return nullptr;
  t->path_ = std::move(path);
  return t;
}

SceneTween* Tweens::ScaleTo(GameObject* o, Vec3 to, TweenArgs args) {
  SceneTween* t = Make(o, SceneTween::Kind::Scale, std::move(args));
  if (!t) return nullptr;
  t->to_ = to;
  return t;
}

SceneTween* Tweens::RotateTo(GameObject* o, Vec3 euler, TweenArgs args) {
  SceneTween* t = Make(o, SceneTween::Kind::Rotate, std::move(args));
  if (!t) return nullptr;
  t->to_ = euler;
  return t;
}

SceneTween* Tweens::ShakePosition(GameObject* o, Vec3 amount, TweenArgs args) {
  SceneTween* t = Make(o, SceneTween::Kind::Shake, std::move(args));
  if (!t) return nullptr;
  t->to_ = amount;
  return t;
}

SceneTween* Tweens::ValueTo(GameObject* o, float from, float to, TweenArgs args) {
  SceneTween* t = Make(o, SceneTween::Kind::Value, std::move(args));
  if (!t) return nullptr;
  t->valueFrom_ = from;
  t->valueTo_ = to;
  return t;
}

SceneTween* Tweens::ColorTo(GameObject* o, Color from, Color to, TweenArgs args) {
  SceneTween* t = Make(o, SceneTween::Kind::Colour, std::move(args));
  if (!t) return nullptr;
  t->colourFrom_ = from;
  t->colourTo_ = to;
  return t;
}

void Tweens::Stop(GameObject* o, bool includeChildren) {
  if (!o) return;
  auto list = includeChildren ? o->GetComponentsInChildren<SceneTween>(true) : o->GetComponents<SceneTween>();
  for (SceneTween* t : list) t->Stop();
}

void Tweens::StopByName(GameObject* o, const std::string& name) {
  auto list = o ? o->GetComponents<SceneTween>() : GameObject::FindObjectsOfType<SceneTween>(true);
  for (SceneTween* t : list)
    if (t->args().name == name) t->Stop();
}

int Tweens::Count(GameObject* o) {
  int n = 0;
  if (o)
    for (SceneTween* t : o->GetComponents<SceneTween>())
      if (!t->finished()) ++n;
  return n;
}

std::string Tweens::RunningName(GameObject* o) {
  if (o)
    for (SceneTween* t : o->GetComponents<SceneTween>())
      if (!t->finished()) return t->args().name;
  return {};
}

}  // namespace engine::tween
