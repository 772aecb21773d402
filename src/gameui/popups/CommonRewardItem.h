// The reward row with names: a rank title and up to N rewards, each an icon, a count and a
// name. The Sanc ladder's grade and season lists (a subclass there) and the defence-war
// result popup use it.
#pragma once

#include <string>
#include <vector>

#include "engine/messages/Value.h"
#include "engine/objects/Component.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class CommonRewardItem : public engine::Component {
  ENGINE_COMPONENT(CommonRewardItem, engine::Component)
 public:
  static constexpr int kSlots = 4;

  engine::ui::Label* i_labelRankName = nullptr;  // optional
  engine::ui::Grid* i_grid = nullptr;
  // Parallel arrays; a name may be absent. A reward slot is the object two levels above its icon.
  std::vector<engine::ui::Sprite*> i_spriteSubThumnail;
  std::vector<engine::ui::Label*> i_labelSubCount;
  std::vector<engine::ui::Label*> i_labelSubName;

  static engine::GameObject* MakeRow(engine::GameObject& parent);

  virtual void SetReward(const engine::Value& row);
  virtual void SetReward(const std::string& strReward, const std::string& strRankName, const std::string& strRankTitle);
  void SetReward(const std::string& code, engine::ui::Sprite* icon, engine::ui::Label* count, engine::ui::Label* name);

  static void Bind(engine::ClassBinder<CommonRewardItem>& b) {
    b.Method("SetReward", static_cast<void (CommonRewardItem::*)(const engine::Value&)>(&CommonRewardItem::SetReward));
  }
};
