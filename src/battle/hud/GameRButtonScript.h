// The right-hand button pair of the battle screen: the auto-skill switch and the speed
// booster, with their lock rules (tutorial, arena) and the stored "BOOSTER" switch; and the
// auto-repeat display that shows which run of how many is playing and offers a stop button.
#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class CGameController;

class GameRButtonScript : public engine::Component {
  ENGINE_COMPONENT(GameRButtonScript, engine::Component)

 public:
  static void Bind(engine::ClassBinder<GameRButtonScript>& b) {
    b.Method("OnClickAuto", &GameRButtonScript::OnClickAuto);
    b.Method("OnClick2x", &GameRButtonScript::OnClick2x);
  }

  static constexpr const char* kBoosterKey = "BOOSTER";
  // The booster's speeds: an ordinary battle, and the test arena (arena type 20).
  static constexpr float kBoosterSpeed = 1.5f;
  static constexpr float kTestArenaBoosterSpeed = 10.0f;
  static constexpr int kTestArenaType = 20;

  // Builds the two faces and their lock overlays under this object.
  void Build();
  // Applies the lock rules of the account and the stage.
  void ApplyLocks();
  void SetUI();
  void OnClickAuto();
  void OnClick2x();
  void SetBoosterMode();

  engine::ui::Sprite* i_spriteAuto = nullptr;
  engine::ui::Sprite* i_sprite2x = nullptr;
  engine::GameObject* i_objLockAuto = nullptr;
  engine::GameObject* i_objLock2x = nullptr;
  CGameController* m_gameController = nullptr;
  bool m_isLockAuto = false;
  bool m_isLock2x = false;
  bool m_isBoosterMode = false;

 protected:
  void Awake() override;
  void Start() override;

 private:
  CGameController* Controller();
};

class StageAutoUI : public engine::Component {
  ENGINE_COMPONENT(StageAutoUI, engine::Component)

 public:
  static void Bind(engine::ClassBinder<StageAutoUI>& b) { b.Method("OnClickStop", &StageAutoUI::OnClickStop); }

  // The label of run nCount of nMax ("{0} ({1}/{2})" with the localised "STAGE_AUTO_PROCESS").
  static std::string ProcessText(int nCount, int nMax);
  void Build();
  void SetReceiver(engine::GameObject* objReceiver, const std::string& strOkFunction);
  void OnClickStop();

  engine::ui::Label* i_labelUI = nullptr;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  engine::Ref<engine::GameObject> m_objReceiver;
  std::string m_strOkFunction;
};
