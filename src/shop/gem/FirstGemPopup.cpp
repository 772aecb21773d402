/*
 * Lays out the first-purchase popup from sprites, labels and buttons and passes its two answers on
 * to the common popup. Register gives PopupUI a page builder under FIRST_GEM, Awake builds the
 * widgets, and the buttons call the click methods directly. It keeps no state of its own: OK and
 * close both end in PopupUI.
 */
#include "shop/gem/FirstGemPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/ui/Localization.h"

using namespace engine;
using engine::ui::Localization;

namespace shop {

void FirstGemPopup::Bind(ClassBinder<FirstGemPopup>& b) {
  b.Method("OnClickOK", &FirstGemPopup::OnClickOK);
  b.Method("OnClickClose", &FirstGemPopup::OnClickClose);
  b.Method("OnClickReward1", &FirstGemPopup::OnClickReward1);
  b.Method("OnClickReward2", &FirstGemPopup::OnClickReward2);
  b.Method("OnClickReward3", &FirstGemPopup::OnClickReward3);
}

void FirstGemPopup::Register() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::FIRST_GEM,
                        PopupUI::PageBuilder<FirstGemPopup>(PopupUI::PopupMenu::FIRST_GEM));
}

void FirstGemPopup::Awake() {
  GameObject* root = &gameObject();
  layerui::MakeSprite("BG", root, {0, 0, 0}, 620, 640, "popup_frame", Color::FromBytes(0x2b, 0x2f, 0x45), 10);
  layerui::MakeLabel("Title", root, {0, 270, 0}, 560, 56, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("FIRST_GEM_TITLE"));
  ui::Label* desc = layerui::MakeLabel("Desc", root, {0, 180, 0}, 560, 90, 24, 12);
  // A long translation shrinks to stay inside the 560 by 90 box instead of running into the
  // rewards below.
  desc->SetOverflow(ui::Overflow::ShrinkContent);
  desc->SetText(Localization::Get("FIRST_GEM_DESC"));
  // The three rewards side by side; the second (a hero) says who it is.
  layerui::MakeButton(
      "Reward1", root, {-190, 20, 0}, 170, 170, Localization::Get("FIRST_GEM_REWARD_1"), [this] { OnClickReward1(); },
      nullptr, 14);
  // The reward buttons stand 190 apart and are 170 wide, which leaves a gap of 20 between
  // neighbours.
  layerui::MakeButton(
      "Reward2", root, {0, 20, 0}, 170, 170, Localization::Get("FIRST_GEM_REWARD_2"), [this] { OnClickReward2(); },
      nullptr, 14);
  layerui::MakeButton(
      "Reward3", root, {190, 20, 0}, 170, 170, Localization::Get("FIRST_GEM_REWARD_3"), [this] { OnClickReward3(); },
      nullptr, 14);
  layerui::MakeButton("OK", root, {-135, -230, 0}, 240, 80, Localization::Get("FIRST_GEM_GO"), [this] { OnClickOK(); });
  layerui::MakeButton("Close", root, {135, -230, 0}, 240, 80, Localization::Get("BASIC_CLOSE"),
                      [this] { OnClickClose(); });
}

void FirstGemPopup::OnClickOK() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  PopupUI::Instance().OnPressOk();
}

void FirstGemPopup::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

// The popup stays open after this tap, since neither OnPressOk nor OnPressCancel is called. The
// other two rewards have empty handlers in the header.
void FirstGemPopup::OnClickReward2() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  ToastUI::Instance().Show(Localization::Get("FIRST_BELLA_TOAST"));
}

}  // namespace shop
