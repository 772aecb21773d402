// The reward-token picking after a won stage: the player opens closed tokens one tap at a time;
// the tokens show the clear answer's reward codes in list order whichever token is tapped, a
// bomb ends the picking, and at most four rewards are won. The won codes go to the controller's
// m_listGetTessar for the victory screen; the rest open a second later and Next closes it.
// During auto-repeat the picking runs by itself.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"

namespace engine::ui {
class Label;
}
class CGameController;
class DropTessarScript;

class GameRewardPopupDetail : public engine::Component {
  ENGINE_COMPONENT(GameRewardPopupDetail, engine::Component)

 public:
  static void Bind(engine::ClassBinder<GameRewardPopupDetail>& b) {
    b.Method("OnClickNext", &GameRewardPopupDetail::OnClickNext);
    b.Routine("SelectAuto", &GameRewardPopupDetail::SelectAuto);
  }

  static constexpr int kTokens = 6;
  static constexpr int kMaxWins = 4;

  void Build();
  // Starts a new picking over the codes (a list shorter than the tokens reads bombs; an empty
  // one shows no tokens and Next at once).
  void SetDrops(const std::vector<std::string>& drops);
  void OnClickTessar(DropTessarScript& tessar);
  void OnProcessTessar(DropTessarScript& tessar);
  engine::Routine OpenAll();
  engine::Routine SelectAuto();
  void OnClickNext();

  // What the closing does after its own work (the HUD's quest step).
  std::function<void()> onNext;

  engine::ui::Label* i_labelDesc = nullptr;
  engine::GameObject* i_objNext = nullptr;
  std::vector<DropTessarScript*> dropTessars;
  std::vector<std::string> m_listDropList;
  CGameController* m_gameController = nullptr;
  int m_nValue = 0;
  int m_nSuccessCount = 0;
  bool m_isFail = false;
  bool m_isCoin = false;
  bool m_isGem = false;
  float m_fWaitTime = 1.0f;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  // A bomb came out, four were won, the token is open or not shown.
  bool IsRefused(const DropTessarScript& tessar) const;
  int ShownTokens() const;
  // The code at index n; past the end of the list, a bomb.
  std::string CodeAt(int n) const;
  engine::Routine CountDown(float seconds);
};
