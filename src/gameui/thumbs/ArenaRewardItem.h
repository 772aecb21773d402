// The arena's reward cell: one reward code (or a pair joined by "|") drawn as an icon, a count
// and, for draws and option packs, a name. The arena reward page fills a grid of them; the guild
// reward pages and the world-rank reward list use the pair form.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace gameui {

class ArenaRewardItem : public engine::Component {
  ENGINE_COMPONENT(ArenaRewardItem, engine::Component)
 public:
  static void Bind(engine::ClassBinder<ArenaRewardItem>& b);
  // A cell under parent: a main box (icon, count, name) and a sub box for the second reward.
  static ArenaRewardItem* Make(engine::GameObject& parent, const std::string& name, engine::Vec3 pos);

  void SetReward(const std::string& code);
  // Draws on the given widgets; the name label may be absent.
  static void SetReward(const std::string& code, engine::ui::Sprite* icon, engine::ui::Label* count,
                        engine::ui::Label* name);
  // One code, or two joined by "|": the first in the main box, the second in the sub box; a
  // single code hides the sub box.
  void SetGuildSeasonReward(const std::string& text);
  // Empties the icon and the count (the name stays).
  void ClearReward();

  engine::ui::Sprite* i_spriteThumbnail = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Label* i_labelName = nullptr;  // may be absent
  engine::ui::Sprite* i_spriteSubThumnail = nullptr;
  engine::ui::Label* i_labelSubCount = nullptr;
  engine::ui::Label* i_labelSubName = nullptr;

  // The sub box: the object two levels above the sub icon.
  engine::GameObject* subBox() const;
};

}  // namespace gameui
