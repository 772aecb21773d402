// The prologue scene "IntroScene": a few full-screen story pictures shown in turn with music,
// which the player can play five times faster while holding a button, or skip. At its end the
// client opens "JoinScene", where the new account is named. New accounts reach it after their
// first tutorial battle.
#pragma once

#include "engine/objects/Component.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/Sprite.h"

class CIntroManager : public engine::Component {
  ENGINE_COMPONENT(CIntroManager, engine::Component)

 public:
  static constexpr const char* kSceneName = "IntroScene";
  static constexpr const char* kNextScene = "JoinScene";
  static constexpr const char* kMusic = "PVP_Bgm";
  static constexpr float kFastTimeScale = 5.0f;
  static constexpr float kPictureSeconds = 4.0f;  // game time each picture stays
  static constexpr int kFunnelStep = 5;           // step of the second offer-wall funnel

  static void Bind(engine::ClassBinder<CIntroManager>& b) {
    b.Method("OnPressSkip", &CIntroManager::OnPressSkip);
    b.Method("OnReleaseSkip", &CIntroManager::OnReleaseSkip);
    b.Method("OnPressFastForward", &CIntroManager::OnPressFastForward);
    b.Method("OnClickSkipAll", &CIntroManager::OnClickSkipAll);
    b.Method("OnFinishIntroScene", &CIntroManager::OnFinishIntroScene);
    b.Method("ShowIntroScene", &CIntroManager::ShowIntroScene);
    b.Method("CloseIntroScene", &CIntroManager::CloseIntroScene);
  }

  void OnPressSkip();
  void OnReleaseSkip();
  // The fast-forward button's press (true) and release (false).
  void OnPressFastForward(bool pressed);
  void OnClickSkipAll();
  // Opens "JoinScene" at once (a plain scene change, no fade); once per prologue.
  void OnFinishIntroScene();
  void ShowIntroScene(engine::GameObject* obj);
  void CloseIntroScene(engine::GameObject* obj);

  engine::ui::Texture* texture(int i) const;  // 0 to 2 the pictures, 3 the top picture
  engine::GameObject* fastButton() const { return m_objFast; }
  engine::GameObject* skipButton() const { return m_objSkip; }

 protected:
  void Awake() override;
  void Start() override;
  void OnDisable() override;

 private:
  void BuildLayout();
  // The pictures in turn; ends the prologue.
  engine::Routine CO_Play();

  engine::ui::Texture* i_texture_1 = nullptr;
  engine::ui::Texture* i_texture_2 = nullptr;
  engine::ui::Texture* i_texture_3 = nullptr;
  engine::ui::Texture* i_texture_up = nullptr;
  engine::GameObject* m_objFast = nullptr;
  engine::GameObject* m_objSkip = nullptr;
  bool m_isFast = false;      // the fast-forward button is held
  bool m_isFinished = false;  // "JoinScene" has been asked for
};

// Registers "IntroScene".
void RegisterIntroScene(engine::SceneManager& scenes);
