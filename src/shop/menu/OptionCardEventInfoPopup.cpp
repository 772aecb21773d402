/*
 * Builds the popup in code, asks the server for the coin-draw count and turns the answer into
 * texts and button states. Show resets the parts and sends the query; the answer comes back by
 * method name to OnRecvInfo, which stores the count in the class's statics and sets the coin
 * button from it. The two draw buttons pass the click to the shop menu in the scene and then close
 * the popup. Make has to run first, because Show and OnRecvInfo use the widgets it creates.
 */
#include "shop/menu/OptionCardEventInfoPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/random/Random.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "net/commands/ShopMenuCommands.h"
#include "shop/menu/ShopPanel.h"
#include "shop/popup/ShopUI.h"

using namespace engine;
using namespace engine::ui;

namespace tavrik {

namespace {

constexpr const char* kArea = "option card event";

// Drops the first character of strPrice and formats the rest as the amount, so "X1500" is read as
// 1500. A missing row, a null entry or a text shorter than two characters gives "-".
std::string PriceText(const char* row) {
  const auto* found = CGameManager::Instance().GameData().dicItemPriceData.Find(row);
  if (!found || !*found || (*found)->strPrice.size() < 2) return "-";
  return Format("{0:N0}", CUtils::ParseInt((*found)->strPrice.substr(1)));
}

// The first active record of that kind in the player's event list, or null.
const EventInfo* ActiveEvent(GameEventType type) {
  // The result points into the player's own list, so use it at once and don't keep it across a
  // change of that list.
  for (const EventInfo& e : CUserData::Instance().userInfoData.eventList)
    if (e.nEventType == type && CUtils::IsEventActiveByEventInfo(e)) return &e;
  return nullptr;
}

}  // namespace

// The server's answer finds OnRecvInfo by this text, so the name here and the one in QueryInfo
// must change together.
void OptionCardEventInfoPopup::Bind(ClassBinder<OptionCardEventInfoPopup>& b) {
  b.Method("QueryInfo", &OptionCardEventInfoPopup::QueryInfo);
  b.Method("OnRecvInfo", &OptionCardEventInfoPopup::OnRecvInfo);
  b.Method("OnClickCoinPurchase", &OptionCardEventInfoPopup::OnClickCoinPurchase);
  b.Method("OnClickGemPurchase", &OptionCardEventInfoPopup::OnClickGemPurchase);
  b.Method("OnClickClose", &OptionCardEventInfoPopup::OnClickClose);
}

OptionCardEventInfoPopup* OptionCardEventInfoPopup::Make(GameObject& parent) {
  GameObject* o = GameObject::Create(kTemplate, &parent);
  auto* p = o->AddComponent<OptionCardEventInfoPopup>();
  Ref<OptionCardEventInfoPopup> self(p);
  // The click handlers hold a Ref and not the raw pointer: a click that arrives after the
  // component is gone finds null and does nothing.
  auto call = [self](void (OptionCardEventInfoPopup::*fn)()) {
    return [self, fn] {
      if (OptionCardEventInfoPopup* s = self.Get()) (s->*fn)();
    };
  };
  layerui::MakeSprite("Back", o, {0, 0, 0}, 640, 820, "popup_bg", Color::FromBytes(0x2c, 0x32, 0x44), 10);
  layerui::MakeLabel("Title", o, {0, 360, 0}, 560, 50, 34, 12, Color::FromBytes(0xff, 0xe0, 0x70))
      ->SetText(Localization::Get("OPTION_CARD_EVENT"));
  layerui::MakeLabel("Desc", o, {0, 290, 0}, 580, 70, 22, 12)->SetText(Localization::Get("OPTION_GACHA_DESC_01"));

  // The two event parts, one under the other.
  GameObject* table = GameObject::Create("TableInfo", o);
  table->transform().SetLocalPosition({0, 180, 0});
  p->tableInfo = table->AddComponent<Grid>();
  p->tableInfo->arrangement = Arrangement::Vertical;
  p->tableInfo->cellWidth = 580;
  // The backs are 140 high in cells of 150, which leaves a gap of 10 between the two parts.
  p->tableInfo->cellHeight = 150;
  p->eventInfoObj = GameObject::Create("EventInfo", table);
  layerui::MakeSprite("Back", p->eventInfoObj, {0, 0, 0}, 580, 140, "list_bg", Color::FromBytes(0x22, 0x28, 0x36), 11);
  p->eventDescLabel = layerui::MakeLabel("Desc", p->eventInfoObj, {0, 0, 0}, 550, 120, 22, 12);
  p->maxEventInfoObj = GameObject::Create("MaxEventInfo", table);
  layerui::MakeSprite("Back", p->maxEventInfoObj, {0, 0, 0}, 580, 140, "list_bg", Color::FromBytes(0x22, 0x28, 0x36),
                      11);
  p->maxEventDescLabel = layerui::MakeLabel("Desc", p->maxEventInfoObj, {0, 0, 0}, 550, 120, 22, 12);

  p->gachaCountLabel = layerui::MakeLabel("GachaCount", o, {0, -130, 0}, 580, 40, 24, 12);

  Label* coinCaption = nullptr;
  p->coinPurchaseButton = layerui::MakeButton("CoinPurchase", o, {-150, -240, 0}, 250, 100,
                                              Localization::Get("OPTION_GACHA_COIN_DRAW"),
                                              call(&OptionCardEventInfoPopup::OnClickCoinPurchase), &coinCaption, 14);
  coinCaption->gameObject().transform().SetLocalPosition({0, 18, 0});
  coinCaption->SetHeight(40);
  // This is the button's own sprite, kept so that OnRecvInfo can swap its face between the two
  // names.
  p->m_coinSprite = p->coinPurchaseButton->gameObject().GetComponent<Sprite>();
  p->m_coinSprite->SetSpriteName(kCoinSprite);
  // Enable (icon and price) and SoldOut share the line under the caption, so one must be hidden
  // whenever the other is shown.
  p->coinPurchaseEnableStateObject = GameObject::Create("Enable", &p->coinPurchaseButton->gameObject());
  layerui::MakeSprite("Icon", p->coinPurchaseEnableStateObject, {-45, -24, 0}, 26, 26, "icon_coin", Color::White(), 16);
  layerui::MakeLabel("Price", p->coinPurchaseEnableStateObject, {15, -24, 0}, 110, 28, 20, 16)
      ->SetText(PriceText("GACHA_OP_N"));
  p->coinSoldoutObject = GameObject::Create("SoldOut", &p->coinPurchaseButton->gameObject());
  layerui::MakeLabel("Text", p->coinSoldoutObject, {0, -24, 0}, 200, 28, 20, 16, Color::FromBytes(0xff, 0x80, 0x80))
      ->SetText(Localization::Get("SHOP_SOLD_OUT"));

  Label* gemCaption = nullptr;
  Button* gem = layerui::MakeButton("GemPurchase", o, {150, -240, 0}, 250, 100,
                                    Localization::Get("OPTION_GACHA_GEM_DRAW"),
                                    call(&OptionCardEventInfoPopup::OnClickGemPurchase), &gemCaption, 14);
  gemCaption->gameObject().transform().SetLocalPosition({0, 18, 0});
  gemCaption->SetHeight(40);
  gem->gameObject().GetComponent<Sprite>()->SetSpriteName("00_button_gold_red_s");
  layerui::MakeSprite("Icon", &gem->gameObject(), {-45, -24, 0}, 26, 26, "icon_gem", Color::White(), 16);
  layerui::MakeLabel("Price", &gem->gameObject(), {15, -24, 0}, 110, 28, 20, 16)->SetText(PriceText("GACHA_OP_P"));

  layerui::MakeButton("CloseInfo", o, {0, -350, 0}, 220, 64, Localization::Get("BASIC_CLOSE"),
                      call(&OptionCardEventInfoPopup::OnClickClose), nullptr, 14);
  return p;
}

// Starts from "draws left" until an answer says otherwise. Whether an event part is visible is
// decided here, while its text is filled in OnRecvInfo. Reposition comes last, so the grid is laid
// out with both parts in their final state.
void OptionCardEventInfoPopup::Show() {
  coinPurchaseEnableStateObject->SetActive(true);
  coinSoldoutObject->SetActive(false);
  eventInfoObj->SetActive(false);
  maxEventInfoObj->SetActive(false);
  QueryInfo();
  eventInfoObj->SetActive(CUtils::IsEventActiveByType(GameEventType::OPTION_GACHA_EVENT));
  maxEventInfoObj->SetActive(CUtils::IsEventActiveByType(GameEventType::OPTION_SHOP_MAX_COUNT));
  tableInfo->Reposition();
}

// No method is named for a failed request, so the popup then keeps the state Show gave it.
void OptionCardEventInfoPopup::QueryInfo() {
  CWWWConnect::Instance().Connect(net::shopmenu::OptionInfoText(Random::Range(0, 999)), &gameObject(), "OnRecvInfo",
                                  "");
}

// An unreadable answer or a result other than 1 returns before anything is changed, so the shared
// count and the labels keep their earlier values.
void OptionCardEventInfoPopup::OnRecvInfo(const std::string& answer) {
  const auto info = net::shopmenu::ReadOptionInfo(answer);
  if (!info) {
    log::Warning(kArea, "the coin-draw count is unreadable: " + info.error());
    return;
  }
  if (info->result != 1) {
    log::Trace(kArea, Format("the coin-draw count answered result {0}", info->result));
    return;
  }
  // Store first: the text and the button below read s_remainCount, and this call also sets the
  // known flag that the result page's link checks. With ocnt 3 and mcnt 10 the label's first part
  // is "3/10".
  SetRemainCount(info->ocnt);
  gachaCountLabel->SetText(Format(Localization::Get("OPTION_GACHA_DESC_04"),
                                  Format("{0}/{1}", s_remainCount, info->mcnt),
                                  CTimerManager::GetVeryShortTimeString(info->rtime)));
  const bool left = s_remainCount != 0;
  // Face, enabled state and the two sub-objects follow the same flag and must change together. At
  // 0 the button turns gray, stops taking clicks and shows the sold-out text in place of the
  // price.
  m_coinSprite->SetSpriteName(left ? kCoinSprite : kCoinSoldOutSprite);
  coinPurchaseButton->SetEnabled(left);
  coinPurchaseEnableStateObject->SetActive(left);
  coinSoldoutObject->SetActive(!left);

  // The record itself is needed here, not just whether the type is active, because the time in the
  // text is worked out from it.
  if (const EventInfo* e = ActiveEvent(GameEventType::OPTION_GACHA_EVENT)) {
    eventDescLabel->SetEnabled(true);
    eventDescLabel->SetText(Format(Localization::Get("OPTION_GACHA_EVENT_DESC_20"),
                                   CTimerManager::GetVeryShortTimeString(CUtils::GetEventActiveByEventInfo(*e))));
  } else {
    eventDescLabel->SetEnabled(false);
  }
  if (const EventInfo* e = ActiveEvent(GameEventType::OPTION_SHOP_MAX_COUNT)) {
    maxEventDescLabel->SetEnabled(true);
    // The inner Format puts the time into the description; the outer one sets the yellow title
    // above it with a blank line between.
    maxEventDescLabel->SetText(
        Format("[FFFF00]{0}[-]\n\n{1}", Localization::Get("OPTION_GACHA_EVENT_TITLE_23"),
               Format(Localization::Get("OPTION_GACHA_EVENT_DESC_23"),
                      CTimerManager::GetVeryShortTimeString(CUtils::GetEventActiveByEventInfo(*e)))));
  } else {
    maxEventDescLabel->SetEnabled(false);
  }
}

// Price check and quiz are left to the shop menu. The popup closes whether or not a menu was
// found.
void OptionCardEventInfoPopup::OnClickCoinPurchase() {
  if (shop::ShopPanel* menu = shop::ShopPanel::Find()) menu->OnClickOptionCardNormal();
  else log::Info(kArea, "no shop menu to draw with");
  OnClickClose();
}

// The shop menu asks for confirmation before it spends gems, so this popup closes while that
// question is still open.
void OptionCardEventInfoPopup::OnClickGemPurchase() {
  if (shop::ShopPanel* menu = shop::ShopPanel::Find()) menu->OnClickOptionCardPremium();
  else log::Info(kArea, "no shop menu to draw with");
  OnClickClose();
}

// Hides the whole item-shop popup, not just this part; both draw buttons end here too.
void OptionCardEventInfoPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  shop::ShopUI::Instance().Hide();
}

}  // namespace tavrik
