// One row of the guild lobby's quest list: the quest's title with its goal, the completion and
// participation rewards and the top contributors' gems (hidden without any). Its button opens
// the start popup, which answers the lobby panel given as receiver.
#pragma once

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "guild/quests/GuildQuest.h"
#include "guild/quests/GuildQuestReward.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

namespace guild {

class GuildQuestItem : public engine::Component {
  ENGINE_COMPONENT(GuildQuestItem, engine::Component)
 public:
  static constexpr int kHeight = 112;
  static void Bind(engine::ClassBinder<GuildQuestItem>& b);
  // Builds a row (560 x 108) named `name` under parent at pos.
  static GuildQuestItem* Make(const char* name, engine::GameObject& parent, engine::Vec3 pos, int depth);

  // Fills the row with a quest; the receiver gets the start popup's answer.
  void SetGuildQuestData(const GuildQuest& quest, engine::GameObject* receiver);
  // The row's button: the start popup of its quest.
  void OnClickSelect();

  const GuildQuest& questInfo() const { return m_questInfo; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::GameObject* topPart() const { return i_objTop; }
  engine::ui::Label* topValueLabel() const { return i_labelTopValue; }
  const GuildQuestReward& normalReward() const { return m_rewardNormal; }
  const GuildQuestReward& playReward() const { return m_rewardPlay; }

 private:
  GuildQuest m_questInfo;
  engine::Ref<engine::GameObject> m_objReceiver;  // the lobby panel

  engine::ui::Label* i_labelTitle = nullptr;
  GuildQuestReward m_rewardNormal;
  GuildQuestReward m_rewardPlay;
  engine::GameObject* i_objTop = nullptr;
  engine::ui::Label* i_labelTopTitle = nullptr;
  engine::ui::Label* i_labelTopValue = nullptr;
  engine::ui::Sprite* i_spriteTopIcon = nullptr;
};

}  // namespace guild
