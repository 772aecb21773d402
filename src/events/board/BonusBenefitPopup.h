// The benefits board: the common popup's BONUS_BENEFIT page, a list of banners, one per running
// offer, asked of the server at every opening ("epopup.main.php") in its three groups. A banner
// opens its offer's screen; while the board's open state is OPENED, those screens come back to
// the board when they close. Closing the board sets the main screen's benefits mark.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/ui/BonusBenefitOpenState.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "events/board/BonusBenefitPopupItem.h"

namespace net::board {
struct MainAnswer;
}

namespace tavrik {

class BonusBenefitPopup : public engine::Component, public BonusBenefitOpenState {
  ENGINE_COMPONENT(BonusBenefitPopup, engine::Component)
 public:
  using BannerData = BonusBenefitPopupItem::BannerData;
  using Types = BonusBenefitPopupItem::Types;
  static void Bind(engine::ClassBinder<BonusBenefitPopup>& b);

  // Fills the board's panel (CoreHooks::benefitBoard.show): the board component on it, shown.
  static void ShowOn(engine::GameObject& panel);

  void Show();
  // Shows the board again only while the open state is OPENED.
  bool TryShow();
  void OnClickClose();

  void HandleDataRecv(const std::string& answer);
  void BuildBanners();
  void ClearItems();
  int CountNotifyMark() const;
  void Handle_DidClickItem(const BannerData& data);
  void HandleDailyAttendance(const std::string& answer);
  void HandleLoginCampaign(const std::string& answer);
  void Handle_PopupHide() {}

  // --- Rules, read by tests and the bench ---
  // A banner record from the server's fields; `nowUtc` is the device's UTC time in seconds.
  static BannerData FromServer(const std::string& ekey, bool mark, std::int64_t retime, std::int64_t nowUtc);
  // The board's banners in display order: groups 1, 2, 3, unknown kinds dropped.
  static std::vector<BannerData> Ordered(const net::board::MainAnswer& answer, std::int64_t nowUtc);

  // The login calendar that an attendance or campaign answer opens (installed by the calendar
  // screens); without it the answer is logged.
  inline static std::function<void(const std::string& answer)> showCalendar;

  const std::vector<BannerData>& bannerDatas() const { return m_bannerDatas; }
  const std::vector<BonusBenefitPopupItem*>& items() const { return m_items; }
  bool isServerRespond() const { return m_isServerRespond; }
  engine::GameObject* grid() const { return m_itemGrid ? &m_itemGrid->gameObject() : nullptr; }
  engine::ui::Button* closeButton() const { return m_btnClose; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDisable() override;

 private:
  engine::Routine CO_Show();
  engine::Routine UpdateServerData();
  engine::Routine CO_SafeClose();

  engine::ui::Button* m_btnClose = nullptr;
  engine::ui::Grid* m_itemGrid = nullptr;
  engine::ui::ScrollView* m_scroll = nullptr;
  BonusBenefitPopupItem* m_srcItem = nullptr;  // the template, itself the first banner
  engine::RoutineHandle m_routineShow{};
  engine::RoutineHandle m_routineSafeClose{};
  bool m_isServerRespond = false;               // the banner answer has arrived
  bool m_isBackKeyMine = false;                 // the last back press reached the board
  std::vector<BonusBenefitPopupItem*> m_items;  // the banners shown, the template first
  std::vector<BannerData> m_bannerDatas;        // in display order
};

}  // namespace tavrik
