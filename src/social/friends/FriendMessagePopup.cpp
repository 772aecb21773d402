/*
 * Lets the player write a short message and sends it to one other player. Show stores the
 * receiver, and OnClickSendProcess cleans the text, checks its length and posts it; the answer
 * returns by name to SuccessMessage, which closes the page, or to FailedMessage, which leaves it
 * open. The receiver must be set before sending, as the request uses the last id stored.
 */
#include "social/friends/FriendMessagePopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextInput.h"
#include "net/CWWWConnect.h"
#include "net/commands/FriendCommands.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace social {

void FriendMessagePopup::Bind(engine::ClassBinder<FriendMessagePopup>& b) {
  b.Method("OnClickSendProcess", &FriendMessagePopup::OnClickSendProcess);
  b.Method("SuccessMessage", &FriendMessagePopup::SuccessMessage);
  b.Method("FailedMessage", &FriendMessagePopup::FailedMessage);
  b.Method("OnClickClose", &FriendMessagePopup::OnClickClose);
}

void FriendMessagePopup::RegisterPopupMenu() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::FRIEND_MESSAGE,
                        PopupUI::PageBuilder<FriendMessagePopup>(PopupUI::PopupMenu::FRIEND_MESSAGE));
}

std::string FriendMessagePopup::CleanMessage(const std::string& typed) {
  std::string out;
  out.reserve(typed.size());
  for (char c : typed)
    if (c != '&') out += c;
  // Trimming comes after the "&" are taken out, so blanks that stood beside one go too: " & hi &"
  // becomes "  hi " and then "hi".
  const char* blanks = " \t\r\n\v\f";
  const auto first = out.find_first_not_of(blanks);
  // A text of nothing but "&" and blanks ends here as empty, which the sender refuses.
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(blanks) - first + 1);
}

std::size_t FriendMessagePopup::Utf16Units(const std::string& text) {
  std::size_t units = 0;
  // The bytes must be unsigned: as signed values those above 0x7F are negative and would never
  // pass the 0xF0 test. "a", "é" and one emoji give 1 + 1 + 2 = 4 units.
  for (unsigned char c : text) {
    if ((c & 0xC0) == 0x80) continue;  // a continuation byte
    units += c >= 0xF0 ? 2 : 1;        // four-byte sequences are surrogate pairs
  }
  return units;
}

void FriendMessagePopup::Awake() {
  GameObject* self = &gameObject();
  GameObject* frame = &layerui::MakeSprite("Frame", self, {0, 0, 0}, 620, 520, "popup_frame",
                                           Color::FromBytes(0x2b, 0x2f, 0x45), 10)
                           ->gameObject();
  layerui::MakeLabel("Title", frame, {0, 200, 0}, 520, 50, 32, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("FRIEND_MESSAGE"));
  engine::ui::Sprite* field = layerui::MakeSprite("ContentsField", frame, {0, 30, 0}, 540, 220, "input_field",
                                                  Color::FromBytes(0x10, 0x12, 0x1c), 11);
  i_labelContents = layerui::MakeLabel("Contents", &field->gameObject(), {0, 0, 0}, 510, 200, 22, 12);
  i_labelContents->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_inputContents = field->gameObject().AddComponent<engine::ui::TextInput>();
  i_inputContents->defaultText = Localization::Get("FRIEND_MESSAGE_INPUT");
  i_inputContents->SetLabel(i_labelContents);
  // The buttons hold a Ref and test it before use, so a tap does nothing once the popup is gone.
  engine::Ref<FriendMessagePopup> me(this);
  layerui::MakeButton("Send", frame, {0, -180, 0}, 260, 80, Localization::Get("MESSAGE_SEND"), [me] {
    if (FriendMessagePopup* p = me.Get()) p->OnClickSendProcess();
  });
  layerui::MakeButton("Close", frame, {270, 220, 0}, 64, 64, "X", [me] {
    if (FriendMessagePopup* p = me.Get()) p->OnClickClose();
  });
}

void FriendMessagePopup::OnEnable() {
  // Drops the text left from the last message. The field is null until Awake has built it.
  if (i_inputContents) i_inputContents->SetValue("");
}

void FriendMessagePopup::Show(std::int64_t targetId) { m_nTargetId = targetId; }

void FriendMessagePopup::OnClickSendProcess() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The input holds what the player typed; its label may show the default text instead.
  const std::string text = CleanMessage(i_inputContents->value());
  // Measured after cleaning, so removed characters don't count. 70 emoji make 140 units and fit;
  // 71 do not.
  const std::size_t units = Utf16Units(text);
  if (units == 0 || units > kMaxUnits) {
    ToastUI::Instance().Show(Localization::Get("MESSAGE_WRITE_LENGTH_ERROR"));
    return;
  }
  // The page stays open with its text until the answer comes.
  CWWWConnect::Instance().Connect(net::friends::MessageSendText(m_nTargetId, text), &gameObject(), "SuccessMessage",
                                  "FailedMessage");
}

void FriendMessagePopup::SuccessMessage(const std::string&) {
  ToastUI::Instance().Show(Localization::Get("MESSAGE_SEND_COMPLETE"));
  OnClickClose();
}

void FriendMessagePopup::FailedMessage(const std::string& answer) {
  const std::string reason = CWWWConnect::ReasonOf(answer);
  // The reason is a text key, not a sentence, so it is looked up before it is shown; an answer
  // without a reason shows nothing.
  if (!reason.empty()) ToastUI::Instance().Show(Localization::Get(reason));
}

void FriendMessagePopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

void FriendMessagePopup::Update() {
  // The back key acts like the close button, but not while popup collisions are off or a tutorial
  // runs.
  if (ModalLayerBackKeyPressed() && PopupUI::IsCollisionEnabled() && !ModalLayerRules::InTutorial()) OnClickClose();
}

}  // namespace social
