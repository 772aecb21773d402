/*
 * Switches objects on and off, sends messages by method name and looks objects up, while raising
 * the counters that tell cached lists to rebuild. Creation, attaching, queued destruction and the
 * activation callbacks are handed to the engine. Whether an object is on in the hierarchy is
 * stored per object and pushed down the tree when it changes. Callbacks and messages can alter the
 * tree or the component list, so the loops around them use copies, weak references or rechecked
 * bounds.
 */
#include "engine/objects/GameObject.h"

#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/objects/FrameCaches.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine {
namespace {
// Switches the caches off at start when $TESSAR_FRAME_CACHES says so.
[[maybe_unused]] const bool g_frameCachesFromEnvironment = [] {
  const char* v = std::getenv("TESSAR_FRAME_CACHES");
  if (v && std::string_view(v) == "off") frame_caches_detail::on = false;
  return true;
}();
}  // namespace

void SetFrameCaches(bool on) {
  frame_caches_detail::on = on;
  // With no object given, the global counts rise but no object's stamp changes.
  GameObject::NoteStructureChange(nullptr);
}

namespace {
std::vector<const ClassInfo*>& WalkedClasses() {
  // Local to the function, so it is built on first use, even when another file's static
  // initialiser names a class.
  static std::vector<const ClassInfo*> classes;
  return classes;
}
}  // namespace

void GameObject::SeenByWidgetWalks(const ClassInfo& base) {
  std::vector<const ClassInfo*>& classes = WalkedClasses();
  if (std::find(classes.begin(), classes.end(), &base) == classes.end()) classes.push_back(&base);
}

void GameObject::NoteComponentChange(const Component& component, bool switched) {
  const ClassInfo& info = component.GetClass();
  const std::vector<const ClassInfo*>& classes = WalkedClasses();
  // Worked out again once more classes were named since.
  if (info.seenRound != classes.size() + 1) {
    info.seenByWalks = std::any_of(classes.begin(), classes.end(),
                                   [&info](const ClassInfo* c) { return info.IsA(*c); });
    info.seenRound = static_cast<std::uint32_t>(classes.size() + 1);
  }
  NoteStructureChange(component.owner_, info.seenByWalks, !switched);
}

GameObject::GameObject(Engine& engine, std::string name) : engine_(engine), name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

Engine& GameObject::CurrentEngine() { return *Engine::Current(); }

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  return CurrentEngine().NewObject(std::move(name), parent);
}

void GameObject::Attach(std::unique_ptr<Component> component) { engine_.AttachComponent(*this, std::move(component)); }

std::uint32_t GameObject::sceneId() const {
  const GameObject* root = this;
  while (root->parent()) root = root->parent();
  return root->scene_;
}

bool GameObject::IsPersistent() const { return sceneId() == SceneManager::kPersistentScene; }

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Must follow the flag's change and precede the callbacks, so code they run already reads the
  // new counts.
  NoteStructureChange(this, true, false);  // the same objects and widgets under it
  RefreshActiveInHierarchy(parent() ? parent()->activeInHierarchy_ : true);
}

void GameObject::RefreshActiveInHierarchy(bool parentActive) {
  const bool now = parentActive && activeSelf_;
  // Children depend only on this result, so an unchanged one ends the walk. Switching on an object
  // under an inactive parent stops here, with no callbacks.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  Transform::NoteChange();  // caches of what is on read this count too
  if (destroying_) return;
  if (now) {
    engine_.OnActivated(*this);
  } else {
    engine_.OnDeactivated(*this);
  }
  // A callback above may have switched this object again; children follow what holds now.
  const std::vector<GameObject*> children = transform_.children_;
  for (GameObject* child : children) child->RefreshActiveInHierarchy(activeInHierarchy_);
}

bool GameObject::SendMessage(std::string_view method, const Value& arg, bool requireReceiver) {
  bool received = false;
  // Components added by a called method lie past this count and miss the message; the second bound
  // in the loop covers a list that shrank.
  const std::size_t n = components_.size();
  for (std::size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->IsDestroying()) continue;
    const ClassInfo::Method* m = c->GetClass().FindMethod(method, arg);
    if (!m) continue;
    received = true;
    try {
      m->call(*c, arg);
    } catch (...) {
      // One component's exception is reported and the rest still get the message; it counts as
      // received all the same.
      engine_.ReportCallbackError(c, method, std::current_exception());
    }
  }
  if (!received && requireReceiver)
    log::Error("message '" + std::string(method) + "' has no receiver on '" + name_ + "'");
  return received;
}

bool GameObject::BroadcastMessage(std::string_view method, const Value& arg, bool requireReceiver) {
  // Targets are gathered before any call, so a method may change the tree freely. An object
  // switched off by an earlier call still gets the message, while one gone or being destroyed is
  // skipped. Nothing is gathered when this object is itself inactive.
  std::vector<Ref<GameObject>> targets;
  VisitTree(false, [&targets](const GameObject& o) {
    targets.emplace_back(const_cast<GameObject*>(&o));
    return true;
  });
  // SendMessage stands left of the || below so that it runs even after an earlier object has
  // received the message. It is told not to require a receiver, leaving one log line for the whole
  // tree.
  bool received = false;
  for (auto& t : targets)
    if (GameObject* o = t.Get(); o && !o->destroying_) received = o->SendMessage(method, arg, false) || received;
  if (!received && requireReceiver)
    log::Error("message '" + std::string(method) + "' has no receiver under '" + name_ + "'");
  return received;
}

void GameObject::Destroy(GameObject* object) {
  if (object) object->engine_.QueueDestroy(*object);
}

void GameObject::Destroy(Component* component) {
  if (component) component->gameObject().engine_.QueueDestroy(*component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (object) object->engine_.MakePersistent(*object);
}

void GameObject::VisitAll(const std::function<bool(GameObject&)>& visit) { CurrentEngine().ForEachObject(visit); }

GameObject* GameObject::Find(std::string_view name) {
  GameObject* found = nullptr;
  VisitAll([&](GameObject& o) {
    if (o.activeInHierarchy() && o.name() == name) found = &o;
    // Returning false ends the visit, so among equal names the earliest created active object
    // wins.
    return found == nullptr;
  });
  return found;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  VisitAll([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) found = &o;
    return found == nullptr;
  });
  return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  VisitAll([&](GameObject& o) {
    if (o.activeInHierarchy() && o.tag() == tag) out.push_back(&o);
    return true;
  });
  return out;
}

}  // namespace engine
