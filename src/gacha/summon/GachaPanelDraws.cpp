// The summon screen's hero draws: every draw button with its price check and confirmation, the
// draw command in its four forms, the answers handed to the result popup, the step after the
// popup closes and the result page's retry.
#include <algorithm>

#include "core/assets/CSoundManager.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "data/tables/QuestType.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/summon/GachaItemScript.h"
#include "gacha/summon/GachaPanel.h"
#include "lobby/CLobbyUIManager.h"
#include "lobby/LobbyHooks.h"
#include "net/CWWWConnect.h"
#include "net/commands/GachaCommands.h"
#include "net/services/CSDKManager.h"
#include "net/services/CVideoAdsManager.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {

// Each paid draw button plays a click, looks up a price row, runs the price check and stores the
// draw in member fields, which the confirmation's named callback or the result page's retry later
// reads. Price texts are a letter followed by an amount, and a missing row comes back empty apart
// from its id. List draws and event draws build different request texts, but all of them leave
// through one sender and share one success and one fail callback. The gold flag is set before
// sending and read again when the answer arrives, so it must still describe the draw being
// answered.
ItemPriceInfo PriceRow(const char* id) {
  const auto* found = CGameManager::Instance().GameData().dicItemPriceData.Find(id);
  if (found && *found) return **found;
  ItemPriceInfo none;
  none.strId = id;
  return none;
}
// num(R): the amount after the price text's letter.
int Num(const ItemPriceInfo& row) { return row.strPrice.empty() ? 0 : CUtils::ParseInt(row.strPrice.substr(1)); }

bool IsPremiumCode(const std::string& code) {
  return code == "itemShopPremiumGacha" || code == "itemShopPremiumGacha_10";
}
// The gachas whose ten-draw may be on sale.
bool SaleApplies(int id) { return id == 2 || (id >= 100 && id <= 199 && id != 116); }

}  // namespace

// With no premium tile in the list this is false, and the button takes the paid path.
bool GachaPanel::PremiumTileFree() const {
  const GachaItemScript* premium = FindGachaItem(GachaType::GACHA_PREMIUM);
  return premium && premium->PremiumGachaFree();
}

// The callback is passed as text, so the compiler cannot check it: renaming DoProcessGacha or
// DoEventGacha means changing the strings at the callers too. No draw data travels with it, which
// is why callers fill the prepared-draw fields first.
void GachaPanel::Confirm(int amount, const std::string& okMethod) {
  PopupUI::Instance().Show("", Format(Localization::Get("CONFIRM_GEM_CONSUME"), amount), 2, &gameObject(), okMethod);
}

// The name asked about must be the one Send registers, "SuccessGacha", or a pending draw would go
// unnoticed.
bool GachaPanel::AwaitsAnswer(const char* successMethod) const {
  return CWWWConnect::Instance().AwaitsAnswer(&gameObject(), successMethod);
}

void GachaPanel::Send(const std::string& text) {
  CWWWConnect::Instance().Connect(text, &gameObject(), "SuccessGacha", "FailGacha");
}

// --- Buttons ---

void GachaPanel::OnClickPremiumSingle() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (PremiumTileFree()) {
    // The prepared draw is stored before the ad starts, because OnFreePremiumAdsFinished sends
    // whatever these fields hold. This path needs neither the price check nor a confirmation.
    m_itemPriceInfo = PriceRow("GACHA_P");
    m_nGachaCount = 1;
    m_isEventDraw = false;
    CVideoAdsManager::Instance().ShowAd(&gameObject(), "OnFreePremiumAdsFinished");
    return;
  }
  const ItemPriceInfo row = PriceRow("GACHA_P");
  if (!CUtils::CheckBeforeBuy(row.strPrice, true)) return;
  m_itemPriceInfo = row;
  m_nGachaCount = 1;
  m_isEventDraw = false;
  Confirm(Num(row), "DoProcessGacha");
}

void GachaPanel::OnFreePremiumAdsFinished() {
  // ProcessGacha reads the flag while building the request text, inside this call, so it can be
  // cleared straight after. Left set, it would mark later paid list draws as free.
  isFreePremium = true;
  DoProcessGacha();
  isFreePremium = false;
  if (GachaItemScript* premium = FindGachaItem(GachaType::GACHA_PREMIUM)) premium->SetPremiumGachaFree(false);
  // The page shows the paid draw from now on, even when no list tile carried the free mark.
  SetInfoGacha();
  // Done after SetInfoGacha so that these states are the last ones applied. The gem object appears
  // only for gacha 2 or 3.
  premiumAdsObject->SetActive(false);
  premiumNoticeObject->SetActive(false);
  premiumGemObject->SetActive(m_nGachaIndex == 2 || m_nGachaIndex == 3);
}

void GachaPanel::OnClickPremiumMulti() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  const ItemPriceInfo row = PriceRow("GACHA_P10");
  const auto sale = m_dicGachaEvent.find(m_nGachaIndex);
  // A sale entry replaces the row's price text: a sale value of 2500 becomes "G2500", and both the
  // check and the confirmation use it.
  const std::string price = sale != m_dicGachaEvent.end() ? Format("G{0}", sale->second) : row.strPrice;
  if (!CUtils::CheckBeforeBuy(price, true)) return;
  // The row is kept with its list price; ProcessGacha looks the sale up again when it builds the
  // request.
  m_itemPriceInfo = row;
  m_nGachaCount = 10;
  m_isEventDraw = false;
  Confirm(price.empty() ? 0 : CUtils::ParseInt(price.substr(1)), "DoProcessGacha");
}

// Event draws remember only the server code and count, since their request carries no price.
// Nothing is stored until the price check passes, so a refused tap leaves the earlier prepared
// draw intact for a retry.
void GachaPanel::PrepareEvent(const char* rowId, int count) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  const ItemPriceInfo row = PriceRow(rowId);
  if (!CUtils::CheckBeforeBuy(row.strPrice, true)) return;
  m_strGachaCode = row.strServerCode;
  m_nGachaCount = count;
  m_isEventDraw = true;
  Confirm(Num(row), "DoEventGacha");
}

void GachaPanel::OnClickRateSingle() { PrepareEvent("GACHA_P", 1); }
void GachaPanel::OnClickRateMulti() { PrepareEvent("GACHA_P10", 10); }
void GachaPanel::OnClickEventGachaSingle() { PrepareEvent("GACHA_P", 1); }
void GachaPanel::OnClickEventGachaMulti() { PrepareEvent("GACHA_P10", 10); }

// Friendship draws go out at once, without a confirmation. The multi price is the single price
// times the count: "F100" with a count of 10 is checked as "F1000".
void GachaPanel::FriendshipDraw(bool isEvent, bool isMulti) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  const ItemPriceInfo row = PriceRow("GACHA_F");
  const int count = isMulti ? m_nFriendshipMultiCount : 1;
  const std::string price = isMulti ? Format("F{0}", Num(row) * count) : row.strPrice;
  if (!CUtils::CheckBeforeBuy(price, true)) return;
  // Kept as the prepared draw, so the result page's retry repeats this friendship draw.
  m_nGachaCount = count;
  m_isEventDraw = isEvent;
  if (isEvent) {
    m_strGachaCode = row.strServerCode;
    EventGacha(row.strServerCode, count);
  } else {
    m_itemPriceInfo = row;
    ProcessGacha(row, count);
  }
}

void GachaPanel::OnClickFriendShipSingle() { FriendshipDraw(false, false); }
void GachaPanel::OnClickFriendShipMulti() { FriendshipDraw(false, true); }
void GachaPanel::OnClickEventFriendshipSingle() { FriendshipDraw(true, false); }
void GachaPanel::OnClickEventFriendshipMulti() { FriendshipDraw(true, true); }

void GachaPanel::OnClickSuperRareGachaA() {
  m_isGoldGacha = true;
  Send(net::gacha::SuperRareDrawText(m_nGachaIndex));
}

void GachaPanel::OnClickSuperRareGachaB() {
  // Only the last two digits of the index name the promotion, so gacha 103 looks for
  // "SUPER_RARE_3".
  const std::string name = Format("SUPER_RARE_{0}", m_nGachaIndex % 100);
  GuerillaEvent promotion{};
  if (CUtils::TryParseGuerillaEvent(name, promotion) && CUtils::IsEventActiveByEventInfo(promotion)) {
    // The gem shop's limited-time package page of the promotion; its OK redraws this page.
    LobbyHooks::Current().neighbours.GemShopUI().ShowEventPopup(static_cast<int>(promotion), &gameObject(),
                                                                "SetInfoGacha");
    return;
  }
  ToastUI::Instance().Show(Localization::Get("BILLING_NOT_SERVICE"));
}

void GachaPanel::TutorialGacha() {
  m_isGoldGacha = true;
  // The random index has to stay within 0 to 2, as the array holds three values.
  static constexpr int kFirstTimes[] = {2, 6, 10};
  Send(net::gacha::TutorialDrawText(kFirstTimes[engine::Random::Range(0, 3)]));
}

// --- The draw command ---

void GachaPanel::DoProcessGacha() { ProcessGacha(m_itemPriceInfo, m_nGachaCount); }
void GachaPanel::DoEventGacha() { EventGacha(m_strGachaCode, m_nGachaCount); }

void GachaPanel::ProcessGacha(const ItemPriceInfo& row, int nCount) {
  // This test comes before the gold flag is written. SuccessGacha reads that flag on arrival, so a
  // second tap changing it would mislabel the draw still under way.
  if (AwaitsAnswer("SuccessGacha")) {
    engine::log::Info("gacha", "a draw is on its way; the tap waits for its answer");
    return;
  }
  const std::string& code = row.strServerCode;
  int price = Num(row);
  if (IsPremiumCode(code)) {
    m_isGoldGacha = true;
    // The ten-draw is the one a sale prices.
    if (nCount == 10 && SaleApplies(m_nGachaIndex))
      if (const auto sale = m_dicGachaEvent.find(m_nGachaIndex); sale != m_dicGachaEvent.end()) price = sale->second;
  } else {
    m_isGoldGacha = false;
  }
  // A free draw still carries the row's price; the last argument is what marks it as free.
  Send(net::gacha::ListDrawText(code, nCount, price, isFreePremium));
}

void GachaPanel::EventGacha(const std::string& strCode, int nCount) {
  if (AwaitsAnswer("SuccessGacha")) {
    engine::log::Info("gacha", "a draw is on its way; the tap waits for its answer");
    return;
  }
  m_isGoldGacha = IsPremiumCode(strCode);
  Send(net::gacha::EventDrawText(strCode, m_nGachaIndex, nCount));
}

// Rebuilds the price from the prepared draw. Sales count only for premium list ten-draws,
// friendship is recognised by its server code, and everything else uses the premium row for its
// count.
std::string GachaPanel::RetryPriceText() const {
  if (m_nGachaCount == 10 && !m_isEventDraw && IsPremiumCode(m_itemPriceInfo.strServerCode))
    if (const auto sale = m_dicGachaEvent.find(m_nGachaIndex);
        sale != m_dicGachaEvent.end() && SaleApplies(m_nGachaIndex))
      return Format("G{0}", sale->second);
  const ItemPriceInfo f = PriceRow("GACHA_F");
  const std::string& code = m_isEventDraw ? m_strGachaCode : m_itemPriceInfo.strServerCode;
  // The empty test matters because a missing friendship row has no code and would otherwise match
  // a prepared draw whose code is also empty.
  if (!f.strServerCode.empty() && code == f.strServerCode) return Format("F{0}", Num(f) * m_nGachaCount);
  return PriceRow(m_nGachaCount == 10 ? "GACHA_P10" : "GACHA_P").strPrice;
}

// Repeats the prepared draw without a new confirmation. True means the draw was passed on, not
// that an answer has arrived.
bool GachaPanel::RetryGacha() {
  if (m_nGachaCount <= 0) {
    engine::log::Info("gacha", "no draw to repeat");
    return false;
  }
  if (!CUtils::CheckBeforeBuy(RetryPriceText(), true)) return false;
  if (m_isEventDraw) DoEventGacha();
  else DoProcessGacha();
  return true;
}

// --- Answers ---

void GachaPanel::SuccessGacha(const std::string& answer) {
  const auto a = net::gacha::ReadDraw(answer);
  if (!a) {
    engine::log::Warning("gacha", "the draw answer is unreadable: " + a.error());
    RefreshPlayerStatPanel();
    return;
  }
  UserInfo& u = CUserData::Instance().userInfoData;
  std::vector<HeroInfo> heroes;
  for (int id : a->gachaList) {
    // The answer holds only ids, so the account's hero list must already contain the drawn heroes.
    // One missing hero drops the whole result popup rather than showing a partial one.
    const MyHeroInfo* mine = u.heroList.Find(id);
    if (!mine) {
      engine::log::Warning("gacha",
                           "the draw answer names hero " + std::to_string(id) + ", which the account does not hold");
      RefreshPlayerStatPanel();
      return;
    }
    heroes.push_back(CGameManager::Instance().GenerateHeroInfoData(*mine));
  }
  GachaPopupUI::Instance().ShowGachaResult({.heroes = heroes,
                                            .pieces = a->itemList,
                                            .goldGacha = m_isGoldGacha,
                                            .receiver = &gameObject(),
                                            .specialHeroId = a->isGet,
                                            .superRare = true});
  // Tutorial draws are not reported as gem use. The count is part of the event name, so ten heroes
  // give "GACHA_PREMIUM_10".
  if (!u.isTutorial && m_isGoldGacha)
    CSDKManager::Instance().SetTJCurrencyEvent(TJCurrencyEvent::USE_GEM, Format("GACHA_PREMIUM_{0}", heroes.size()));
  const bool changed = CUtils::CheckQuest(static_cast<int>(QuestType::GACHA), 1);
  if (m_uiManager) {
    // During the tutorial the quests are saved even when this draw changed none of them.
    if (changed || u.isTutorial) m_uiManager->SaveQuest(&gameObject(), "", "", "");
    m_uiManager->RefreshPlayerStatPanel();
    m_uiManager->RefreshPanel();
  }
}

void GachaPanel::FailGacha(const std::string& answer) {
  CWWWConnect::ToastRefusal(answer);
  RefreshPlayerStatPanel();
}

void GachaPanel::SuccessOptionCardGacha(const std::string& answer) {
  // The spending event is sent before the answer is parsed, so it is reported even if the cards
  // turn out to be unreadable.
  CSDKManager::Instance().SetTJCurrencyEvent(m_isGoldGacha ? TJCurrencyEvent::USE_GEM : TJCurrencyEvent::USE_COIN,
                                             m_isGoldGacha ? "OPTION_CARD_PRIMIUM" : "OPTION_CARD_NORMAL");
  RefreshPlayerStatPanel();
  std::vector<int> cards;
  const auto parsed = net::gacha::ReadOptionCards(answer);
  if (!parsed) {
    engine::log::Warning("gacha", "the option-card answer is unreadable: " + parsed.error());
    return;
  }
  for (int card : *parsed) {
    cards.push_back(card);
    CSDKManager::Instance().SetTJItemEvent(m_isGoldGacha ? "OPTION_CARD_PRIMIUM_GACHA" : "OPTION_CARD_NORMAL_GACHA",
                                           std::to_string(card));
  }
  GachaPopupUI::Instance().ShowOptionCardGachaResult(cards, 0, nullptr);
  SetShop();
}

// Refreshes whichever detail page is open. The tests are independent, so if several are active
// each gets its own update.
void GachaPanel::FinishedGacha() {
  if (i_objBoxGachaDetail->activeSelf() || i_objOpBoxGachaDetail->activeSelf()) GetBoxGacha(false);
  if (i_objSuperRareGachaDetail->activeSelf()) SetInfoGacha();
  if (i_objRateGachaDetail->activeSelf()) GetTicketEvent(false);
}

}  // namespace gacha
