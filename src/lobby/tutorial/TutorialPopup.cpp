/*
 * Builds a popup page with two blocks in the same place, one for the start of the tutorial and one
 * for its end, and a switcher for sub-pages. Awake makes both blocks and Show leaves exactly one
 * active, so Awake has to come first. The buttons decide nothing themselves: they press the common
 * popup's OK or cancel.
 */
#include "lobby/tutorial/TutorialPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/figure/Figure.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"

using engine::Color;
using engine::GameObject;

void TutorialPopup::Bind(engine::ClassBinder<TutorialPopup>& b) {
  b.Method("OnClickOK", &TutorialPopup::OnClickOK);
  b.Method("OnClickClose", &TutorialPopup::OnClickClose);
}

void TutorialPopup::RegisterPopupMenu() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::TUTORIAL_POPUP,
                        PopupUI::PageBuilder<TutorialPopup>(PopupUI::PopupMenu::TUTORIAL_POPUP));
}

void TutorialPopup::Awake() {
  GameObject* root = &gameObject();
  const Color panel = Color::FromBytes(0x22, 0x2a, 0x3e);
  // The guide looks over the popup's top edge, drawn as her token.
  GameObject* figure = GameObject::Create("Figure", root);
  figure->transform().SetLocalPosition({0, 300, 0});
  i_skeleton = figure->AddComponent<engine::figure::Figure>();
  i_skeleton->shortName = "npc_10";
  i_skeleton->radius = 70.0f;
  // A text missing from the language table shows as its key, so a button or page is never blank
  // for that reason.
  auto text = [](const char* key) {
    return engine::ui::Localization::Exists(key) ? engine::ui::Localization::Get(key) : std::string(key);
  };
  i_objStart = GameObject::Create("Start", root);
  layerui::MakeSprite("BG", i_objStart, {0, 0, 0}, 620, 460, "popup_bg", panel, 41);
  layerui::MakeLabel("Text", i_objStart, {0, 60, 0}, 560, 200, 28, 45)->SetText(text("TUTORIAL_START"));
  layerui::MakeButton(
      "OK", i_objStart, {140, -160, 0}, 200, 70, text("BUTTON_OK"), [this] { OnClickOK(); }, nullptr, 46);
  layerui::MakeButton(
      "Skip", i_objStart, {-140, -160, 0}, 200, 70, text("BUTTON_SKIP"), [this] { OnClickClose(); }, nullptr, 46);
  i_objEnd = GameObject::Create("End", root);
  layerui::MakeSprite("BG", i_objEnd, {0, 0, 0}, 620, 460, "popup_bg", panel, 41);
  layerui::MakeLabel("Text", i_objEnd, {0, 60, 0}, 560, 200, 28, 45)->SetText(text("TUTORIAL_END"));
  layerui::MakeButton(
      "OK", i_objEnd, {0, -160, 0}, 220, 70, text("BUTTON_OK"), [this] { OnClickOK(); }, nullptr, 46);
}

void TutorialPopup::Show(bool isStart) {
  i_objStart->SetActive(isStart);
  i_objEnd->SetActive(!isStart);
  if (isStart) {
    // Awake gives the figure a name and a radius but no animations, so each one is looked for
    // before it is played.
    if (i_skeleton->HasAnimation("tutorial_start")) i_skeleton->SetAnimation(0, "tutorial_start", false);
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::EVOLUTION_SUCCESS, true);
  // The first animation plays once on track 0 while the second loops on track 1.
  if (i_skeleton->HasAnimation("tutorial_end_01")) i_skeleton->SetAnimation(0, "tutorial_end_01", false);
  if (i_skeleton->HasAnimation("tutorial_end_02")) i_skeleton->SetAnimation(1, "tutorial_end_02", true);
}

void TutorialPopup::OnClickOK() { PopupUI::Instance().OnPressOk(); }
// The Skip button comes here, so skipping reaches the popup's receiver as a cancel.
void TutorialPopup::OnClickClose() { PopupUI::Instance().OnPressCancel(); }

// Switches every entry in one pass, on where the position equals index and off elsewhere. An index
// outside the list, such as -1 or 5 among three pages, therefore hides them all; null entries are
// passed over.
void TutorialChapter::ShowSubTutorial(int index) {
  for (std::size_t i = 0; i < i_objSubTutorial.size(); ++i)
    if (i_objSubTutorial[i]) i_objSubTutorial[i]->SetActive(static_cast<int>(i) == index);
}

void TutorialChapter::CloseAllTutorial() {
  for (GameObject* o : i_objSubTutorial)
    if (o) o->SetActive(false);
}
