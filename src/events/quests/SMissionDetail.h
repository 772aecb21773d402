// The sub-quest popup (the common popup's SMISSION page): one of the three chains, the beginner
// lessons (S1-S9), the lecture (S11-S19, a step a day while the sub-quest event runs, then its
// finish S20, never claimed) and the intermediate lessons (S21-S29, then the mark S30). It draws
// the chain's reward cells, the current step's condition and one button that claims a finished
// step (the next step is added and the rewards shown) or goes to where the step is played.
// Opened by the main screen's lesson and lecture buttons, the start-up popup chain and the
// benefits board.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "data/player/UserInfo.h"
#include "data/rules/CUtils.h"
#include "engine/objects/Component.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Label.h"
#include "events/quests/SMissionRewardItem.h"
#include "lobby/main/MainMissionDetail.h"

class CLobbyUIManager;
namespace engine::ui {
class Button;
}

namespace events {

class SMissionDetail : public engine::Component, public popupmenu::ISMissionPanel {
  ENGINE_COMPONENT(SMissionDetail, engine::Component)
 public:
  using SubQuestType = CUtils::SubQuestType;
  static constexpr int kCells = 9;  // nine steps a chain
  static void Bind(engine::ClassBinder<SMissionDetail>& b);
  static void Register();

  // The popup layer's request: chain 1, 2 or 3.
  void ShowInfo(int subQuestKind) override;
  void ShowInfo(SubQuestType nSubQuestType);
  void SetTitle(SubQuestType nSubQuestType);
  void SetQuestList(SubQuestType nSubQuestType);
  // False when the lecture has no step and the popup closed.
  bool SetQuestList2();
  void GetSMissionData();
  void SetInfo(const std::string& answer);

  void OnClickOK();
  void OnClickSkip();
  void OnClickClose();
  void DoComplete();
  void OnResultComplete(const std::string& answer);
  // A refused claim: the quest list as it was before the claim, drawn again.
  void OnFailComplete(const std::string& answer);
  void FinishedGacha();
  // Goes to where the current step is played, by its quest kind.
  void MoveToQuest();
  // The sub-quest chains' go-to row of a quest kind: the main quest line's row where the two
  // agree, the chains' own where they differ.
  static MainMissionDetail::QuestRoute RouteOf(QuestType type);

  // --- Rules, read by tests ---
  // A lecture step's day after the event's start: "S12" 1 to "S19" 8; 0 for any other id.
  static int DayOffset(const std::string& id);
  // The yyyyMMddHH stamp a lecture step opens at: the event's start stamp plus the days;
  // nothing when the start does not read.
  static std::optional<int> OpeningStamp(int eventStartStamp, int dayOffset);
  // The moment a yyyyMMddHH stamp names; hour 24 is midnight starting the next day.
  static std::optional<engine::DateTime> OpeningMoment(int stamp);
  // The step a claimed step hands on to: "S9" to "S21", "S29" to "S30", other last steps none
  // (empty); any other step the next number.
  static std::string NextStepId(const QuestInfo& step);
  // Starts a NEW step: PROGRESS with the progress the player already has, COMPLETE at its goal.
  static void StartStep(UserQuest& quest, int userLevel, int currentNormalStage);
  // Read by tests and screenshots.
  // The chain's current step, looked up in the player's quest list each time (an answer's
  // "user_data" rebuilds the list); null when the chain has none.
  UserQuest* current() const { return CUtils::GetSubQuest(m_nSubQuestType); }
  SubQuestType subQuestType() const { return m_nSubQuestType; }
  SMissionRewardItem* cell(int i) const { return i_rewardItems[static_cast<std::size_t>(i)]; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* classTitleLabel() const { return i_labelCurrentClassTitle; }
  engine::ui::Label* classDescLabel() const { return i_labelCurrentClassDesc; }
  engine::ui::Label* buttonLabel() const { return i_labelCurrentButton; }
  engine::ui::Button* okButton() const { return i_buttonOK; }
  engine::GameObject* buttonEffect() const { return i_objButtonEffect; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  // The quest save with this page as receiver: through the lobby manager, or straight to the
  // request queue outside the lobby.
  void Save(const std::string& completedId, const std::string& ok, const std::string& fail);
  // Starts the current step when it is NEW and saves every quest.
  void StartIfNew();
  // The chain's step appended as a new one (progress -1, NEW).
  static void AppendNew(const std::string& id);
  static bool HasSubQuest(const std::string& id);

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelCurrentClassTitle = nullptr;
  engine::ui::Label* i_labelCurrentClassDesc = nullptr;
  engine::ui::Label* i_labelCurrentButton = nullptr;
  engine::ui::Button* i_buttonOK = nullptr;
  engine::GameObject* i_objButtonEffect = nullptr;
  std::vector<SMissionRewardItem*> i_rewardItems;
  engine::GameObject* closeButtonObject = nullptr;
  CLobbyUIManager* m_uiManager = nullptr;
  SubQuestType m_nSubQuestType = SubQuestType::SUB_QUEST_1;
  // The quest list as it was before the claim in flight; restored when the claim is refused.
  std::vector<UserQuest> m_questsBeforeClaim;
  bool m_isClaiming = false;
};

}  // namespace events
