// The pillage PvP lobby panel (lobby menu PVP_INFO): the battle tickets with their refill
// countdown and the day's loot (step 1, search), then the matched opponent's team with the loot
// a win brings and its chance badge (step 2: start, search again or revenge), over the three
// PvP teams on the shared ladder editor. Opening asks for the PvP main answer; a search asks
// for an opponent at its rising price; the start asks the server (or the revenge's start) and
// then CGameManager::PVPGameStart (commands in net::pvp). A battle mail's revenge opens it through "Revenge".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/game/PlayerInfo.h"
#include "engine/objects/Ref.h"
#include "lobby/LobbyPanel.h"
#include "modes/pvp/TicketTimer.h"

namespace engine::ui {
class Label;
class Sprite;
class TweenPosition;
class TweenScale;
}  // namespace engine::ui

namespace modes {

class LadderSlotButton;
class LadderTeamEditor;

class PVPInfoPanel : public LobbyPanel {
  ENGINE_COMPONENT(PVPInfoPanel, LobbyPanel)
 public:
  static constexpr int kOpponentSlots = 5;
  static constexpr int kMaxPriceStep = 16;
  static void Bind(engine::ClassBinder<PVPInfoPanel>& b);
  static engine::GameObject* Make(engine::GameObject& parent);
  // The price key of a search count: "PVP_PLAY_{n}", n held to 1..16.
  static std::string PriceKey(int findCount);

  void OnActive() override;
  void OnClose() override;
  bool CloseInnerPopup() override;
  // Back from the background the tickets are asked again, unless an opponent is shown or
  // coming (a search out, a match answer being shown), or a start is under way.
  void OnApplicationPause(bool paused) override;

  // --- Main request and answer ---
  void ShowInfo();
  void ShowInfos(const std::string& answer);
  // --- Search ---
  void OnClickFindDefender();
  void OnClickRefresh();
  void FindDefender();
  void ShowDefender(const std::string& answer);
  void SetDefender();
  // The chance badge's entrance (a bonus type of 2 or more): a bigger badge moves up into the
  // badge's place and shrinks to it; its end calls FinishedAnimateChance.
  void ShowChance(int bonusType);
  // The entrance's end: the animation and the search dim go, the badge stays and the loot shows.
  void FinishedAnimateChance();
  // --- Start ---
  // A running shield (not a shield plus) first asks, in the shield's panel, whether to attack
  // anyway: the attack ends it. Its Attack calls StartPastShield.
  void OnClickStart();
  void StartPastShield();
  void ProcessStart();
  // The step 1 shield button: the item shop's shield page (through lobby::ShieldScreens).
  void OnClickShield();
  void SuccessGameStart(const std::string& answer);
  void ErrorGameStart(const std::string& answer);
  // --- Revenge: "attacker,message id" (a third number is ignored) ---
  void Revenge(const std::string& ids);
  void ShowRevenge(const std::string& answer);
  void ProcessRevenge();
  void OnClickBack();

  // Read-only views for tests and routes.
  LadderTeamEditor* editor() const { return m_editor; }
  const std::optional<DefenderInfo>& opponent() const { return m_defenderInfoData; }
  TicketTimer& tickets() { return m_tickets; }
  int findCount() const { return m_nFindCount; }
  bool freeRetry() const { return m_isFreeRetry; }
  std::int64_t messageId() const { return m_nMessageId; }
  bool step1Shown() const;
  bool step2Shown() const;
  bool searching() const;
  std::string ticketText() const;
  std::string priceText() const;
  std::string priceIcon() const;  // the currency icon beside the first step's price
  std::string lootText() const;
  // The first chance badge's text, empty while it is hidden.
  std::string chanceText() const;
  // Badge i's text (0 or 1), empty while it is hidden.
  std::string chanceBadgeText(int i) const;
  bool vsEffectShown() const;
  engine::GameObject* vsEffect() const { return i_objVSEffect.Get(); }
  std::string chanceLine() const;
  bool chanceAnimating() const;
  bool searchDimShown() const;
  engine::GameObject* chanceAnimation() const { return i_objChanceAnimation.Get(); }
  int chanceFinishes() const { return m_nChanceFinishes; }
  std::string titleText() const;
  std::string leaderText() const;
  LadderSlotButton* opponentSlot(int i) const { return i_objDefenderHeros[i]; }

 protected:
  void Awake() override;
  // A lobby that opened straight into this panel (after a pillage battle) shows the game tip
  // the battle asked for, up to level 50.
  void OnEntranceFinished() override;

 private:
  // The first visit's tutorial step 20 (page 4301), once, while the panel switch runs.
  void CheckTutorial();
  void SetPrices();
  void StoreReminder(int extraSeconds);
  void ShowOpponentSlots();
  // The versus effect with the match sound and the loot labels, at once without a chance badge,
  // else at the badge's end.
  void AnimateVSEffect();
  void HideChance();
  void HideBadges();
  void ShowStep(int step);
  engine::Routine CO_SetDefender();
  engine::Routine CO_UpdateCoolTime();
  const HeroInfo* OpponentHero(int index) const;

  std::optional<DefenderInfo> m_defenderInfoData;
  std::optional<std::int64_t> m_previousOpponent;  // the last opponent shown, for "battle_old"
  std::int64_t m_nMessageId = 0;                   // a revenge's battle mail; 0 for a search
  int m_nFindCount = 1;
  bool m_isFreeRetry = false;
  bool m_isStatusSetDefender = false;
  bool m_bGameStart = false;
  bool m_bFirstPanel = false;  // the lobby opened with this panel
  int m_nSearchTipIndex = 0;
  int m_nChanceType = 0;      // the bonus type of the badge flying in
  int m_nChanceFinishes = 0;  // chance entrances finished (each calls FinishedAnimateChance once)
  TicketTimer m_tickets;
  int m_nDailyPoint = 0, m_nDailyItem = 0;
  LadderTeamEditor* m_editor = nullptr;
  engine::RoutineHandle m_coolRoutine, m_defenderRoutine;

  engine::Ref<engine::GameObject> i_objPvPInfo, i_objStep1Button, i_objStep2Button, i_objDefender;
  engine::Ref<engine::GameObject> i_buttonFind, i_buttonFind2, i_buttonRevenge, i_objSearching;
  engine::ui::Label* i_labelTicket = nullptr;
  engine::ui::Label* i_labelDailyPoint = nullptr;
  engine::ui::Label* i_labelDailyItem = nullptr;
  engine::ui::Label* i_labelPvpFindCoin1 = nullptr;
  engine::ui::Label* i_labelPvpFindCoin2 = nullptr;
  std::array<engine::ui::Sprite*, 2> i_spritePriceIcon{};  // the currency beside each price
  engine::ui::Label* i_labelDefenderTitle = nullptr;
  engine::ui::Label* i_labelDefenderLeader = nullptr;
  engine::ui::Label* i_labelDefenderPower = nullptr;
  engine::ui::Label* i_labelGetItem = nullptr;
  engine::ui::Label* i_labelGetCoin = nullptr;
  engine::ui::Label* i_labelGetPoint = nullptr;
  engine::ui::Sprite* i_spriteRewardIcon = nullptr;
  engine::ui::Label* i_labelSearchTip = nullptr;
  engine::ui::Label* i_labelChance = nullptr;
  // The chance's two badges: by the opponent's name and under the loot it multiplies.
  engine::ui::Sprite* i_spriteChanceBadge[2] = {};
  engine::ui::Label* i_labelChanceBadge[2] = {};
  // The versus effect between the two teams when the loot shows: a flash and "VS" that grow in
  // and fade, then hide.
  engine::Ref<engine::GameObject> i_objVSEffect;
  engine::ui::Sprite* i_spriteVSFlash = nullptr;
  // The badge's entrance: a big badge with its own label, moved and shrunk by two tweens.
  engine::Ref<engine::GameObject> i_objChanceAnimation, i_objSearchDim;
  engine::ui::Sprite* i_spriteChanceAnimation = nullptr;
  engine::ui::Label* i_labelChanceAnimation = nullptr;
  engine::ui::TweenPosition* i_tweenChancePosition = nullptr;
  engine::ui::TweenScale* i_tweenChanceScale = nullptr;
  std::vector<LadderSlotButton*> i_objDefenderHeros;
};

}  // namespace modes
