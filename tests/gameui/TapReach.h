// What a finger reaches on a screen: every shown object under a root that takes touches (a
// button, a toggle, a hero cell: any touch receiver) is looked up as a player sees it, and a
// touch at the centre of what shows of it must land on that very object through the UI
// cameras' raycast. The screens' tap tests use it to catch a receiver with no touchable widget,
// a touchable child or a blocker over it, and a camera that takes no input.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Finder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UICamera.h"

namespace taptest {

// The path of names from the scene's root to an object ("UIRoot/Panel/BtnClose").
inline std::string PathOf(const engine::GameObject& o) {
  std::string out = o.name();
  for (const engine::GameObject* p = o.parent(); p; p = p->parent()) out = p->name() + "/" + out;
  return out;
}

// One line per shown touch receiver under root that a touch at its centre does not reach: its
// path and what the touch landed on instead.
inline std::vector<std::string> UnreachedReceivers(const engine::GameObject& root) {
  std::vector<std::string> out;
  std::vector<const engine::GameObject*> todo{&root};
  while (!todo.empty()) {
    const engine::GameObject* o = todo.back();
    todo.pop_back();
    if (!o->activeInHierarchy()) continue;
    for (const engine::GameObject* child : o->transform().children()) todo.push_back(child);
    bool receives = false;
    for (engine::Component* c : o->GetComponents<engine::Component>())
      // A scroll view takes the drags its children pass up, not taps of its own.
      if (dynamic_cast<engine::ui::TouchReceiver*>(c) && !dynamic_cast<engine::ui::ScrollView*>(c) &&
          c->isActiveAndEnabled())
        receives = true;
    if (!receives) continue;
    const auto seen = engine::ui::FindOnScreen(*o);
    if (!seen) continue;  // nothing of it shows: no finger can aim at it
    const auto hit = engine::ui::UICamera::Raycast(seen->centre());
    if (hit.widget && &hit.widget->gameObject() == o) continue;
    out.push_back(PathOf(*o) + " -> " + (hit.widget ? PathOf(hit.widget->gameObject()) : std::string("nothing")));
  }
  return out;
}

// The same over every scene root that holds an active UI camera.
inline std::vector<std::string> UnreachedReceivers() {
  std::vector<const engine::GameObject*> roots;
  for (engine::ui::UICamera* cam : engine::ui::UICamera::DrawOrder()) {
    const engine::GameObject* r = &cam->gameObject();
    while (r->parent()) r = r->parent();
    if (std::find(roots.begin(), roots.end(), r) == roots.end()) roots.push_back(r);
  }
  std::vector<std::string> out;
  for (const engine::GameObject* r : roots)
    for (std::string& line : UnreachedReceivers(*r)) out.push_back(std::move(line));
  return out;
}

}  // namespace taptest
