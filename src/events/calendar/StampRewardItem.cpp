#include "events/calendar/StampRewardItem.h"

using namespace engine;

namespace events {

StampRewardItem* StampRewardItem::Make(GameObject& parent, const std::string& name, Vec3 position) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition(position);
  auto* c = root->AddComponent<StampRewardItem>();
  c->tokens.Build(*root, {0, 6, 0}, 52, {0, -28, 0}, 14);
  return c;
}

void StampRewardItem::SetInfo(const std::string& code) {
  tokens.HideAll();
  tokens.Apply(StampRewardLook(code));
}

}  // namespace events
