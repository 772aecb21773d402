// The wrapper of the offer-wall, install-attribution, analytics and game-community services:
// funnel steps (kept per device so each step is reported once, in order), placements, the
// gem-charge offer, currency, item, content, scenario and custom events, the offer-wall user
// state and community articles. Every report is fire and forget. Scene-object singleton.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "core/base/CSingletonGameObj.h"
#include "net/services/SDKTypes.h"

class StageInfo;

class CSDKManager : public CSingletonGameObj<CSDKManager> {
  ENGINE_COMPONENT(CSDKManager, CSingletonGameObj<CSDKManager>)
 public:
  // The offer wall's placement behind the gem-charge button.
  static constexpr const char* kGemChargePlacement = "GEM_CHARGE";
  // Stored progress of each funnel, and where each starts.
  static std::string FunnelKey(SDKFunnel funnel);
  static int FunnelStart(SDKFunnel funnel) { return funnel == SDKFunnel::SECOND ? 0 : -2; }
  // The event name of a step of the second funnel; empty for steps without one (not reported).
  static std::string SecondFunnelEventName(int step);

  // --- Funnels ---
  // Advances the funnel to the step: every step above the stored one up to it is reported
  // once, in order (second funnel: the named ones only), and the step is stored. A step not
  // above the stored one does nothing.
  void SetFunnel(SDKFunnel funnel, int step);
  int FunnelStep(SDKFunnel funnel) const;

  // --- Placements (only while the offer wall is connected, and never for Apple sign-ins) ---
  void TJShowPlacement(TJPlacementType type);
  void TJShowPlacement(const std::string& name);
  // Whether the gem-charge placement has content; asks for it when not.
  bool IsReadyGemCharge();
  void ShowGemCharge();

  // --- Events ---
  // "Currency" event named after the kind, with the parameter and "Lv<level>".
  void SetTJCurrencyEvent(TJCurrencyEvent kind, const std::string& param);
  // "Item" event "OPTION_CARD" with the two texts, value 0.
  void SetTJItemOptionCardEvent(const std::string& param1, const std::string& param2);
  // "Item" event of a named kind with the parameter and the player level.
  void SetTJItemEvent(const std::string& kind, const std::string& param);
  // The first entry into a mode, by its unlock level.
  void TJSetContentsEvent(int nUnlockLV);
  template <class E>
  requires std::is_enum_v<E>
  void TJSetContentsEvent(E unlockLv) { TJSetContentsEvent(static_cast<int>(unlockLv)); }
  void TJSetCustomEvent(const std::string& name);
  // Scenario events of the stage road and the arenas (arena kinds 0 entry, 1 success, 4 fail).
  void SetTJSenarioStage(const StageInfo& stage, StageScenario kind);
  void SetTJSenarioArena(int grade, int kind);
  void SetTJSenarioQuickDungeon(int nStageId);
  void SetTJSenarioAutoDungeon(int nStageId, int nRepeatCount = 0, const std::string& options = "");
  void SetTJSenarioSpecialDungeonKey(int nChapterId);
  void SetTJLevelUpEvent(int nLevel);
  // An attribution event; LEVEL_UP carries the account's level and a score of 1,
  // BONUS_CLAIMED the text as its content. Reserved kinds send nothing.
  void SetEvent(SDKEvent kind, const std::string& text = "");

  // --- Offer-wall user state (the player model calls these as the account changes) ---
  void SetTJUserId(const std::string& id);
  void SetTJUserLevel(int level);
  void SetTJFriendCount(int count);
  void SetTJCohort(int index, const std::string& value);
  void SetTJUserTag(const std::string& tag, bool add);

  // --- Game community ---
  // Opens the article in the player's language.
  void ShowCommunityArticle(const std::string& article);

 private:
  static std::string LevelText();
};
