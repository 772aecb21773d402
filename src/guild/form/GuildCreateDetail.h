// The guild form, the common popup's GUILD_CREATE page: in create mode the player types a
// name (filtered as it is typed, checked on OK by the world's language), a description, picks
// a ribbon and a join type and pays the "GUILD_CREATE" price; in edit mode the master changes
// the own guild's ribbon, join type and description, the name is changed by the name page and
// the second button leads out of the guild. Opened by PopupUI::ShowGuildeCreatePopup from the
// guild list (create) and the guild lobby's edit button (edit).
#pragma once

#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
class TextInput;
}  // namespace engine::ui

namespace guild {

class GuildCreateDetail : public engine::Component, public popupmenu::IGuildCreatePanel {
  ENGINE_COMPONENT(GuildCreateDetail, engine::Component)
 public:
  static constexpr int kRibbonCount = 17;
  static constexpr float kCreateHeight = 920.0f;
  static constexpr float kEditHeight = 820.0f;
  static void Bind(engine::ClassBinder<GuildCreateDetail>& b);
  // Registers the page as the common popup's GUILD_CREATE menu.
  static void Register();

  void ShowCreateMode(engine::GameObject* receiver, const std::string& okFunction) override;
  void ShowEditMode(const popupmenu::GuildFormGuild& guild, engine::GameObject* receiver,
                    const std::string& okFunction) override;

  // The name field's filter of each typed character: the character, or 0 to refuse it. It
  // also sets the field's limit to 20 minus the wide characters (with this one), 10 to 20.
  char32_t Validate(const std::string& text, int position, char32_t typed);

  void OnClickOK();
  void OnPressCancel();
  void OnPressOk();
  void OnClickClose();
  void OnClickRibbonChange();
  void OnClickType(const std::string& buttonName);
  void OnClickNameEdit();
  void Complete(const std::string& answer);
  void Error(const std::string& answer);

  // Read by tests.
  bool isCreateMode() const { return m_isCreateMode; }
  int ribbonType() const { return m_nRibbonType; }
  int joinType() const { return m_nType; }
  engine::ui::TextInput* nameInput() const { return i_inputName; }
  engine::ui::TextInput* descInput() const { return i_inputDesc; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void ShowRibbon();
  static std::string Language();

  bool m_isCreateMode = true;
  int m_nRibbonType = 1;
  int m_nType = 0;
  popupmenu::GuildFormGuild m_guildInfo;  // the guild being edited (edit mode only)
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;

  engine::ui::TextInput* i_inputName = nullptr;
  engine::ui::TextInput* i_inputDesc = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::GameObject* i_objNameBlock = nullptr;      // the name field (create mode)
  engine::GameObject* i_objNameEditBlock = nullptr;  // the current name and its change button (edit mode)
  engine::ui::Label* i_labelName = nullptr;          // the name field's text
  engine::ui::Label* i_labelNameEdit = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;  // the description field's text
  engine::ui::Label* i_labelPrice = nullptr;
  engine::GameObject* i_objPrice = nullptr;
  engine::ui::Label* i_labelOk = nullptr;
  engine::ui::Label* i_labelSecond = nullptr;
  engine::ui::Sprite* i_spriteRibbon = nullptr;
  engine::ui::Sprite* i_spriteTypes[3] = {};
  engine::GameObject* i_objButtons = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
};

}  // namespace guild
