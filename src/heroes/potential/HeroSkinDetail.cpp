/*
 * Builds the skin panel once in Awake, then redraws it from a copy of the hero, the selected look
 * and the look worn when it opened. SetSkinInfo has to run before a tap or button is handled,
 * because it supplies that copy and the card that shows previews. A tap on a look arrives as
 * OnSelectSkin, which chooses between the buy and OK buttons. Purchases and changes go to the
 * server, and both answers end in OnResult, which refreshes the card.
 */
#include "heroes/potential/HeroSkinDetail.h"

#include <cmath>

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "heroes/card/HeroCardHost.h"
#include "net/CWWWConnect.h"
#include "net/commands/HeroCommands.h"

using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace heroes {

// The popup and the network layer call back by these strings, so a renamed method must keep its
// string here and at the call that passes it.
void HeroSkinDetail::Bind(engine::ClassBinder<HeroSkinDetail>& b) {
  b.Method("OnSelectSkin", &HeroSkinDetail::OnSelectSkin);
  b.Method("OnClickBuySkin", &HeroSkinDetail::OnClickBuySkin);
  b.Method("BuySkin", &HeroSkinDetail::BuySkin);
  b.Method("OnClickOk", &HeroSkinDetail::OnClickOk);
  b.Method("OnResult", &HeroSkinDetail::OnResult);
  b.Method("ProcessSubmit", &HeroSkinDetail::ProcessSubmit);
  b.Method("OnClickClose", &HeroSkinDetail::OnClickClose);
}

void HeroSkinDetail::Awake() {
  GameObject* self = &gameObject();
  layerui::MakeSprite("Bg", self, {0, -95, 0}, 600, 490, "skin_panel", engine::Color{0.08f, 0.1f, 0.14f, 1}, 1);
  layerui::MakeLabel("Title", self, {0, 128, 0}, 560, 34, 26, 3)->SetText(Localization::Get("HERO_SKIN_TITLE"));
  i_labelSkinDesc = layerui::MakeLabel("Desc", self, {0, 104, 0}, 560, 26, 18, 3);
  GameObject* list = GameObject::Create("Skins", self);
  list->transform().SetLocalPosition({0, 42, 0});
  for (int k = 0; k < kButtons; ++k) {
    HeroSkinButton* b = HeroSkinButton::Make(*list, k);
    b->transform().SetLocalPosition({0, -92.0f * static_cast<float>(k), 0});
    i_heroSkins.push_back(b);
  }
  // Buy and OK stand on the same spot, so whoever shows one must hide the other.
  i_objBuyButton = &layerui::MakeButton(
                        "Buy", self, {0, -310, 0}, 220, 56, "", [this] { OnClickBuySkin(); }, &i_labelGems)
                        ->gameObject();
  i_objBuyEvent = GameObject::Create("Event", i_objBuyButton);
  i_objBuyEvent->transform().SetLocalPosition({90, 40, 0});
  layerui::MakeSprite("EventMark", i_objBuyEvent, {0, 0, 0}, 70, 30, "event_mark", engine::Color{0.9f, 0.2f, 0.2f, 1},
                      22);
  i_labelEventLabel = layerui::MakeLabel("EventLabel", i_objBuyEvent, {0, 0, 0}, 70, 24, 16, 23);
  i_objOKButton = &layerui::MakeButton("OK", self, {0, -310, 0}, 220, 56, Localization::Get("BASIC_OK"), [this] {
                     OnClickOk();
                   })->gameObject();
}

int HeroSkinDetail::DiscountPercent(const std::vector<EventInfo>& events, int heroId, int skinType) {
  const std::string mine = std::to_string(heroId) + "_" + std::to_string(skinType);
  for (const EventInfo& e : events) {
    if (!CUtils::IsEventActiveByEventInfo(e)) continue;
    const bool all = e.nEventType == GameEventType::EVENT_IMAGE_ALL_DISCOUNT;
    const bool hero = e.nEventType == GameEventType::EVENT_IMAGE_HERO_DISCOUNT && e.strValue1 == mine;
    // The first match ends the search even when its percent is 0; later events neither add to it
    // nor beat it.
    if (all || hero) return CUtils::ParseInt(e.strValue2);
  }
  return 0;
}

int HeroSkinDetail::DiscountedPrice(int price, int percent) {
  if (percent <= 0) return price;
  // For a price of 250 and 15 percent the cut is 37.5, rounded up to 38, so the result is 212.
  const float cut = static_cast<float>(percent) * static_cast<float>(price) * 0.01f;
  return price - static_cast<int>(std::ceil(cut));
}

HeroInfo HeroSkinDetail::Preview(int skinType) const {
  const HeroInfo& h = m_heroInfo;
  // Only the look differs from the stored hero's level, fusion, skin count and sub stats; the
  // skill arguments are fixed at 1 and the four options at 0, so the result is for display.
  return CGameManager::Instance().GenerateHeroInfoData(h.nHeroId, h.nLevel, h.nFusionCount, h.nSkinCount, skinType, 1,
                                                       1, true, 0, 0, 0, 0, h.nSubStat1, h.strSubStat2, h.nSubStat3);
}

void HeroSkinDetail::SetSkinInfo(const HeroInfo& hero, HeroCardHost* card) {
  m_objTarget = card;
  m_heroInfo = hero;
  // Kept apart from the selection so that OnClickOk can tell whether anything changed and can put
  // the worn look back.
  m_nOriginalSkinType = hero.nType;
  ShowSkinButtons(hero.nType);
  i_objBuyButton->SetActive(false);
  i_objOKButton->SetActive(true);
}

void HeroSkinDetail::ShowSkinButtons(int skinType) {
  m_nSkinType = skinType;
  // Button k stands for look k + 1, so the types run from 1 to 4; an id above 0 marks a hero the
  // player owns.
  for (int k = 0; k < kButtons; ++k)
    i_heroSkins[static_cast<std::size_t>(k)]->SetInfo(m_heroInfo.nHeroId, k + 1, m_heroInfo.nId > 0, k + 1 == skinType,
                                                      &gameObject());
}

void HeroSkinDetail::OnSelectSkin(int skinType) {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ShowSkinButtons(skinType);
  if (m_objTarget) m_objTarget->SetHero(Preview(skinType));
  const auto* recPtr = CGameManager::Instance().GameData().dicHeroSkinData.Find(std::to_string(m_heroInfo.nHeroId) +
                                                                                "_" + std::to_string(skinType));
  const HeroSkinInfo* rec = recPtr && *recPtr ? recPtr->get() : nullptr;
  // Buying needs an owned hero, a look above the default, a record for it and a record not yet
  // marked as owned; in every other case OK is shown.
  if (skinType == 1 || m_heroInfo.nId <= 0 || !rec || rec->isGet) {
    i_objBuyButton->SetActive(false);
    i_objOKButton->SetActive(true);
    return;
  }
  i_objBuyButton->SetActive(true);
  i_objOKButton->SetActive(false);
  // Hidden first, since the skin selected before may have left its discount mark on.
  i_objBuyEvent->SetActive(false);
  const int d = DiscountPercent(CUserData::Instance().userInfoData.eventList, m_heroInfo.nHeroId, skinType);
  // The discounted price is stored because the purchase check, the confirmation text and the
  // purchase command all use this same number.
  m_nPrice = DiscountedPrice(rec->nPrice, d);
  if (d > 0) {
    i_objBuyEvent->SetActive(true);
    i_labelEventLabel->SetText(Format("{0}%", d));
  }
  i_labelGems->SetText(Format("x {0}", m_nPrice));
}

void HeroSkinDetail::OnClickBuySkin() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!CUtils::CheckBeforeBuy("G" + std::to_string(m_nPrice), true)) return;
  // Nothing is bought yet: the popup is given the name "BuySkin" to call on this object.
  PopupUI::Instance().Show("", Format(Localization::Get("CONFIRM_GEM_CONSUME"), m_nPrice), 2, &gameObject(), "BuySkin");
}

void HeroSkinDetail::BuySkin() {
  CWWWConnect::Instance().Connect(net::hero::BuySkinText(m_heroInfo.nId, m_nSkinType, m_nPrice), &gameObject(),
                                  "OnResult", "");
}

void HeroSkinDetail::OnClickOk() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // With a hero that is not owned or an unchanged look there is nothing to save, so the card gets
  // the original look back and closes the panel without a server call.
  if (m_heroInfo.nId <= 0 || m_nSkinType == m_nOriginalSkinType) {
    if (m_objTarget) {
      m_objTarget->SetHero(Preview(m_nOriginalSkinType));
      m_objTarget->CloseSkin();
    }
    return;
  }
  CWWWConnect::Instance().Connect(net::hero::ChangeSkinText(m_heroInfo.nId, m_nSkinType), &gameObject(), "OnResult",
                                  "");
}

// Serves both the purchase and the change; the answer's text is not read, the card is just told to
// refresh.
void HeroSkinDetail::OnResult(const std::string&) {
  if (m_objTarget) m_objTarget->Refresh();
}

void HeroSkinDetail::ProcessSubmit() { PopupUI::Instance().OnPressOk(); }

void HeroSkinDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

}  // namespace heroes
