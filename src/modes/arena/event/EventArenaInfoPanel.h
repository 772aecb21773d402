// The event arena's lobby panel (lobby menu EVENT_ARENA_INFO): a timed league arena with the
// player's event grade or top rank, the season and cool-time countdowns, the daily points, the
// season's ban code and per-slot hero rules, rented heroes, and one six-slot team kept on the
// device (edited on the ladders' team editor with the event arena's row). The start checks the
// team, asks the server for an opponent (the event start, no team sent) and starts the
// battle through CGameManager::EventArenaGameStart (commands in net::eventarena).
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/ui/OverlayCountdown.h"
#include "data/game/HeroInfo.h"
#include "data/game/PlayerInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "modes/ladder/LadderPanel.h"
#include "modes/ladder/LadderPolicy.h"

namespace net::eventarena {
struct MainAnswer;
}
namespace heroes {
class MemoryBanSlot;
}

namespace modes {

class LadderTeamEditor;
class ArenaMasterRankPopup;
class ArenaRankBonusPopup;

class EventArenaInfoPanel : public LadderPanel {
  ENGINE_COMPONENT(EventArenaInfoPanel, LadderPanel)
 public:
  static constexpr int kSlots = 6;
  static constexpr int kArenaType = 10;
  static constexpr int kBanUpperCode = 69;
  static constexpr int kCoinItem = 17;
  static constexpr int kIconItem = 33;
  static constexpr const char* kTeamPrefix = "E_A_TEAM";

  static void Bind(engine::ClassBinder<EventArenaInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);
  // Whether a slot's rule admits a base hero: no rule (slot beyond the rules, or an empty
  // text) admits all; else one of its comma-separated numbers must be the base hero id.
  static bool CheckBanSlot(const std::vector<std::string>& rules, int baseHeroId, int slot);
  // The master line's share: the whole per cent of rank among count, 0 when count is 0.
  static int RankShare(int rank, int count);
  // The event arena's row of the ladders' table, lent this panel's team, rules and rentals.
  LadderPolicy Policy();

  void OnActive() override;
  void OnClose() override;

  // --- Main request and answer ---
  void GetServerData();
  void SetInfo(const std::string& answer);
  void ErrorArena(const std::string& answer);
  void SetGradeInfo(int grade, int star, int rank, int count, int target);
  void SetBanList(const std::vector<int>& banList);
  void SetBanInfo(int code);
  std::string GetBanName(int code) const;
  bool IsBanHero(const HeroInfo& hero) const;
  bool IsBanTeam() const;
  void SetRent(const std::string& text);
  // The picker's rows for a slot: with a rule, the rented heroes first (unfiltered) then the
  // owned heroes the rule admits; without, the owned heroes; each part sorted by the stored key
  // with the id as its prefix.
  std::vector<HeroInfo> PickerRows(int slot) const;
  static std::vector<HeroInfo> PickerRowsFor(const std::map<int, HeroInfo>& rented,
                                             const std::vector<std::string>& rules, int slot);

  // --- Start ---
  void OnClickStart();
  void ProcessStart();
  void SetDefender(const std::string& answer);
  void GameStart();
  void SuccessGameStart(const std::string& answer);
  void ErrorGameStart(const std::string& answer);
  void SaveTeam();

  // --- Other buttons ---
  void OnClickAd();
  void OnCompleteAd();
  void ShowArenaShop();
  void ShowMasterRanking();
  void OnClickHelpButton();
  void OnClickRewardHelpButton();
  void RefreshPlayerStatPanel();

  // Read by tests and screenshots.
  int arenaCost() const { return m_nArenaCost; }
  int coolTime() const { return m_nCoolTime; }
  int remainTime() const { return m_nRemainTime; }
  int banList() const { return m_nBanList; }
  int championPiece() const { return m_nChampionPiece; }
  bool gameStart() const { return m_bGameStart; }
  bool isPossible() const;
  const std::vector<std::string>& slotBans() const { return m_strSlotBans; }
  const std::map<int, HeroInfo>& heroSupport() const { return m_heroSupport; }
  std::vector<int>& teamList() { return m_nTeamList; }
  LadderTeamEditor* editor() const { return m_editor; }
  bool basicShown() const;
  bool normalSetShown() const;
  bool adSetShown() const;
  bool slotRuleShown(int slot) const;
  heroes::MemoryBanSlot* slotRule(int slot) const { return i_slotBans[slot]; }
  engine::ui::Label* arenaTypeLabel() const { return i_labelArenaType; }
  engine::ui::Label* gradeLabel() const { return i_labelGrade; }
  engine::ui::Label* masterLeft() const { return i_labelMasterLeft; }
  engine::ui::Label* masterRight() const { return i_labelMasterRight; }
  engine::GameObject* masterInfo() const { return i_objMasterInfo; }
  engine::GameObject* feverMark() const { return i_objFeverTime; }
  engine::ui::Label* remainTimeLabel() const { return i_labelRemainTime; }
  engine::ui::Label* banLabel() const { return i_labelBan; }
  engine::ui::Label* dailyPointLabel() const { return i_labelDailyPoint; }
  const DefenderInfo* defender() const { return m_defenderInfoData ? &*m_defenderInfoData : nullptr; }
  ArenaMasterRankPopup* rankPopup() const { return m_rankPopup; }
  ArenaRankBonusPopup* rankBonusPopup() const { return m_rankBonusPopup; }

 protected:
  void Awake() override;
  void OnDisable() override;
  // Back from the background: the panel asks again, unless a start is under way.
  bool ReloadsOnResume() const override;
  void Reload() override { GetServerData(); }
  const char* LogArea() const override { return "event arena"; }

 private:
  void ApplyMain(const net::eventarena::MainAnswer& a);
  void ShowButtonSet(bool normal);
  void ShowSeasonText(int t);
  void UpdateArenaEndRemainTime();
  void UpdateTime();
  void BadAnswer(const std::string& what, const std::string& error);
  std::array<const HeroInfo*, kSlots> TeamHeroes() const;
  int TeamCost() const;

  int m_nArenaCost = 0;
  int m_nCoolTime = 0;
  int m_nRemainTime = 0;
  int m_nBanList = 0;
  int m_nChampionPiece = 0;
  int m_nBanChampion1 = 0;
  int m_nBanChampion2 = 0;
  std::vector<std::string> m_strSlotBans;
  std::map<int, HeroInfo> m_heroSupport;  // rented heroes by minus their hero id
  std::vector<int> m_nTeamList = std::vector<int>(kSlots, 0);
  bool m_isSetTeam = false;
  bool m_bGameStart = false;
  std::optional<DefenderInfo> m_defenderInfoData;
  CountdownSlot m_seasonCountdown;
  CountdownSlot m_coolCountdown;
  LadderTeamEditor* m_editor = nullptr;
  ArenaMasterRankPopup* m_rankPopup = nullptr;
  ArenaRankBonusPopup* m_rankBonusPopup = nullptr;

  engine::GameObject* i_objArenaBasic = nullptr;
  engine::GameObject* i_objGradeBlock = nullptr;
  engine::ui::Sprite* i_spriteGrade = nullptr;
  engine::ui::Label* i_labelGrade = nullptr;
  engine::GameObject* i_objMasterInfo = nullptr;
  engine::ui::Label* i_labelMasterLeft = nullptr;
  engine::ui::Label* i_labelMasterRight = nullptr;
  engine::ui::Label* i_labelArenaType = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::GameObject* i_objFeverTime = nullptr;
  engine::ui::Label* i_labelRemainTime = nullptr;
  engine::ui::Label* i_labelRemainTime2 = nullptr;
  engine::ui::Label* i_labelDailyPoint = nullptr;
  engine::ui::Label* i_labelBan = nullptr;
  std::array<heroes::MemoryBanSlot*, kSlots> i_slotBans{};
  engine::GameObject* i_objButtonSetNormal = nullptr;
  engine::GameObject* i_objButtonSetAd = nullptr;
  engine::GameObject* i_btnAdButton = nullptr;
  engine::ui::Label* i_labelAdRefreshTime = nullptr;
};

}  // namespace modes
