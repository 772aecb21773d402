// The popup the guild lobby opens when the server reports a guild rank reward the player has
// just been paid: the guild's rank (its rank sprite and number) and the reward row of that rank
// in one or two slots, in a weekly or a season body that opens with a scale tween.
#pragma once

#include <string>

#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class Sprite;
class TweenScale;
}  // namespace engine::ui

namespace guild {

class GuildEnterRewardPopup : public engine::Component {
  ENGINE_COMPONENT(GuildEnterRewardPopup, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GuildEnterRewardPopup>&) {}
  // The two bodies under parent; the weekly body starts hidden.
  static GuildEnterRewardPopup* Make(engine::GameObject& parent);

  // The rank, the number of the reward row ("GUILD_RANK_REWARD_{n}" or
  // "GUILD_SEASON_RANK_REWARD_{n}"); the count is the server's and not shown.
  void SetWeeklyGradeInfo(int rank, int rewardNo, int count);
  void SetSeasonGradeInfo(int rank, int rewardNo, int count);
  // Draws one code on an icon and its count label (GuildRewardCode's rules).
  static void SetReward(const std::string& code, engine::ui::Sprite* icon, engine::ui::Label* count);

  struct Body {
    engine::GameObject* root = nullptr;
    engine::ui::TweenScale* tween = nullptr;
    engine::ui::Sprite* rankSprite = nullptr;
    engine::ui::Label* rankLabel = nullptr;
    engine::GameObject* slot[2] = {};  // the slots' holders
    engine::ui::Sprite* icon[2] = {};
    engine::ui::Label* count[2] = {};
  };
  const Body& weekly() const { return m_weekly; }
  const Body& season() const { return m_season; }

 private:
  void SetGradeInfo(bool season, int rank, int rewardNo);
  static Body MakeBody(engine::GameObject& parent, const char* name, const char* titleKey);

  Body m_weekly, m_season;
};

}  // namespace guild
