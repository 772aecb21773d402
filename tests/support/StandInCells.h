// Plain cells for the pages whose cells another library builds, so a test of the page alone
// has cells to read: a pickup board cell (its cover while covered, else the reward drawn into
// its reward cell) and a defence-war reward cell (the code as text and a bonus mark).
// Install() puts both makers into LobbyHooks' neighbours.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"
#include "gameui/thumbs/AwarGachaItem.h"
#include "gameui/thumbs/PickupRewardCell.h"

namespace engine::ui {
class Label;
}

namespace testsupport {

class StandInPickupItem : public gameui::IPickupItem {
 public:
  StandInPickupItem(engine::GameObject& parent, int position,
                    std::function<void(const std::string&, engine::GameObject&)> drawReward);
  void SetData(const std::string& strReward, int nIndex, bool isGet) override;
  engine::GameObject& gameObject() override { return *m_object; }
  int index() const { return m_nIndex; }
  const std::string& reward() const { return m_strReward; }
  bool isCovered() const;

 private:
  engine::GameObject* m_object = nullptr;
  engine::GameObject* m_cover = nullptr;
  engine::GameObject* m_cell = nullptr;  // the reward cell under the cover
  std::function<void(const std::string&, engine::GameObject&)> m_drawReward;
  int m_nIndex = 0;
  std::string m_strReward;
};

class PlainAwarGachaItem : public gameui::AwarGachaItem {
  ENGINE_COMPONENT(PlainAwarGachaItem, gameui::AwarGachaItem)
 public:
  static PlainAwarGachaItem* Make(engine::GameObject& parent, int index);
  void SetItemInfo(const std::string& code, int bonus) override;
  void ShowBonus() override;
  const std::string& code() const { return m_code; }

 private:
  engine::ui::Label* m_label = nullptr;
  engine::GameObject* m_bonus = nullptr;
  std::string m_code;
  int m_nBonus = 0;
};

// Both makers, into the process's lobby hooks (after the client's reset).
void InstallStandInCells();

}  // namespace testsupport
