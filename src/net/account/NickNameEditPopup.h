// The name-edit page of the common popup (menu NICKNAME_EDIT): renames the player, or the
// player's guild, with a colour from the name colour list. The page checks the name by the
// name rules of the world's language, sends its own change request and, once the world has
// taken the name, hides the common popup and calls the caller's OK method by name. The
// player's first rename is free until the quest "T5" is given; a guild rename is free when
// the caller says so; otherwise it costs the price of "NICKNAME_CHANGE".
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
class TextInput;
}  // namespace engine::ui

class NickNameEditPopup : public engine::Component {
  ENGINE_COMPONENT(NickNameEditPopup, engine::Component)
 public:
  static constexpr const char* kPriceCode = "NICKNAME_CHANGE";
  static constexpr const char* kFreeUntilQuest = "T5";
  static constexpr int kColorCount = 28;  // colour ids 0 to 27 of the name palette
  // Change requests: the name, the colour id, and whether it is the free change.

  static void Bind(engine::ClassBinder<NickNameEditPopup>& b) {
    b.Method("OnClickOk", &NickNameEditPopup::OnClickOk);
    b.Method("OnClickClose", &NickNameEditPopup::OnClickClose);
    b.Method("OnClickColor", &NickNameEditPopup::OnClickColor);
    b.Method("Complete", &NickNameEditPopup::Complete);
    b.Method("Error", &NickNameEditPopup::Error);
  }

  // Makes the page's panel under parent (the common popup's menu factory calls this for
  // NICKNAME_EDIT).
  static engine::GameObject* MakePanel(engine::GameObject& parent);

  // The object and method told after a successful change, for a page used on its own. Unset,
  // the common popup answers the receiver its request stored (its OK method).
  void SetReceiver(engine::GameObject* objReceiver, const std::string& strOkFunction);

  // Fills the page for the player's own name: title, descriptions, the plain name and colour
  // of the account, the price; free while the account has no quest "T5".
  void SetNicknameChange();
  // Fills the page for a guild name, its colour and whether the change is free.
  void SetGuildnameChange(const std::string& strGuildName, int nGuildColor, bool isFree);

  // A colour of the list chosen (its id).
  void OnClickColor(int nColorId);
  // Checks the trimmed name (a broken rule toasts its text), then the price of a paid change
  // (the price check shows its own message), then sends the change request.
  void OnClickOk();
  // Closes the common popup without a change (no answer to the receiver).
  void OnClickClose();
  void Complete(const std::string& strAnswer);
  // Toasts the answer's localised "reason" ("SERVERERROR_UNKNOWN" without one); the page stays.
  void Error(const std::string& strAnswer);

  // The change request text for a name and colour.
  std::string ChangeCommand(const std::string& name) const;

  // --- Read by tests ---
  bool isGuildMode() const { return m_isGuildMode; }
  bool isFree() const { return m_isFree; }
  int colorId() const { return m_nColor; }
  bool isSending() const { return m_isSending; }
  const std::string& lastError() const { return m_strLastError; }
  engine::ui::TextInput* nameInput() const { return i_inputName; }
  engine::ui::Label* titleLabel() const { return i_labelTitle; }
  engine::ui::Label* descLabel(int i) const { return i_labelDesc[static_cast<std::size_t>(i)]; }
  engine::ui::Label* priceLabel() const { return i_labelPrice; }
  engine::ui::Label* freeCaption() const { return i_labelFree; }
  bool FreeButtonShown() const;
  bool PaidButtonShown() const;
  std::size_t ColorCellCount() const { return i_colorCells.size(); }

 protected:
  void Awake() override;

 private:
  void Fill(bool guild, const std::string& name, int color, bool free);
  void BuildColorList();
  void Refuse(const std::string& key);

  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc[3] = {nullptr, nullptr, nullptr};
  engine::ui::TextInput* i_inputName = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::ui::Label* i_labelPrice = nullptr;
  engine::ui::Label* i_labelFree = nullptr;
  engine::GameObject* i_objFreeButton = nullptr;
  engine::GameObject* i_objPaidButton = nullptr;
  engine::GameObject* i_objColorGrid = nullptr;
  std::vector<engine::ui::Sprite*> i_colorCells;  // one per colour id; the chosen one is marked

  bool m_isGuildMode = false;
  bool m_isFree = false;
  int m_nColor = 0;
  bool m_isSending = false;  // a change request is on its way
  bool m_isFilling = false;  // the page itself sets the field: no typing filter
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
  std::string m_strLastError;
};
