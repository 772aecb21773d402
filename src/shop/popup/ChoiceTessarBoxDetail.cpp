/*
 * Shows the question asked before a choice box is opened and sends the player either on to the
 * opening or to the shop. Register hands the common popup a builder for this page; Awake makes the
 * widgets, and Refresh, run on each enable and by ShowChoiceBox, reads the key count and decides
 * which button shows. OK and cancel are passed on to PopupUI, while the shop and close buttons
 * hide the popup themselves.
 */
#include "shop/popup/ChoiceTessarBoxDetail.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/ui/Format.h"
#include "engine/ui/Localization.h"
#include "lobby/CLobbyUIManager.h"

namespace shop {

using engine::Color;
using engine::ui::Localization;

void ChoiceTessarBoxDetail::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::CHOICE_TESSAR_BOX,
                        PopupUI::PageBuilder<ChoiceTessarBoxDetail>(PopupUI::PopupMenu::CHOICE_TESSAR_BOX));
}

void ChoiceTessarBoxDetail::Awake() {
  engine::GameObject* root = &gameObject();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 600, 440, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", root, {0, 170, 0}, 520, 56, 32, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("CHOICE_TESSAR_BOX_TITLE"));
  engine::ui::Label* desc = layerui::MakeLabel("Desc", root, {0, 80, 0}, 520, 90, 24, 12);
  desc->SetOverflow(engine::ui::Overflow::ShrinkContent);
  desc->SetText(Localization::Get("CHOICE_TESSAR_BOX_DESC"));
  // The sprite starts without a picture; the item thumbnail set on the next line supplies it.
  engine::ui::Sprite* key = layerui::MakeSprite("Key", root, {-50, -10, 0}, 56, 56, "", Color::White(), 12);
  CThumbnailManager::Instance().SetItemThumb(key, kKeyItem);
  i_labelTessarOpenItemCount = layerui::MakeLabel("Count", root, {40, -10, 0}, 120, 40, 28, 12);
  i_objButtonOK = &layerui::MakeButton("OK", root, {-135, -150, 0}, 240, 80, Localization::Get("BASIC_OK"), [this] {
                     OnPressOk();
                   })->gameObject();
  // This button lies exactly on top of OK, so the two must not be active together; Refresh keeps
  // them exclusive.
  i_objButtonMove = &layerui::MakeButton("Move", root, {-135, -150, 0}, 240, 80,
                                         Localization::Get("CHOICE_TESSAR_BOX_MOVE_SHOP"), [this] { OnClickMove(); })
                         ->gameObject();
  layerui::MakeButton("Close", root, {135, -150, 0}, 240, 80, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

void ChoiceTessarBoxDetail::Refresh() {
  // The label stands for all the widgets Awake makes: a refresh that comes before Awake has
  // nothing to write to and leaves, and OnEnable refreshes again.
  if (!i_labelTessarOpenItemCount) return;
  const int keys = CUtils::GetItemCount(kKeyItem);
  i_labelTessarOpenItemCount->SetText(engine::ui::Format("x{0}", keys));
  i_objButtonOK->SetActive(keys >= 1);
  i_objButtonMove->SetActive(keys < 1);
}

void ChoiceTessarBoxDetail::OnPressOk() { PopupUI::Instance().OnPressOk(); }
void ChoiceTessarBoxDetail::OnPressCancel() { PopupUI::Instance().OnPressCancel(); }

void ChoiceTessarBoxDetail::OnClickMove() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // Without a lobby no shop opens, but the popup is still closed below.
  if (CLobbyUIManager* lobby = CLobbyUIManager::Find()) lobby->ShowPanel(LobbyMenu::SHOP);
  else engine::log::Info("choice box", "no lobby to open the shop in");
  PopupUI::Instance().Hide();
}

void ChoiceTessarBoxDetail::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

void ChoiceTessarBoxDetail::Update() {
  // During the tutorial the back key does not close the question.
  if (PopupUI::PageBackKeyPressed() && !CUserData::Instance().userInfoData.isTutorial) PopupUI::Instance().Hide();
}

}  // namespace shop
