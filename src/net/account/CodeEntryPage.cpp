/*
 * Lays out the code page and passes a trimmed, non-empty code to the derived page's Send.
 * BuildPage has to run before Code or SetCode, because both use the input field it creates without
 * a null check.
 */
#include "net/account/CodeEntryPage.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/PopupUI.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"

using namespace engine;
using namespace engine::ui;

void CodeEntryPage::BuildPage(const char* titleKey) {
  GameObject* frame = &layerui::MakeSprite("Frame", &gameObject(), {0, 0, 0}, 600, 420, "popup_frame",
                                           Color::FromBytes(0x2b, 0x2f, 0x45), 10)
                           ->gameObject();
  i_labelTitle = layerui::MakeLabel("Title", frame, {0, 150, 0}, 540, 60, 34, 12, Color::FromBytes(0xff, 0xd8, 0x60));
  i_labelTitle->SetText(Localization::Get(titleKey));
  Sprite* field = layerui::MakeSprite("CodeField", frame, {0, 30, 0}, 480, 80, "input_field",
                                      Color::FromBytes(0x10, 0x12, 0x1c), 11);
  i_labelCode = layerui::MakeLabel("Code", &field->gameObject(), {0, 0, 0}, 460, 64, 30, 12);
  i_inputCode = field->gameObject().AddComponent<TextInput>();
  i_inputCode->characterLimit = 32;
  i_inputCode->SetLabel(i_labelCode);
  // The buttons hold a Ref instead of the raw pointer, so a click that arrives after the page is
  // gone finds null and does nothing.
  Ref<CodeEntryPage> self(this);
  layerui::MakeButton("Send", frame, {0, -120, 0}, 280, 84, Localization::Get("BUTTON_OK"), [self] {
    if (CodeEntryPage* p = self.Get()) p->OnClickSend();
  });
  layerui::MakeButton("Close", frame, {250, 160, 0}, 64, 64, "X", [self] {
    if (CodeEntryPage* p = self.Get()) p->OnClickClose();
  });
}

// Only the ends are trimmed: " AB 1 " has first 1 and last 4, so 4 characters, "AB 1", remain. A
// field of blanks gives an empty string.
std::string CodeEntryPage::Code() const {
  const std::string& v = i_inputCode->value();
  const auto first = v.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return v.substr(first, v.find_last_not_of(" \t") - first + 1);
}

void CodeEntryPage::SetCode(const std::string& code) { i_inputCode->SetValue(code); }

void CodeEntryPage::OnClickSend() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string code = Code();
  // An empty code still makes the click sound but sends nothing.
  if (!code.empty()) Send(code);
}

void CodeEntryPage::OnClickClose() { PopupUI::Instance().OnPressClose(); }
