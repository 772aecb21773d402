// The guild quest view: the running quest's title, its completion, participation and top
// contributor rewards, the guild's, the player's and the members' progress bars, the go-to
// button that leads to the mode where the quest is played, and the completed state with the
// daily reset time. The guild lobby shows it in its quest popup; the quest popup's guild tab
// hosts one too and sends it "CheckGuildMission" by name when the tab opens.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "guild/GuildMemberInfo.h"
#include "guild/quests/GuildQuestReward.h"
#include "guild/quests/GuildQuestType.h"
#include "lobby/neighbours/LobbyNeighbours.h"
#include "net/commands/GuildQuestCommands.h"

namespace engine::ui {
class Button;
class Label;
class ProgressBar;
class TweenAlpha;
}  // namespace engine::ui

namespace guild {

class GuildQuestInfo : public engine::Component, public lobby::IGuildMissionView {
  ENGINE_COMPONENT(GuildQuestInfo, engine::Component)
 public:
  // The stored id of the last guild quest this device showed.
  static constexpr const char* kStoredQuestKey = "GUILD_QUEST";
  static void Bind(engine::ClassBinder<GuildQuestInfo>& b);
  // Builds the view (about 600 x 500, centred) under parent.
  static GuildQuestInfo* Make(engine::GameObject& parent);

  // Hides the body and asks the server for the running quest.
  void CheckGuildMission() override;
  // The answer of that request.
  void SetData(const std::string& answer);
  // Fills the view from a quest object (with the three counts the client adds) and the rows.
  void SetQuestData(const net::guild::QuestObject& quest, const std::vector<GuildMemberInfo>& members);
  // The members' contribution ranking with the rows of the last fill.
  void ShowMembersInfo();
  // Leads to the mode of the running quest's kind, behind that mode's checks.
  void MoveToQuest();

  // Called after the go-to button has left for another screen (a host popup closes itself).
  std::function<void()> onMoved;

  // Read by tests and the routes.
  std::optional<GuildQuestType> questType() const { return m_guildQuestType; }
  const std::vector<GuildMemberInfo>& members() const { return m_guildMembers; }
  engine::GameObject* body() const { return i_objBody; }
  engine::GameObject* progressPart() const { return i_objProgress; }
  engine::GameObject* completePart() const { return i_objComplete; }
  engine::GameObject* moveButton() const { return i_objMove; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* questLabel() const { return i_labelQuest; }
  engine::ui::Label* myLabel() const { return i_labelMy; }
  engine::ui::Label* memberLabel() const { return i_labelMember; }
  engine::ui::Label* topValueLabel() const { return i_labelTopValue; }
  engine::ui::Label* resetLabel() const { return i_labelReset; }
  engine::ui::ProgressBar* questBar() const { return i_barQuest; }
  engine::ui::ProgressBar* myBar() const { return i_barMy; }
  engine::ui::ProgressBar* memberBar() const { return i_barMember; }
  const GuildQuestReward& normalReward() const { return m_rewardNormal; }
  const GuildQuestReward& playReward() const { return m_rewardPlay; }
  engine::ui::TweenAlpha* nextFade(int i) const { return i_tweenNext[i]; }

 private:
  void SetRewards(const net::guild::QuestObject& quest);
  void SetProgress(const net::guild::QuestObject& quest);
  void SetComplete(bool complete);
  void PlayNext(int which);

  std::vector<GuildMemberInfo> m_guildMembers;     // the rows of the last fill
  std::optional<GuildQuestType> m_guildQuestType;  // kept when a fill names no kind

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelTopTitle = nullptr;
  engine::ui::Label* i_labelTopValue = nullptr;
  engine::ui::Sprite* i_spriteTopIcon = nullptr;
  GuildQuestReward m_rewardNormal;
  GuildQuestReward m_rewardPlay;
  engine::GameObject* i_objProgress = nullptr;
  engine::ui::ProgressBar* i_barQuest = nullptr;
  engine::ui::ProgressBar* i_barMy = nullptr;
  engine::ui::ProgressBar* i_barMember = nullptr;
  engine::ui::Label* i_labelQuest = nullptr;
  engine::ui::Label* i_labelMy = nullptr;
  engine::ui::Label* i_labelMember = nullptr;
  engine::GameObject* i_objMove = nullptr;
  engine::GameObject* i_objComplete = nullptr;
  engine::ui::Label* i_labelReset = nullptr;
  engine::ui::Label* i_labelNext[2] = {};
  engine::ui::TweenAlpha* i_tweenNext[2] = {};
};

}  // namespace guild
