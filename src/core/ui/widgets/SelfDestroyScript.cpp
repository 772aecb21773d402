#include "core/ui/widgets/SelfDestroyScript.h"

#include <memory>

#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"

void SelfDestroyScript::Start() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  const double until = e->time().time + static_cast<double>(fTime);
  auto id = std::make_shared<engine::Engine::HookId>(0);
  engine::Ref<engine::GameObject> object(&gameObject());
  // A frame hook rather than a routine: routines stop while the object is switched off.
  *id = e->AddHook(engine::FramePhase::LateUpdate, [e, id, object, until] {
    engine::GameObject* o = object.Get();
    if (o && e->time().time < until) return;
    if (o) engine::GameObject::Destroy(o);
    e->RemoveHook(*id);
  });
}
