/*
 * Builds the popup's widgets in Make and turns both ways of choosing, a tapped cell or a typed
 * number, into the same ChangeChannel call on the chat overlay. A listed channel's number travels
 * as the cell object's name and is parsed on the tap. The overlay is held through a Ref and tested
 * before each use. Closing only deactivates the frame, so the same cells and input field serve the
 * next opening.
 */
#include "social/chat/ChatChannelPopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Localization.h"
#include "social/chat/ChatChannelButton.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatUI.h"

using namespace engine;
using namespace engine::ui;

namespace social {

void ChatChannelPopup::Bind(ClassBinder<ChatChannelPopup>& b) {
  b.Method("ChangeManualChannel", &ChatChannelPopup::ChangeManualChannel);
  b.Method("OnClickClose", &ChatChannelPopup::OnClickClose);
}

ChatChannelPopup* ChatChannelPopup::Make(GameObject& parent, ChatUI& chat) {
  GameObject* frame = &layerui::MakeSprite("ChannelPopup", &parent, {0, 40, 0}, 620, 900, "popup_frame",
                                           Color::FromBytes(0x2b, 0x2f, 0x45), 40)
                           ->gameObject();
  auto* popup = frame->AddComponent<ChatChannelPopup>();
  popup->m_chat = &chat;
  layerui::MakeLabel("Title", frame, {0, 400, 0}, 560, 50, 30, 41)->SetText(Localization::Get("CHAT_CHANNEL_TITLE"));
  // Two columns of the listed channels, each cell named by its number.
  const auto& rows = ChatChannels::Listed();
  // With 14 listed channels the last index is 13: right column, row 13 / 2 = 6, y = 320 - 78 * 6 =
  // -148. An eighth row would sit at -226 and overlap the input field centred at -270.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const float x = i % 2 == 0 ? -150.0f : 150.0f;
    const float y = 320.0f - 78.0f * static_cast<float>(i / 2);
    // The cell is made with an empty tap handler because its ChatChannelButton can only be added
    // once the cell exists; the real handler follows below.
    Button* cell = layerui::MakeButton(
        std::to_string(rows[i].channel).c_str(), frame, {x, y, 0}, 280, 64, Localization::Get(rows[i].captionKey),
        [] {}, nullptr, 42);
    auto* button = cell->gameObject().AddComponent<ChatChannelButton>();
    button->i_objPopup = popup;
    button->sprite = cell->GetComponent<Sprite>();
    cell->AddOnClick([button] { button->OnClick(); });
  }
  Sprite* field = layerui::MakeSprite("ChannelField", frame, {-90, -270, 0}, 340, 70, "input_field",
                                      Color::FromBytes(0x10, 0x12, 0x1c), 42);
  Label* typed = layerui::MakeLabel("Typed", &field->gameObject(), {0, 0, 0}, 320, 56, 24, 43);
  popup->i_uiChannelInput = field->gameObject().AddComponent<TextInput>();
  // Nine digits at most keep a typed number at or below 999999999, which fits a 32-bit int.
  popup->i_uiChannelInput->characterLimit = 9;
  popup->i_uiChannelInput->defaultText = Localization::Get("CHANNEL_INFO");
  popup->i_uiChannelInput->SetLabel(typed);
  popup->i_uiChannelInput->SetValue("");
  field->SetTouchable(true);
  popup->i_labelChannel = layerui::MakeLabel("ChannelNumber", frame, {0, -210, 0}, 200, 30, 20, 42);
  popup->i_labelChannel->SetText("1");
  popup->i_labelChannel->gameObject().SetActive(false);
  layerui::MakeButton(
      "ChannelOk", frame, {185, -270, 0}, 170, 70, Localization::Get("BASIC_OK"),
      [popup] { popup->ChangeManualChannel(); }, nullptr, 43);
  layerui::MakeButton(
      "ChannelClose", frame, {0, -390, 0}, 240, 70, Localization::Get("BASIC_CLOSE"),
      [popup] { popup->OnClickClose(); }, nullptr, 43);
  return popup;
}

void ChatChannelPopup::OnClickChannel(const std::string& strName) {
  if (ChatUI* c = m_chat.Get()) c->ChangeChannel(CUtils::ParseInt(strName));
}

void ChatChannelPopup::ChangeManualChannel() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  const std::string typed = i_uiChannelInput->value();
  const int number = CUtils::ParseInt(typed);
  // Text equal to the field's hint counts as nothing typed. 0 passes, and so do numbers outside
  // the listed channels.
  if (!typed.empty() && typed != i_uiChannelInput->defaultText && number >= 0) {
    if (ChatUI* c = m_chat.Get()) c->ChangeChannel(number);
    i_uiChannelInput->SetValue("");
    return;
  }
  ToastUI::Instance().Show(Localization::Get("CHANNEL_INPUT_ERROR"));
  i_uiChannelInput->SetValue("");
}

void ChatChannelPopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  gameObject().SetActive(false);
}

}  // namespace social
