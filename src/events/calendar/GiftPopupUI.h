// The daily hero gift page of the common popup (GIFT_RECOMMEND): a chain of gifts claimed one at
// a time after a waiting time, at most four a day; kind 1 is a scrolling chain of 20, kind 2 a
// chain of 4. It keeps the two local reminders' due times and the lobby's access-reward timer,
// and opens the login calendar of a "profile.connect.reward.php" answer. Opened by
// PopupUI::ShowGiftPopup (the benefits board, the `gift` route).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "lobby/AccessRewardButton.h"

class CLobbyUIManager;
class UIReuseableGrid;
namespace engine::ui {
class ScrollView;
}

namespace events {

class GiftPopupUI : public engine::Component, public popupmenu::IGiftPanel {
  ENGINE_COMPONENT(GiftPopupUI, engine::Component)
 public:
  static constexpr int kDailyLimit = 4;
  static void Bind(engine::ClassBinder<GiftPopupUI>& b);
  static void Register();

  // --- Rules, read by tests ---
  // The hero id that titles gift `index` of a kind; 0 past the list or for another kind.
  static int TitleHeroId(int kind, int index);
  // The chain's length: 20 for kind 1, 4 otherwise.
  static int Limit(int kind) { return kind == 1 ? 20 : 4; }
  // The scroll position that brings the next gift into view.
  static float ScrollValue(int kind, int maxCount);
  // A UTC Unix time as the reminders store it ("2026-06-30T15:00:00+00:00").
  static std::string StoredUtc(std::int64_t unixSeconds);
  static std::string RewardReminderKey();
  static std::string TomorrowReminderKey();

  void Show() override;
  void OnClickHeroGift();
  void ShowRecommend();
  void OnClickRecommend();
  void AchieveHeroGift();
  void CheckDailyRewardEvent();
  void CheckDaily7RewardEvent();
  // Opens the calendar layout an answer names (the benefits board calls it with its own answer).
  static void InternalShowCalendar(const std::string& answer);
  void ShowCalendar(const std::string& answer);
  void SetHeroGift(const std::string& answer);
  void SuccessGetHeroGift(const std::string& answer);
  void Error(const std::string& answer);
  void ErrorReward(const std::string& answer);
  void OnClickClose();
  // The grid's cell method: the gift at a data index.
  void FillCell(engine::GameObject& cell, int index);

  // Read by tests and screenshots.
  engine::GameObject* heroGiftView() const { return i_objHeroGift; }
  engine::ui::Label* titleLabel() const { return i_labelHeroGiftTitle; }
  UIReuseableGrid* grid() const { return i_gridHeroGift; }
  engine::GameObject* scrollBar() const { return i_scrollHeroGift; }
  const std::vector<AccessRewardButton::Info>& cells() const { return m_cells; }
  float scrollValue() const { return m_fScrollValue; }
  int heroGiftType() const { return m_nHeroGiftType; }
  bool achieved() const { return m_bAchieved; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void RequestState();
  engine::Routine ScrollToNext(float value);
  void ApplyScroll(float value);

  engine::GameObject* i_objHeroGift = nullptr;
  engine::ui::Label* i_labelHeroGiftTitle = nullptr;
  UIReuseableGrid* i_gridHeroGift = nullptr;
  engine::ui::ScrollView* i_scrollView = nullptr;
  engine::GameObject* i_scrollHeroGift = nullptr;  // the scroll bar, shown for kind 1
  engine::ui::Sprite* i_scrollThumb = nullptr;
  CLobbyUIManager* m_uiManager = nullptr;
  int m_nHeroGiftType = 0;
  int m_nCurrentRewardCount = 0;
  bool m_bAchieved = false;  // a claim succeeded since the page was last enabled
  bool m_bClaiming = false;  // a claim is on its way; a second tap sends nothing
  std::vector<AccessRewardButton::Info> m_cells;
  float m_fScrollValue = 0.0f;
};

}  // namespace events
