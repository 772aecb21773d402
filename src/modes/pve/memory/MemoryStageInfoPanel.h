// The memory lobby's third view: one memory stage's name, text, stamina, drops and three
// quests (MemoryQuestButton rows), the slot restrictions, and its team of five on the ladders'
// team editor: owned heroes and the stage's support heroes (negative ids), kept on the device
// per chapter ("M_TEAM_..."). It shows the stage's story the first time and starts the battle
// with the stage start command, once or as auto repeat.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "modes/ladder/LadderPolicy.h"

class StageInfo;
namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui
namespace heroes {
class MemoryBanSlot;
class RewardHeroButton;
}  // namespace heroes

namespace modes {

class LadderTeamEditor;
class MemoryStagePanel;
class MemoryQuestButton;

class MemoryStageInfoPanel : public engine::Component {
  ENGINE_COMPONENT(MemoryStageInfoPanel, engine::Component)
 public:
  static constexpr int kQuests = 3;
  static constexpr int kDropCells = 4;
  static void Bind(engine::ClassBinder<MemoryStageInfoPanel>& b);
  static MemoryStageInfoPanel* Make(engine::GameObject& parent, MemoryStagePanel* owner);

  void SetStageInfo(StageInfo& stage);
  void SetTeamInfo();
  void SaveTeam();
  void CheckMStory();
  void OnClickStart();
  void ProcessStartQuiz();
  void OnClickAuto();
  void OnClickAutoStart();
  void ProcessStart(bool force);
  void SuccessGameStart(const std::string& answer);
  void ErrorGameStart(const std::string& answer);
  void OnClickBack();
  bool CloseInventory();

  // The team editor's row for this panel.
  LadderPolicy Policy();
  // The rows of the hero list for a slot: every owned hero, or, for a slot with a list, the
  // support heroes and then the owned heroes of the listed bases.
  std::vector<HeroInfo> PickerRows(int slot) const;

  StageInfo* stage() const { return m_stageInfo; }
  const std::vector<int>& teamList() const { return m_nTeamList; }
  const std::map<int, HeroInfo>& supports() const { return m_heroSupport; }
  LadderTeamEditor* editor() const { return m_editor; }
  MemoryQuestButton* quest(int i) const { return i >= 0 && i < kQuests ? i_quests[i] : nullptr; }
  bool banCellShown(int i) const;
  const std::string& autoSprite() const;
  int chapterId() const { return m_nChapterId; }

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  MemoryStagePanel* m_owner = nullptr;
  StageInfo* m_stageInfo = nullptr;
  std::vector<int> m_nTeamList = std::vector<int>(5, 0);
  std::map<int, HeroInfo> m_heroSupport;
  int m_nChapterId = 0;
  bool m_bStarting = false;  // a start is under way

  LadderTeamEditor* m_editor = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelStamina = nullptr;
  engine::ui::Sprite* i_spriteAuto = nullptr;
  std::array<heroes::RewardHeroButton*, kDropCells> i_drops{};
  std::array<MemoryQuestButton*, kQuests> i_quests{};
  std::array<heroes::MemoryBanSlot*, 2> i_banSlots{};
};

}  // namespace modes
