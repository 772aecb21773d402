// The launch tests' stand-in battle (the client registers the real battle scenes): it tells
// what the battle launch handed over (scene, mode and stage, the teams' hero ids) in one trace
// line and on screen, answers the loading scene's "FinishLoadingScene" as the in-battle UI
// manager does, and goes back to the lobby on a touch or the back key.
#pragma once

#include <string>

#include "engine/messages/ClassInfo.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
}
class CGameManager;

class CBattlePlaceholder : public engine::Component {
  ENGINE_COMPONENT(CBattlePlaceholder, engine::Component)

 public:
  static void Bind(engine::ClassBinder<CBattlePlaceholder>& b) {
    b.Method("FinishLoadingScene", &CBattlePlaceholder::FinishLoadingScene);
    b.Method("ExitBattle", &CBattlePlaceholder::ExitBattle);
  }

  // What the game manager holds for the battle of this scene, on one line.
  static std::string Describe(const std::string& strSceneName, CGameManager& gm);

  void SetSceneName(std::string name) { m_strSceneName = std::move(name); }
  const std::string& SceneName() const { return m_strSceneName; }
  const std::string& Report() const { return m_strReport; }
  int FinishLoadingCount() const { return m_nFinishLoadingCount; }
  bool IsExiting() const { return m_isExiting; }
  engine::ui::Label* ReportLabel() const { return i_labelReport; }

  // The loading scene is done: the battle's time scale comes back.
  void FinishLoadingScene();
  // Back to the lobby through the loading scene; once only. A new account's first tutorial
  // battle goes on to the prologue instead.
  void ExitBattle();
  static constexpr const char* kNewAccountScene = "IntroScene";
  // The account is new and this is its first tutorial battle (stage 1001).
  static bool IsFirstTutorialBattle();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::Routine CO_AutoExit();

  std::string m_strSceneName;
  std::string m_strReport;
  float m_fTimeScale = 1.0f;      // the time scale the battle runs at
  int m_nFinishLoadingCount = 0;  // "FinishLoadingScene" calls received
  bool m_isExiting = false;
  engine::ui::Label* i_labelReport = nullptr;
};
