// The naming scene "JoinScene" of a new account: its manager (scene object "JoinManager")
// shows one name field, checks the name by the name rules of the world's language, sends the
// join command and, once the world has named the account, runs the token login again, which
// goes on to the lobby. The tutorial overlay opens the page by sending "ShowJoinPanel"; with
// no overlay the page opens when the scene starts.
#pragma once

#include <functional>
#include <string>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine {
class SceneManager;
namespace ui {
class Button;
class Label;
class TextInput;
}  // namespace ui
}  // namespace engine

class CJoinManager : public engine::Component {
  ENGINE_COMPONENT(CJoinManager, engine::Component)
 public:
  static constexpr const char* kSceneName = "JoinScene";
  static constexpr const char* kObjectName = "JoinManager";
  // The join command: "nickname=" carries the chosen name.

  static void Bind(engine::ClassBinder<CJoinManager>& b) {
    b.Method("ShowJoinPanel", &CJoinManager::ShowJoinPanel);
    b.Method("OnClickJoin", &CJoinManager::OnClickJoin);
    b.Method("SuccessJoin", &CJoinManager::SuccessJoin);
    b.Method("FailJoin", &CJoinManager::FailJoin);
  }

  // Opens the naming page with an empty field, selected for typing.
  void ShowJoinPanel();
  // The page's OK: checks the trimmed name (a broken rule toasts its localised text and keeps
  // the page) and sends the join command. Nothing is sent while a join is on its way.
  void OnClickJoin();
  // Join answers ("user_data" has already named the account in the player model).
  void SuccessJoin(const std::string& strAnswer);
  // Toasts the answer's localised "reason" ("SERVERERROR_UNKNOWN" without one); the page stays.
  void FailJoin(const std::string& strAnswer);

  // The join command text for a name (the value escaped).
  static std::string JoinCommand(const std::string& name);

  // --- Read by tests and screenshots ---
  bool IsPanelShown() const;
  bool IsSending() const { return m_isSending; }
  engine::ui::TextInput* nameInput() const { return i_inputName; }
  // The localisation key of the last refusal (a name rule or the server's reason).
  const std::string& lastError() const { return m_strLastError; }

 protected:
  void Awake() override;
  void Start() override;

 private:
  void Refuse(const std::string& key);
  // Runs with nobody at the screen name the account by themselves.
  engine::Routine CO_AutoName();

  engine::GameObject* i_objJoinPanel = nullptr;
  engine::ui::TextInput* i_inputName = nullptr;
  engine::ui::Label* i_labelName = nullptr;
  bool m_isSending = false;  // a join command is on its way
  std::string m_strLastError;
};

// Registers "JoinScene": a camera and the scene object "JoinManager".
void RegisterJoinScene(engine::SceneManager& scenes);
