// The contract every lobby panel keeps with the lobby manager: it answers "OnActive",
// "OnClose" and "OnRefresh" by name; on activation it resets its entrance tweens (group 9),
// plays them one frame later and, when each has finished, releases the manager's switch lock;
// the first panel of the scene plays no entrance: it stands at its place and the cover fades off
// it one frame after it shows. Each frame the back key closes the panel's inner popup, else the
// panel itself, while the lobby camera takes input, outside the tutorial and the back-key lock.
// Panels derive from it.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/UITween.h"

class CLobbyUIManager;

class LobbyPanel : public engine::Component {
  ENGINE_COMPONENT(LobbyPanel, engine::Component)
 public:
  static constexpr int kEntranceGroup = 9;
  static constexpr int kExitGroup = 8;

  static void Bind(engine::ClassBinder<LobbyPanel>& b) {
    b.Method("OnActive", &LobbyPanel::OnActive);
    b.Method("OnClose", &LobbyPanel::OnClose);
    b.Method("OnRefresh", &LobbyPanel::OnRefresh);
    b.Routine("EntranceRoutine", &LobbyPanel::EntranceRoutine);
  }

  // The slides of a panel that comes in from the right and leaves to the left (the lobby
  // manager aims them by the direction of the switch): an entrance tween and an exit tween on
  // the panel's object, both off until the manager plays them.
  static void AddSlideTweens(engine::GameObject& panel, float seconds = 0.25f);
  // The exit slide alone, for a panel whose entrance is its own.
  static void AddExitSlide(engine::GameObject& panel, float seconds = 0.25f);

  virtual void OnActive() { BeginEntrance(); }
  virtual void OnClose() {}
  virtual void OnRefresh() {}

  // What the back key does on this panel: closes the inner popup when one is open, else plays
  // the close sound and goes back one step. The main screen asks to leave the game instead.
  virtual void OnBackKey();
  // The panel's own popup inside it; true when one was open and is now closed.
  virtual bool CloseInnerPopup() { return false; }

  CLobbyUIManager* uiManager() const;

 protected:
  void Update() override;
  // Resets the entrance tweens, takes the cover for the first panel and starts the entrance.
  void BeginEntrance();
  // After the entrance of this panel has finished (the main screen and the mode panels run the
  // start-up popup chain here).
  virtual void OnEntranceFinished() {}
  // From OnEntranceFinished: runs the start-up popup chain when this entrance was the lobby's
  // first panel's (the lobby opened on this panel, as after a battle that returns to it).
  void CheckPopupOnFirstEntrance();
  // True once after an opening that a lobby switch made (then false until the next such
  // opening): a panel decides its first-visit guide on the opening's main answer with it. The
  // lobby's own switch flag cannot tell, as the entrance may end the switch before the answer
  // comes (the first panel's at once).
  bool TakeSwitchOpening();

 private:
  engine::Routine EntranceRoutine();
  void ArmEntrance();
  void FinishEntrance();
  void ReleaseSwitch();
  bool EntrancePlaying() const;

  std::vector<engine::Ref<engine::ui::UITweener>> m_entrance;  // the entrance tweens of the running entrance
  bool m_isFirstEntrance = false;                              // the running entrance is the lobby's first panel's
  bool m_isSwitchOpening = false;                              // opened by a lobby switch, not yet taken
};
