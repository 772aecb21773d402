/*
 * Builds a page with a price and two buttons, then waits for ShowPopUp to hand it the object and
 * method name that OK will call. OK runs the purchase check, messages that receiver and hides the
 * shared popup; the cancel button and the back key both end in the popup's own cancel handling.
 * Awake must have run before ShowPopUp, which writes to the price label made there.
 */
#include "gameui/popups/SkillChangeDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

void SkillChangeDetail::Awake() {
  GameObject& page = gameObject();
  layerui::MakeSprite("BG", &page, {0, 0, 0}, 600, 420, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", &page, {0, 160, 0}, 520, 60, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("SKILL_CHANGE_TITLE"));
  layerui::MakeLabel("Desc", &page, {0, 50, 0}, 520, 120, 26, 12)->SetText(Localization::Get("SKILL_CHANGE_DESC"));
  layerui::MakeSprite("PriceIcon", &page, {-60, -40, 0}, 40, 40, "gem", Color::White(), 12);
  i_labelPrice = layerui::MakeLabel("Price", &page, {30, -40, 0}, 140, 40, 28, 12);
  layerui::MakeButton("Ok", &page, {-135, -140, 0}, 240, 80, Localization::Get("BASIC_OK"),
                      [this] { OnClickOkButton(); });
  layerui::MakeButton("Cancel", &page, {135, -140, 0}, 240, 80, Localization::Get("BASIC_CANCEL"),
                      [this] { OnClickClose(); });
}

void SkillChangeDetail::ShowPopUp(GameObject* objReceiver, const std::string& strOkFunction) {
  m_objReceiver = objReceiver;
  m_strOkFunction = strOkFunction;
  // The price is looked up at each showing, not in Awake, so a reopened page does not keep an old
  // value.
  i_labelPrice->SetText(Format("x{0}", CUtils::GetPriceBuyCode(kPriceCode)));
}

void SkillChangeDetail::OnClickOkButton() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  if (!CUtils::CheckBeforeBuyCode(kPriceCode)) return;  // the check told the player what is missing
  // The receiver is resolved at the tap, since it may be gone since ShowPopUp; without it or a
  // method name the page just closes.
  if (GameObject* receiver = m_objReceiver.Get(); receiver && !m_strOkFunction.empty())
    receiver->SendMessage(m_strOkFunction);
  PopupUI::Instance().Hide();
}

void SkillChangeDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().OnPressCancel();
}

void SkillChangeDetail::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }
void SkillChangeDetail::OnPressOk() { PopupUI::Instance().OnPressOk(); }

void SkillChangeDetail::Update() {
  if (PopupUI::PageBackKeyPressed()) PopupUI::Instance().OnPressCancel();
}
