// The common popup's FRIEND_MESSAGE page: a short message to another player, opened by the
// profile popup (after the server allowed the message) and by the mailbox's reply. The text
// loses every "&" and its outer blanks and must then hold 1 to 140 UTF-16 units.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class TextInput;
}  // namespace engine::ui

namespace social {

class FriendMessagePopup : public engine::Component, public popupmenu::IFriendMessagePanel {
  ENGINE_COMPONENT(FriendMessagePopup, engine::Component)
 public:
  static constexpr std::size_t kMaxUnits = 140;
  static void Bind(engine::ClassBinder<FriendMessagePopup>& b);
  static void RegisterPopupMenu();

  // The text as it is sent: every "&" taken out and white space trimmed at both ends.
  static std::string CleanMessage(const std::string& typed);
  // The length of a UTF-8 text in UTF-16 units (a character beyond the basic plane counts 2).
  static std::size_t Utf16Units(const std::string& text);

  void ShowFriendMessage(std::int64_t targetId) override { Show(targetId); }
  void Show(std::int64_t targetId);
  void OnClickSendProcess();
  void SuccessMessage(const std::string& answer);
  void FailedMessage(const std::string& answer);
  void OnClickClose();

  std::int64_t targetId() const { return m_nTargetId; }
  engine::ui::TextInput* input() const { return i_inputContents; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  std::int64_t m_nTargetId = 0;
  engine::ui::TextInput* i_inputContents = nullptr;
  engine::ui::Label* i_labelContents = nullptr;
};

}  // namespace social
