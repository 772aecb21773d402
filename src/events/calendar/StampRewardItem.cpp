#include "events/calendar/StampRewardItem.h"

#include "engine/application/Log.h"

using namespace engine;

namespace events {

StampRewardItem* StampRewardItem::Make(GameObject& parent, const std::string& name, Vec3 position) {
  GameObject* root = GameObject::Create(name, &parent);
  root->transform().SetLocalPosition(position);
  auto* c = root->AddComponent<StampRewardItem>();
  // The icons are sized to 100 by the reading rules; the slot draws them at half size.
  root->transform().SetLocalScale({kScale, kScale, 1.0f});
  c->tokens.Build(*root, {0, 12, 0}, 100, {0, -50, 0}, 14);
  c->tokens.i_labelCount->SetFontSize(34);
  return c;
}

void StampRewardItem::SetInfo(const std::string& code) {
  tokens.HideAll();
  const RewardCellLook look = StampRewardLook(code);
  if (look.rule == RewardCellRule::OTHER) log::Warning("stamp", "no rule reads the reward code \"" + code + "\"");
  tokens.Apply(look);
}

}  // namespace events
