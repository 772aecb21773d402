#include "social/forum/ForumOption.h"

#include "engine/objects/GameObject.h"

namespace social {

ForumOption& ForumOption::On(engine::GameObject& page) {
  if (auto* f = page.GetComponentInChildren<ForumOption>(true)) return *f;
  engine::GameObject* o = engine::GameObject::Create("Forum", &page);
  auto* f = o->AddComponent<ForumOption>();
  f->Build(90.0f, 260.0f);  // between the forum button and the write row
  return *f;
}

}  // namespace social
