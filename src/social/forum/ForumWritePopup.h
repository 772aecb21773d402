// The common popup's FORUM_WRITE_POPUP page: a new comment for a hero or option-card forum,
// opened by the hero card and the item card. The text loses every "&" and its outer blanks,
// goes through the bad-word mask and must then hold 1 to 100 UTF-16 units; the prompt names an
// option card for forum ids above 999999.
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"

namespace engine::ui {
class Label;
class TextInput;
}  // namespace engine::ui

namespace social {

class ForumWritePopup : public engine::Component, public popupmenu::IForumWritePanel {
  ENGINE_COMPONENT(ForumWritePopup, engine::Component)
 public:
  static constexpr std::size_t kMaxUnits = 100;
  static constexpr int kFirstOptionForum = 1000000;
  static void Bind(engine::ClassBinder<ForumWritePopup>& b);
  static void RegisterPopupMenu();

  // The comment as it is sent, or empty when the length rule refuses it.
  static std::string CleanComment(const std::string& shown, const std::string& defaultText);

  void SetForum(int forumId) override { Show(forumId); }
  void Show(int forumId);
  void OnClickSendProcess();
  void SuccessForumMessage(const std::string& answer);
  void FailedForumMessage(const std::string& answer);
  void OnClickClose();

  int targetId() const { return m_nTargetHeroId; }
  engine::ui::Label* infoLabel() const { return i_labelInfo; }
  engine::ui::TextInput* input() const { return i_inputName; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::ui::Label* i_labelInfo = nullptr;
  engine::ui::TextInput* i_inputName = nullptr;
  engine::ui::Label* i_JoinName = nullptr;  // what the input shows: the text sent
  int m_nTargetHeroId = 0;
};

}  // namespace social
