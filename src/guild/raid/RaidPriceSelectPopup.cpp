/*
 * Offers the ways to pay for a raid entry and passes the choice to the stage info panel, together
 * with the receiver given to Show. Show must run before a choice is made: it stores the receiver
 * and decides whether the free or the gem button is visible. The handlers then close the popup
 * before handing over, and do nothing further if the receiver is gone.
 */
#include "guild/raid/RaidPriceSelectPopup.h"

#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using engine::ui::Format;
using engine::ui::Localization;

namespace guild {

namespace {
const Color kText = Color::FromBytes(0xe8, 0xec, 0xf4);
}

void RaidPriceSelectPopup::Bind(ClassBinder<RaidPriceSelectPopup>& b) {
  b.Method("OnClickStamina", &RaidPriceSelectPopup::OnClickStamina);
  b.Method("OnClickGem", &RaidPriceSelectPopup::OnClickGem);
  b.Method("OnClickPosion", &RaidPriceSelectPopup::OnClickPosion);
  b.Method("OnClickClose", &RaidPriceSelectPopup::OnClickClose);
}

void RaidPriceSelectPopup::Awake() {
  GameObject& page = gameObject();
  layerui::MakeSprite("BG", &page, {0, 0, 0}, 600, 460, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 5);
  layerui::MakeLabel("Title", &page, {0, 180, 0}, 540, 44, 28, 12, kText)
      ->SetText(Localization::Get("RAID_PRICE_TITLE"));
  auto send = layerui::MessageSender(page);
  // Shares its place with the gem button below, so exactly one of the two may be active; Show sees
  // to that.
  i_btnStamina = &layerui::MakeButton("StaminaButton", &page, {0, 80, 0}, 360, 70, "", send("OnClickStamina"),
                                      &i_labelStamina, 14)
                      ->gameObject();
  i_btnGem = &layerui::MakeButton("GemButton", &page, {0, 80, 0}, 360, 70, "", send("OnClickGem"), &i_labelGem, 14)
                  ->gameObject();
  layerui::MakeButton("PotionButton", &page, {0, -20, 0}, 360, 70, Localization::Get("RAID_PRICE_POTION"),
                      send("OnClickPosion"), nullptr, 14);
  i_labelPotion = layerui::MakeLabel("PotionCount", &page, {230, -20, 0}, 80, 40, 22, 15, kText);
  layerui::MakeButton("CloseButton", &page, {0, -150, 0}, 200, 60, Localization::Get("BASIC_CLOSE"),
                      send("OnClickClose"), nullptr, 14);
}

bool RaidPriceSelectPopup::staminaShown() const { return i_btnStamina->activeSelf(); }
bool RaidPriceSelectPopup::gemShown() const { return i_btnGem->activeSelf(); }

// With 2 of 3 entries left the enter button ends in "(2/3)". At 0 or below, the gem button appears
// with its price instead. The potion button is offered in both cases.
void RaidPriceSelectPopup::Show(int remainCount, int maxCount, GameObject* receiver) {
  m_objReceiver = Ref<GameObject>(receiver);
  i_labelPotion->SetText(Format("x{0}", CUtils::GetItemCount(kPotionItem)));
  const bool free = remainCount >= 1;
  i_btnStamina->SetActive(free);
  i_btnGem->SetActive(!free);
  if (free) i_labelStamina->SetText(Format("{0}({1}/{2})", Localization::Get("BUTTON_ENTER"), remainCount, maxCount));
  else i_labelGem->SetText(Format("x{0}", CUtils::GetPriceBuyCode("RAID_ENTER")));
}

void RaidPriceSelectPopup::OnClickStamina() {
  // Read before the popup closes, so the call below doesn't depend on the popup's own state after
  // OnPressCancel.
  GameObject* receiver = m_objReceiver.Get();
  PopupUI::Instance().OnPressCancel();
  if (receiver) LobbyHooks::Current().neighbours.StageInfoPanel().RaidGameStart(receiver, 1);
}

// Goes on to CheckGemUse instead of starting the game directly as the other two payments do.
void RaidPriceSelectPopup::OnClickGem() {
  // Without the gems the shortage popup shows and this popup stays.
  if (!CUtils::CheckBeforeBuyCode("RAID_ENTER")) return;
  GameObject* receiver = m_objReceiver.Get();
  PopupUI::Instance().OnPressCancel();
  if (receiver) LobbyHooks::Current().neighbours.StageInfoPanel().CheckGemUse(receiver);
}

void RaidPriceSelectPopup::OnClickPosion() {
  GameObject* receiver = m_objReceiver.Get();
  // The check comes before the close and its result is kept. The close happens either way, but the
  // game starts only with a potion held and a live receiver. The 51 in the code has to agree with
  // kPotionItem, whose count Show prints.
  const bool held = CUtils::CheckBeforeBuy("P51_1", true);
  PopupUI::Instance().OnPressCancel();
  if (held && receiver) LobbyHooks::Current().neighbours.StageInfoPanel().RaidGameStart(receiver, 3);
}

void RaidPriceSelectPopup::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

// The back key acts as the close button, except during the tutorial, when it is ignored.
void RaidPriceSelectPopup::Update() {
  if (PopupUI::PageBackKeyPressed() && !CUserData::Instance().userInfoData.isTutorial) OnClickClose();
}

}  // namespace guild
