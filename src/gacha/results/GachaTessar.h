// The token that flies out of the opened box in a draw's show: a hero's capped rarity frame, a
// hero piece or an option card. The result popup owns ten of them, one per slot, launches each
// along a curved path to its slot and raises them off the top before the results open.
#pragma once

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

namespace gacha {

class GachaTessar : public engine::Component {
  ENGINE_COMPONENT(GachaTessar, engine::Component)
 public:
  static void Bind(engine::ClassBinder<GachaTessar>& b);
  // Builds a token object (its faces, effects and landing tween, then this component) under parent.
  static GachaTessar* Create(engine::GameObject& parent, int slot);

  // A hero (hero given) or a piece token (hero null) launched toward x nPosition.
  void SetInfo(bool isHero, int nPosition, const HeroInfo* heroinfo, bool isSuper);
  void SetOptionInfo(int nOptionId, int nPosition, bool isSuper);
  void MoveToTop();
  void CompleteTween();

  engine::GameObject* i_objTessar = nullptr;
  engine::GameObject* i_objPiece = nullptr;
  engine::GameObject* i_objOption = nullptr;
  engine::ui::Sprite* i_spriteTessar = nullptr;
  engine::ui::Sprite* i_spriteHideCap = nullptr;
  engine::ui::UITweener* i_tweenTessar = nullptr;
  engine::GameObject* i_objEffectNormal = nullptr;
  engine::GameObject* i_objEffectNormalK = nullptr;
  engine::GameObject* i_objEffectNormalL = nullptr;
  engine::GameObject* i_objEffectS = nullptr;

  // Where the last flight ends (local x and y), for tests and the route.
  float targetX() const { return m_fTargetX; }
  float targetY() const { return m_fTargetY; }

 private:
  void HideAll();
  void SetTessarHero(const HeroInfo& hero, bool isSuper);
  void SetTessarOption(int nOptionId, bool isSuper);
  void Fly(int nPosition, bool isSuper);

  float m_fTargetX = 0.0f;
  float m_fTargetY = 0.0f;
};

}  // namespace gacha
