// The defence war's item-draw page of the result popup: the reward cells come out one by one
// (0.5 s each), hold 3.5 s, then a great or perfect bonus multiplies them, and the end buttons
// come: draw again for gems through the defence-war panel, or close. One skip runs all of it
// five times faster until the end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/UITween.h"
#include "gameui/thumbs/AwarGachaItem.h"

namespace gacha {

// `AWarInfoPanel.OnClickAwarGacha` of the panel that drew: checks the gem price, confirms and
// sends the next draw, whose answer opens the page again. Unset, "OnClickAwarGacha" is called
// by name on the panel.
using AwarInfoPanelRetry = std::function<void(engine::GameObject* awarInfoPanel)>;
AwarInfoPanelRetry& AwarRetry();

// The page's reward cells are the defence war's (LobbyHooks' neighbours.awarGachaItems); without
// them the page shows its banners and buttons over an empty row.
class AwarGachaResultDetail : public engine::Component {
  ENGINE_COMPONENT(AwarGachaResultDetail, engine::Component)
 public:
  static constexpr int kCells = 10;
  static void Bind(engine::ClassBinder<AwarGachaResultDetail>& b);
  static AwarGachaResultDetail* Create(engine::GameObject& parent);

  // Reward codes (the first kCells; the rest is logged), the bonus (0 none, 1 great,
  // 2 perfect), the gem price of another draw and the panel that draws again.
  void SetItems(const std::vector<std::string>& items, int nBonus, int nNextPrice, engine::GameObject* awarInfoPanel);
  void OnClickNext();
  void OnClickSkip();
  void OnClickRetry();
  void OnClickCombineNext();
  void FinishedCardSet();

  bool skipLock() const { return m_bSkipLock; }
  bool endButtonsShown() const;
  int itemCount() const { return m_nItemCount; }
  const std::vector<gameui::AwarGachaItem*>& cells() const { return i_gachaOptionCard; }

  std::vector<gameui::AwarGachaItem*> i_gachaOptionCard;
  engine::GameObject* i_objNext = nullptr;
  engine::ui::UITweener* i_tweenExitGacha = nullptr;
  engine::ui::Label* i_labelRetryPrice = nullptr;
  engine::GameObject* i_objPerfectBonus = nullptr;
  engine::ui::Label* i_labelPerfectBonus = nullptr;
  engine::GameObject* i_objGreatBonus = nullptr;
  engine::ui::Label* i_labelGreatBonus = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine ShowGachaItem();
  engine::Routine ShowGachaResult();
  void StartBonus();

  bool m_bSkipLock = false;
  int m_nBonus = 0;
  int m_nNextPrice = 0;
  int m_nItemCount = 0;
  bool m_bSetInfo = false;
  bool m_bBonusStarted = false;
  std::vector<std::string> m_items;
  engine::Ref<engine::GameObject> m_awarInfoPanel;
};

}  // namespace gacha
