// The level-up event's reward board (the common popup's LEVELUP_REWARD page): one row a
// player level ("L{level}"), the event's time left counted down in real time, and the claim of
// the first unclaimed row once the player's level reaches it. Claimed rows are the row keys in
// the player's quest list. The close button closes as a cancel, the back key as an OK (the main
// screen's "RefreshEvent").
#pragma once

#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

class UIReuseableGrid;
namespace engine::ui {
class ScrollView;
}

namespace events {

class FestivalRewardPopup;

// One row: its level, reward and state.
class FestivalRewardButton : public engine::Component {
  ENGINE_COMPONENT(FestivalRewardButton, engine::Component)
 public:
  static constexpr int kWidth = 600;
  static constexpr int kHeight = 110;
  static void Bind(engine::ClassBinder<FestivalRewardButton>& b);
  static engine::GameObject* Make(engine::GameObject& parent, FestivalRewardPopup* popup);

  // The grid's call: the row of that place in the popup's list.
  void SetItemInfoAt(const engine::Value& place);
  void SetItemInfo(FestivalRewardPopup* popup, const std::string& key, const std::string& code);
  void SetBlank();
  void OnClick();

  bool isSelectable() const { return m_bIsSelectable; }
  const std::string& key() const { return m_strKey; }

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Sprite* i_spriteBody = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::GameObject* i_objLight = nullptr;
  engine::GameObject* i_objDone = nullptr;

 private:
  FestivalRewardPopup* m_objTargetObject = nullptr;
  std::string m_strKey;
  bool m_bIsSelectable = false;
};

class FestivalRewardPopup : public engine::Component, public popupmenu::IFestivalRewardPanel {
  ENGINE_COMPONENT(FestivalRewardPopup, engine::Component)
 public:
  struct Row {
    std::string key;   // "L{level}"
    std::string code;  // the reward code
  };
  static void Bind(engine::ClassBinder<FestivalRewardPopup>& b);
  static void Register();

  void Show() override;
  void CheckItemInfo();
  void RequestReward(const std::string& key);
  const std::string& GetTargetKey() const { return m_targetKey; }

  void SaveItemInfoRefresh(const std::string& answer);
  void ItemInfoRefresh();
  void ItemInfoRefreshAnswer(const std::string& answer) { (void)answer, ItemInfoRefresh(); }
  void ErrorToast(const std::string& answer);
  void OnClickReward();
  void OnClickClose();

  const std::vector<Row>& rows() const { return m_eventItemList; }
  const Row* RowAt(int index) const;
  int remainTime() const { return m_nRemainTime; }
  engine::ui::Label* timeLabel() const { return i_labelTime; }
  // The shown row of a list place, or null.
  FestivalRewardButton* ShownRow(int index) const;

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Routine UpdateTime();

  engine::ui::Label* i_labelTime = nullptr;
  UIReuseableGrid* i_gridEventItem = nullptr;
  engine::ui::ScrollView* i_scroll = nullptr;
  std::vector<Row> m_eventItemList;
  int m_nEventPoint = 0;    // kept from the answer, not shown
  int m_nRemainTime = 0;    // seconds until the event ends
  std::string m_targetKey;  // the next row to claim
  engine::RoutineHandle m_routineTime{};
};

}  // namespace events
