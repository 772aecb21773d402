// The member action popup of the guild lobby: opened beside a member row, it offers what the
// player's guild rank allows on that member (hand the mastership over, appoint or dismiss a
// senior, expel). Hand-over and expel ask first; each action is a server request whose success
// posts the guild notice into the guild's chat and reloads the own guild with the member panel
// reopened; a refusal toasts its reason and the popup stays.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Math.h"
#include "guild/GuildMemberInfo.h"

namespace engine::ui {
class Label;
}

namespace guild {

class GuildSubDetailPanel;

class GuildSubPopup : public engine::Component {
  ENGINE_COMPONENT(GuildSubPopup, engine::Component)
 public:
  static constexpr float kClampX = 100.0f;
  static constexpr float kRaiseY = 160.0f;
  static void Bind(engine::ClassBinder<GuildSubPopup>& b);
  // Adds the popup to `object` (kept hidden until a member is tapped) and builds its parts.
  static GuildSubPopup* Make(engine::GameObject& object, GuildSubDetailPanel* panel);

  void SetGuildPanel(GuildSubDetailPanel* panel) { m_guildDetailPanel = panel; }
  void ShowSubPopup(const GuildMemberInfo& member, engine::Vec3 worldPos);
  void ShowButtons();

  void OnClickSetGuildMaster();
  void OnClickSetGuildSenior();
  void OnClickOutGuildSenior();
  void OnClickGuildOut();
  void OnClickClose();
  void ProcessSetGuildMaster();
  void ProcessGuildOut();
  void CompleteSetGuildMaster(const std::string& answer);
  void OnCompleteSenior(const std::string& answer);
  void OnCompleteOutSenior(const std::string& answer);
  void OnProcessGuildOut(const std::string& answer);
  void ReturnError(const std::string& answer);
  void Complete(bool refresh);

  const GuildMemberInfo& member() const { return m_guildMemberInfo; }
  engine::GameObject* body() const { return i_objBody; }
  engine::GameObject* setMasterButton() const { return i_objSetGuildMaster; }
  engine::GameObject* setSeniorButton() const { return i_objSetGuildSenior; }
  engine::GameObject* outSeniorButton() const { return i_objOutGuildSenior; }
  engine::GameObject* guildOutButton() const { return i_objGuildOut; }

 private:
  // Posts the notice `key` with the two names into the shown guild's chat room.
  void PostNotice(const std::string& key, const std::string& first, const std::string& second);
  // A member action's answer that is no JSON: logged, the popup and the guild stay as they are.
  bool AnswerRead(const std::string& answer) const;

  engine::GameObject* i_objBody = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  engine::GameObject* i_tableButtons = nullptr;  // stacks the visible action buttons
  engine::GameObject* i_objSetGuildMaster = nullptr;
  engine::GameObject* i_objSetGuildSenior = nullptr;
  engine::GameObject* i_objOutGuildSenior = nullptr;
  engine::GameObject* i_objGuildOut = nullptr;
  GuildSubDetailPanel* m_guildDetailPanel = nullptr;
  GuildMemberInfo m_guildMemberInfo;
};

}  // namespace guild
