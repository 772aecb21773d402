/*
 * Turns game moments into calls on the offer wall, analytics, attribution and community services,
 * all reached through PlatformServices. Most methods build their names and texts from the
 * arguments and the account's current level, send them, and keep nothing. Funnels are the
 * exception: their progress lives in the stored settings, and SetFunnel compares against it to
 * decide which steps are still to be reported. Placement requests pass through one shared check,
 * while showing content that has already arrived does not.
 */
#include "net/services/CSDKManager.h"

#include <algorithm>

#include "data/player/CUserData.h"
#include "data/tables/EnumNames.h"
#include "data/tables/StageInfo.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/MemberHandler.h"
#include "net/services/PlatformServices.h"
#include "net/services/ServiceLog.h"

namespace {
services::PlatformServices& CSDKManagerPlatform() { return services::PlatformServices::Current(); }
std::string Text(std::int64_t n) { return std::to_string(n); }
int Level() { return CUserData::Instance().userInfoData.nLevel; }
// Offer-wall placements are not used for Apple sign-ins.
bool PlacementsAllowed() {
  // Without a connection nothing is requested, whoever is signed in. The next test asks IsValid
  // before Instance, so a player with no member handler yet counts as not signed in with Apple.
  if (!CSDKManagerPlatform().offerwall().IsConnected()) return false;
  return !(MemberHandler::IsValid() && MemberHandler::Instance().IsApple());
}
}  // namespace

// The switch has no default, so a value outside the listed kinds falls through to the empty text.
// The three name functions below work the same way.
std::string SDKEventName(SDKEvent e) {
  switch (e) {
    case SDKEvent::LEVEL_UP: return "LEVEL_UP";
    case SDKEvent::TUTORIAL_START: return "TUTORIAL_START";
    case SDKEvent::TUTORIAL_COMPLETE: return "TUTORIAL_COMPLETE";
    case SDKEvent::FIRST_REGION_STAGE_CLEAR: return "FIRST_REGION_STAGE_CLEAR";
    case SDKEvent::BONUS_CLAIMED: return "BONUS_CLAIMED";
  }
  return "";
}

std::string TJCurrencyEventName(TJCurrencyEvent e) {
  switch (e) {
    case TJCurrencyEvent::GET_GEM: return "GET_GEM";
    case TJCurrencyEvent::USE_GEM: return "USE_GEM";
    case TJCurrencyEvent::GET_COIN: return "GET_COIN";
    case TJCurrencyEvent::USE_COIN: return "USE_COIN";
  }
  return "";
}

std::string TJPlacementName(TJPlacementType t) {
  switch (t) {
    case TJPlacementType::APP_LAUNCH: return "APP_LAUNCH";
    case TJPlacementType::ENTER_GACHA: return "ENTER_GACHA";
    case TJPlacementType::COMING_SOON: return "COMING_SOON";
  }
  return "";
}

std::string StageScenarioName(StageScenario s) {
  switch (s) {
    case StageScenario::START: return "START";
    case StageScenario::CLEAR: return "CLEAR";
    case StageScenario::RETRY_GEM: return "RETRY_GEM";
    case StageScenario::RETRY_AD: return "RETRY_AD";
    case StageScenario::FAIL: return "FAIL";
  }
  return "";
}

// Level 12 gives "Lv12". The level is read at the moment of the call, so an event sent after a
// level-up carries the new one.
std::string CSDKManager::LevelText() { return engine::ui::Format("Lv{0}", Level()); }

// --- Funnels ---

std::string CSDKManager::FunnelKey(SDKFunnel funnel) { return "SDK_FUNNEL_" + Text(static_cast<int>(funnel)); }

std::string CSDKManager::SecondFunnelEventName(int step) {
  // The second funnel follows the first-session road; its named steps are 1 to 20.
  if (step < 1 || step > 20) return "";
  return "SECOND_FUNNEL_" + Text(step);
}

// The start doubles as the default for a funnel with nothing stored, so a fresh device has reached
// 0 in the second funnel and -2 in the others.
int CSDKManager::FunnelStep(SDKFunnel funnel) const {
  // A step below the start can only come from a damaged settings file; reading it as the
  // start keeps the next advance from walking (and reporting) a long run of steps.
  return std::max(engine::StoredSettings::Current().GetInt(FunnelKey(funnel), FunnelStart(funnel)),
                  FunnelStart(funnel));
}

// Stores first, then reports the gap. A fresh first-type funnel advanced to 1 reports -1, 0 and 1;
// calling again with 1 or less returns at once.
void CSDKManager::SetFunnel(SDKFunnel funnel, int step) {
  const int reached = FunnelStep(funnel);
  if (step <= reached) return;
  auto& settings = engine::StoredSettings::Current();
  settings.SetInt(FunnelKey(funnel), step);
  // Saved before the reports go out, so an interruption here can lose a step but does not report
  // it twice.
  settings.Save();
  const int number = static_cast<int>(funnel);
  for (int s = reached + 1; s <= step; ++s) {
    if (funnel == SDKFunnel::SECOND) {
      const std::string name = SecondFunnelEventName(s);
      // Steps without a name are passed over yet still count as reached: from 19 to 22 only step
      // 20 is reported, and 22 is what was stored.
      if (!name.empty()) CSDKManagerPlatform().offerwall().Funnel(number, s, name);
    } else {
      CSDKManagerPlatform().offerwall().Funnel(number, s, "");
    }
  }
}

// --- Placements ---

void CSDKManager::TJShowPlacement(TJPlacementType type) {
  const std::string name = TJPlacementName(type);
  if (name.empty()) {
    // A kind without a name leaves a log record with its number, whereas the text overload drops
    // an empty name silently.
    services::Record("offerwall", "UnknownPlacement", {Text(static_cast<int>(type))});
    return;
  }
  TJShowPlacement(name);
}

void CSDKManager::TJShowPlacement(const std::string& name) {
  if (name.empty() || !PlacementsAllowed()) return;
  CSDKManagerPlatform().offerwall().RequestPlacement(name);
}

// The answer is about this moment: when content is missing it is requested and false comes back,
// so the caller has to ask again later. Content that is already there counts as ready even where
// new requests are not allowed.
bool CSDKManager::IsReadyGemCharge() {
  if (CSDKManagerPlatform().offerwall().IsContentReady(kGemChargePlacement)) return true;
  if (PlacementsAllowed()) CSDKManagerPlatform().offerwall().RequestPlacement(kGemChargePlacement);
  return false;
}

// Does nothing while the content is missing and does not request it; IsReadyGemCharge is the call
// that does.
void CSDKManager::ShowGemCharge() {
  if (CSDKManagerPlatform().offerwall().IsContentReady(kGemChargePlacement))
    CSDKManagerPlatform().offerwall().ShowContent(kGemChargePlacement);
}

// --- Events ---

void CSDKManager::SetTJCurrencyEvent(TJCurrencyEvent kind, const std::string& param) {
  CSDKManagerPlatform().offerwall().TrackEvent("Currency", TJCurrencyEventName(kind), param, LevelText(), 0);
}

void CSDKManager::SetTJItemOptionCardEvent(const std::string& param1, const std::string& param2) {
  CSDKManagerPlatform().offerwall().TrackEvent("Item", "OPTION_CARD", param1, param2, 0);
}

void CSDKManager::SetTJItemEvent(const std::string& kind, const std::string& param) {
  CSDKManagerPlatform().offerwall().TrackEvent("Item", kind, param, LevelText(), 0);
}

// Reports to two services in different forms. For unlock level 10 and player level 12 the offer
// wall gets "UNLOCK_LV_10" with "Lv12", and analytics gets the bare numbers 10 and 12.
void CSDKManager::TJSetContentsEvent(int nUnlockLV) {
  CSDKManagerPlatform().offerwall().TrackEvent("Contents", "UNLOCK_LV_" + Text(nUnlockLV), LevelText(), "", 0);
  CSDKManagerPlatform().analytics().Event("contents_enter", {{"unlock_lv", Text(nUnlockLV)}, {"level", Text(Level())}});
}

void CSDKManager::TJSetCustomEvent(const std::string& name) {
  if (name.empty()) return;
  CSDKManagerPlatform().offerwall().TrackEvent("Custom", name, "", "", 0);
}

void CSDKManager::SetTJSenarioStage(const StageInfo& stage, StageScenario kind) {
  const std::string type(EnumName(stage.nStageType));
  // The event is named after the stage type, with "STAGE" standing in when the type has no name. A
  // START sends a second event, "stage_entry", after this one.
  CSDKManagerPlatform().analytics().Event(type.empty() ? "STAGE" : type, {{"kind", StageScenarioName(kind)},
                                                                          {"stage_id", Text(stage.nId)},
                                                                          {"level", Text(Level())}});
  if (kind == StageScenario::START)
    CSDKManagerPlatform().analytics().Event("stage_entry", {{"stage_id", Text(stage.nId)}});
}

// The kind numbers have gaps: 2 and 3, like other unlisted values, still send the event, with the
// grade and an empty kind.
void CSDKManager::SetTJSenarioArena(int grade, int kind) {
  std::string name;
  switch (kind) {
    case 0: name = "ENTRY"; break;
    case 1: name = "SUCCESS"; break;
    case 4: name = "FAIL"; break;
    default: break;  // other kinds are sent with an empty kind
  }
  CSDKManagerPlatform().analytics().Event("ARENA", {{"kind", name}, {"grade", Text(grade)}});
}

void CSDKManager::SetTJSenarioQuickDungeon(int nStageId) {
  CSDKManagerPlatform().analytics().Event("QUICK_DUNGEON", {{"stage_id", Text(nStageId)}, {"level", Text(Level())}});
}

// Sends two events, and the option event goes out even with the default repeat of 0 and empty
// options. It carries no stage id, which is in the first event alone.
void CSDKManager::SetTJSenarioAutoDungeon(int nStageId, int nRepeatCount, const std::string& options) {
  CSDKManagerPlatform().analytics().Event("AUTO_DUNGEON", {{"stage_id", Text(nStageId)}});
  CSDKManagerPlatform().analytics().Event("AUTO_DUNGEON_OPTION",
                                          {{"repeat", Text(nRepeatCount)}, {"options", options}});
}

void CSDKManager::SetTJSenarioSpecialDungeonKey(int nChapterId) {
  CSDKManagerPlatform().analytics().Event("SPECIAL_DUNGEON_KEY", {{"chapter_id", Text(nChapterId)}});
}

// Takes the level from the argument, unlike SetEvent, which reads it from the account.
void CSDKManager::SetTJLevelUpEvent(int nLevel) {
  CSDKManagerPlatform().analytics().Event("level_up", {{"level", Text(nLevel)}});
}

// The text is used by BONUS_CLAIMED alone; the other kinds ignore it.
void CSDKManager::SetEvent(SDKEvent kind, const std::string& text) {
  switch (kind) {
    case SDKEvent::LEVEL_UP:
      // The reader calls this after it stored the new level.
      CSDKManagerPlatform().analytics().Attribution("level_achieved", {{"level", Text(Level())}, {"score", "1"}});
      break;
    case SDKEvent::TUTORIAL_START: CSDKManagerPlatform().analytics().Attribution("tutorial_start", {}); break;
    case SDKEvent::TUTORIAL_COMPLETE: CSDKManagerPlatform().analytics().Attribution("tutorial_complete", {}); break;
    case SDKEvent::FIRST_REGION_STAGE_CLEAR:
      CSDKManagerPlatform().analytics().Attribution("first_region_stage_clear", {});
      break;
    case SDKEvent::BONUS_CLAIMED:
      CSDKManagerPlatform().analytics().Attribution("bonus_claimed", {{"content", text}});
      break;
    default: break;  // reserved kinds send nothing
  }
}

// --- Offer-wall user state ---

void CSDKManager::SetTJUserId(const std::string& id) { CSDKManagerPlatform().offerwall().SetUserId(id); }
void CSDKManager::SetTJUserLevel(int level) { CSDKManagerPlatform().offerwall().SetUserLevel(level); }
void CSDKManager::SetTJFriendCount(int count) { CSDKManagerPlatform().offerwall().SetFriendCount(count); }
void CSDKManager::SetTJCohort(int index, const std::string& value) {
  CSDKManagerPlatform().offerwall().SetCohort(index, value);
}
void CSDKManager::SetTJUserTag(const std::string& tag, bool add) {
  CSDKManagerPlatform().offerwall().SetUserTag(tag, add);
}

// --- Game community ---

void CSDKManager::ShowCommunityArticle(const std::string& article) {
  // The locale is read on each call, so a language change applies to the next article opened.
  CSDKManagerPlatform().community().OpenArticle(article, engine::ui::Localization::locale());
}
