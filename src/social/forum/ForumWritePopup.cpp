/*
 * Builds the page for writing a comment, checks the typed text and sends it to the forum chosen by
 * Show. Enabling the page empties the field. Sending passes the text through CleanComment: a
 * refused text opens an error popup, an accepted one goes to the server. Success finishes the
 * popup, while a failure only shows a toast, so the page stays open with the text still in it.
 */
#include "social/forum/ForumWritePopup.h"

#include "core/assets/CSoundManager.h"
#include "core/ui/ErrorPopupUI.h"
#include "core/ui/LayerWidgets.h"
#include "core/ui/ModalLayer.h"
#include "core/ui/PopupUI.h"
#include "core/ui/ToastUI.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextInput.h"
#include "net/CWWWConnect.h"
#include "net/commands/ForumCommands.h"
#include "social/friends/FriendMessagePopup.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Localization;

namespace social {

// The connection gets "SuccessForumMessage" and "FailedForumMessage" as strings, so these names
// must match the ones in OnClickSendProcess.
void ForumWritePopup::Bind(engine::ClassBinder<ForumWritePopup>& b) {
  b.Method("OnClickSendProcess", &ForumWritePopup::OnClickSendProcess);
  b.Method("SuccessForumMessage", &ForumWritePopup::SuccessForumMessage);
  b.Method("FailedForumMessage", &ForumWritePopup::FailedForumMessage);
  b.Method("OnClickClose", &ForumWritePopup::OnClickClose);
}

void ForumWritePopup::RegisterPopupMenu() {
  PopupUI::RegisterMenu(PopupUI::PopupMenu::FORUM_WRITE_POPUP,
                        PopupUI::PageBuilder<ForumWritePopup>(PopupUI::PopupMenu::FORUM_WRITE_POPUP));
}

// Cleans the text both before and after the bad-word mask, so the rules also hold for what the
// mask returns, and that final text is the one counted and sent.
std::string ForumWritePopup::CleanComment(const std::string& shown, const std::string& defaultText) {
  const std::string text = FriendMessagePopup::CleanMessage(
      CUtils::BadWordFilter(FriendMessagePopup::CleanMessage(shown)));
  // Length is counted in UTF-16 units, not bytes or visible characters. An emoji outside the basic
  // plane takes two units, so 50 of them just fit and 51 are refused.
  const std::size_t units = FriendMessagePopup::Utf16Units(text);
  if (units == 0 || units > kMaxUnits || text == defaultText) return {};
  return text;
}

void ForumWritePopup::Awake() {
  GameObject* self = &gameObject();
  GameObject* frame = &layerui::MakeSprite("Frame", self, {0, 0, 0}, 620, 520, "popup_frame",
                                           Color::FromBytes(0x2b, 0x2f, 0x45), 10)
                           ->gameObject();
  layerui::MakeLabel("Title", frame, {0, 200, 0}, 520, 50, 32, 12, Color::FromBytes(0xff, 0xd8, 0x60))
      ->SetText(Localization::Get("FORUM_WRITE_TITLE"));
  i_labelInfo = layerui::MakeLabel("Info", frame, {0, 130, 0}, 540, 60, 22, 12);
  i_labelInfo->SetOverflow(engine::ui::Overflow::ShrinkContent);
  engine::ui::Sprite* field = layerui::MakeSprite("CommentField", frame, {0, -10, 0}, 540, 180, "input_field",
                                                  Color::FromBytes(0x10, 0x12, 0x1c), 11);
  i_JoinName = layerui::MakeLabel("Comment", &field->gameObject(), {0, 0, 0}, 510, 160, 22, 12);
  i_JoinName->SetOverflow(engine::ui::Overflow::ShrinkContent);
  i_inputName = field->gameObject().AddComponent<engine::ui::TextInput>();
  i_inputName->defaultText = Localization::Get("FORUM_WRTIE_DESC2");
  i_inputName->SetLabel(i_JoinName);
  // The button callbacks hold a Ref, so a tap after the page is destroyed is ignored.
  engine::Ref<ForumWritePopup> me(this);
  layerui::MakeButton("Send", frame, {0, -180, 0}, 260, 80, Localization::Get("FORUM_WRITE_SEND"), [me] {
    if (ForumWritePopup* p = me.Get()) p->OnClickSendProcess();
  });
  layerui::MakeButton("Close", frame, {270, 220, 0}, 64, 64, "X", [me] {
    if (ForumWritePopup* p = me.Get()) p->OnClickClose();
  });
}

// Clears what was typed for an earlier comment. The check lets this run while Awake hasn't built
// the field yet.
void ForumWritePopup::OnEnable() {
  if (i_inputName) i_inputName->SetValue("");
}

// Needs the label made in Awake. The id range only picks the prompt: 999999 still gets the hero
// text and 1000000 the option-card one, while the id itself is sent unchanged.
void ForumWritePopup::Show(int forumId) {
  m_nTargetHeroId = forumId;
  i_labelInfo->SetText(Localization::Get(forumId >= kFirstOptionForum ? "FORUM_WRITE_DESC_OPTIONCARD"
                                                                      : "FORUM_WRITE_DESC"));
}

void ForumWritePopup::OnClickSendProcess() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  // The label shows the default text while nothing is typed; that text is refused too.
  const std::string shown = i_inputName->value().empty() ? i_JoinName->text() : i_inputName->value();
  const std::string text = CleanComment(shown, Localization::Get("FORUM_WRTIE_DESC2"));
  // Empty stands for every refusal: nothing left after cleaning, more than kMaxUnits, or the
  // untouched default text. All of them show the same message and leave the page open for a
  // correction.
  if (text.empty()) {
    ErrorPopupUI::Instance().Show(Localization::Get("ALERT"), Localization::Get("FORUM_WRITE_LENGTH_ERROR"), 1);
    return;
  }
  CWWWConnect::Instance().Connect(net::forum::WriteText(m_nTargetHeroId, text), &gameObject(), "SuccessForumMessage",
                                  "FailedForumMessage");
}

void ForumWritePopup::SuccessForumMessage(const std::string&) { PopupUI::Instance().OnFinish(); }

void ForumWritePopup::FailedForumMessage(const std::string& answer) {
  // The reason taken from the answer serves as a localization key. With no reason, nothing is
  // shown.
  const std::string reason = CWWWConnect::ReasonOf(answer);
  if (!reason.empty()) ToastUI::Instance().Show(Localization::Get(reason));
}

void ForumWritePopup::OnClickClose() {
  CSoundManager::Instance().PlayUISound(UISound::CLOSE);
  PopupUI::Instance().Hide();
}

void ForumWritePopup::Update() {
  // The back key counts only while popup input is enabled and no tutorial runs. It goes through
  // OnClickClose, so it plays the same sound and hides the popup the same way as the X button.
  if (ModalLayerBackKeyPressed() && PopupUI::IsCollisionEnabled() && !ModalLayerRules::InTutorial()) OnClickClose();
}

}  // namespace social
