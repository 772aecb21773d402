// A scene object: a name, a tag, a layer, an active flag, a transform and its components. It
// belongs to the scene that was active when it was made, or to the persistent root once marked
// to survive scene changes. Objects are owned by the engine; keep Ref<GameObject> to point at
// one. Destroy is deferred to the end of the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace engine {

class Engine;

class GameObject {
 public:
  // Makes an active object in the active scene, under the parent when one is given.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);

  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) {
    if (layer_ == layer) return;
    layer_ = layer;
    NoteStructureChange(this);
  }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return transform_.parent_; }
  const LifeToken& Life() const { return life_; }
  bool IsDestroying() const { return destroying_; }
  // True once marked to survive scene changes.
  bool IsPersistent() const;
  // The scene this object's root belongs to.
  std::uint32_t sceneId() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying()) out.push_back(t);
    return out;
  }
  // Depth first, this object first; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    VisitTree(includeInactive, [&](const GameObject& o) {
      found = o.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    VisitTree(includeInactive, [&](const GameObject& o) {
      for (T* t : o.GetComponents<T>()) out.push_back(t);
      return true;
    });
    return out;
  }
  // This object, then its parents up to the root.
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent())
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls a method by name on every component of this object (in component order). Returns
  // whether any component had it; with requireReceiver a call that reaches none is logged.
  bool SendMessage(std::string_view method, const Value& arg = {}, bool requireReceiver = false);
  // The same on this object and every active object under it.
  bool BroadcastMessage(std::string_view method, const Value& arg = {}, bool requireReceiver = false);

  // Deferred destruction of an object (with everything under it) or of one component.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Marks a root object (or the root of the given object) to survive scene changes.
  static void DontDestroyOnLoad(GameObject* object);

  // Grows whenever a walk over the objects may find something else: an object or component
  // made, queued for destruction or gone, switched on or off (itself or by a component's enabled
  // flag), given another parent, place among its siblings or layer. Scene objects live on the
  // main thread.
  static std::uint64_t StructureCount() { return structureCount_; }
  // The count of the last such change in this object or anywhere under it (a change takes a
  // new count for the object it happened at and each object above). A list built by a walk
  // under an object (a UI camera's draw list) holds while the object's stamp reads the same.
  std::uint64_t StructureStamp() const { return structureStamp_; }
  // Notes a change at an object (and so under each of its parents); null: one with no place in
  // any tree (a setting that changes every walk).
  // Such a change is one of the subtree's too (Transform::SubtreeStamp).
  static void NoteStructureChange(GameObject* at) { NoteStructureChange(at, true); }
  // The same counts for the changes a walk of the drawn widgets can find: every structure change
  // but a component made, switched or gone whose class is none of those the walks look at
  // (widgets, panels, cameras: see SeenByWidgetWalks). A tween or a script put on a widget's
  // object, or switched, leaves them; a list of widgets found by a walk holds while they hold.
  static std::uint64_t WidgetStructureCount() { return widgetStructureCount_; }
  std::uint64_t WidgetStructureStamp() const { return widgetStructureStamp_; }
  // The same counts for which widgets are under an object, shown or not: every change the
  // widget walks count but an object switched on or off and a component switched. A list of
  // the widgets under an object walked with the switched-off ones, each one's switches read
  // when it is used (a hero slot's glow put on and off), holds while they hold.
  static std::uint64_t WidgetMembershipCount() { return widgetMembershipCount_; }
  std::uint64_t WidgetMembershipStamp() const { return widgetMembershipStamp_; }
  // Notes a change of a component's own state (made, switched, queued for destruction, gone):
  // a change of the widgets' structure too when its class is one the walks look at (`switched`:
  // its enabled flag alone, which leaves which widgets there are).
  static void NoteComponentChange(const Component& component, bool switched = false);
  // Names a class (with every class derived from it) as one the widget walks look at.
  static void SeenByWidgetWalks(const ClassInfo& base);
  // The order objects were made in (every object a larger number than the ones before).
  std::uint64_t creationOrder() const { return order_; }

  // Lookups across all loaded scenes. Find and FindWithTag see active objects only.
  static GameObject* Find(std::string_view name);
  static GameObject* FindWithTag(std::string_view tag);
  static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    VisitAll([&](GameObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return true;
      found = o.GetComponent<T>();
      if (found && !includeInactive && !found->enabled()) found = nullptr;
      return found == nullptr;
    });
    return found;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    VisitAll([&](GameObject& o) {
      if (!includeInactive && !o.activeInHierarchy()) return true;
      for (T* t : o.GetComponents<T>())
        if (includeInactive || t->enabled()) out.push_back(t);
      return true;
    });
    return out;
  }

 private:
  friend class Engine;
  friend class Transform;
  friend class Component;

  GameObject(Engine& engine, std::string name);
  void Attach(std::unique_ptr<Component> component);
  // Visits this object and its descendants depth first while the visitor returns true.
  template <class F>
  bool VisitTree(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    for (GameObject* child : transform_.children_)
      if (!child->VisitTree(includeInactive, visit)) return false;
    return true;
  }
  // Visits every live object in creation order while the visitor returns true.
  static void VisitAll(const std::function<bool(GameObject&)>& visit);
  static Engine& CurrentEngine();
  void RefreshActiveInHierarchy(bool parentActive);

  // `members`: whether the change may change which widgets are under the objects (all but a
  // switch of an object or a component).
  static void NoteStructureChange(GameObject* at, bool forWidgets, bool members = true) {
    ++structureCount_;
    if (forWidgets) ++widgetStructureCount_;
    members = members && forWidgets;
    if (members) ++widgetMembershipCount_;
    for (GameObject* o = at; o; o = o->transform_.parent_) {
      o->structureStamp_ = structureCount_;
      if (forWidgets) o->widgetStructureStamp_ = widgetStructureCount_;
      if (members) o->widgetMembershipStamp_ = widgetMembershipCount_;
    }
    if (at) at->transform_.NoteSubtreeChange();
  }

  inline static std::uint64_t structureCount_ = 0;
  inline static std::uint64_t widgetStructureCount_ = 0;
  inline static std::uint64_t widgetMembershipCount_ = 0;
  inline static std::uint64_t nextOrder_ = 0;
  std::uint64_t structureStamp_ = 0;
  std::uint64_t widgetStructureStamp_ = 0;
  std::uint64_t widgetMembershipStamp_ = 0;
  std::uint64_t order_ = ++nextOrder_;

  Engine& engine_;
  LifeToken life_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  std::size_t slot_ = 0;     // index in the engine's object list
  std::uint32_t scene_ = 0;  // meaningful on roots: the scene id, or the persistent root's
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
  return owner_->GetComponent<T>();
}

}  // namespace engine
