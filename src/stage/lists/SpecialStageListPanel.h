// The lobby panel SPECIAL_STAGE: the special chapters the player can play now or open with
// keys, built from the player's open list (the open-list command) and the running stage
// events in a fixed order, each chapter once with its longest time; the key-count row stands
// between the open chapters and those that need keys.
#pragma once

#include <string>

#include "data/tables/OrderedMap.h"
#include "engine/routines/Routine.h"
#include "lobby/LobbyPanel.h"

namespace engine::ui {
class Label;
}
class SpecialChapterButton;
class KeyInfoScript;

class SpecialStageListPanel : public LobbyPanel {
  ENGINE_COMPONENT(SpecialStageListPanel, LobbyPanel)
 public:
  static void Bind(engine::ClassBinder<SpecialStageListPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);

  void OnActive() override;
  void OnRefresh() override;
  void GetStageList();
  void SetStageList(const std::string& answer);
  void AddChapterButton(int nChapterId, int nEndTime, bool bOwn, bool bFree, const std::string& strPrice = {});
  void SetPlayerKeyInfo();
  void OnClickSchedule();
  void OnClickBack();
  // Lays the table's cells out top-down by their folded or unfolded heights.
  void Reposition();

  // The chapter ids of the list, in table order (the key row as 0).
  std::vector<int> listedChapters() const;
  SpecialChapterButton* Cell(int chapterId) const;
  KeyInfoScript* keyInfo() const { return m_objKeyInfo; }
  int lastOpenChapter() const { return m_nLastOpenChapter; }

  engine::GameObject* i_tableStage = nullptr;
  engine::ui::Label* i_labelAutoTicket = nullptr;

 protected:
  void OnEntranceFinished() override;

 private:
  KeyInfoScript* m_objKeyInfo = nullptr;
  int m_nLastOpenChapter = 0;
  bool m_bOpening = false;  // the panel is opening and its first list has not come yet
  OrderedMap<int, SpecialChapterButton*> m_dicAddedChapter;
  std::vector<engine::GameObject*> m_order;  // the table's children in order
};
