// The hero-piece page of the result popup: one hero's pieces in the frame of the piece gacha's
// kind, popping up, with an effect 0.6 s of game time after the page opens. A third tap on the
// background ends the pop at once and keeps the effect off.
#pragma once

#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"
#include "lobby/neighbours/LobbyNeighbours.h"

namespace gacha {

class JGachaResultDetail : public engine::Component {
  ENGINE_COMPONENT(JGachaResultDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<JGachaResultDetail>& b);
  static JGachaResultDetail* Create(engine::GameObject& parent);

  void SetInfo(int nId, int nCount, int nType);
  void OnClickBg();
  void OnClickClose();
  void ActionEffect();

  int clickCount() const { return m_clickCount; }

  engine::GameObject* i_objEffect = nullptr;
  engine::ui::Sprite* i_spritePiece = nullptr;
  engine::ui::Label* i_labelPiece = nullptr;
  engine::ui::Sprite* i_spritePieceGacha = nullptr;
  engine::GameObject* i_objResultPopup = nullptr;
  engine::ui::UITweener* i_tweenResultPopup = nullptr;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine CO_WaitAndResult();

  engine::RoutineHandle m_routineDelayEffectRun{};
  int m_clickCount = 0;
};

}  // namespace gacha
