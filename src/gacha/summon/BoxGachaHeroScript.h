// One prize cell of the box page and of its detail popup: a hero, a hero piece or an option
// card with its stock gauge ("left/stock"). A cell whose count fell after a draw flashes and
// slides its gauge to the new share, writes the count, and hides the flash 2 s later; an empty
// prize is drawn at half opacity. Made by GachaBoxGacha.
#pragma once

#include <string>

#include "data/tables/HeroBaseInfo.h"
#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gacha/summon/GachaCardFace.h"

namespace gacha {

class BoxGachaHeroScript : public engine::Component {
  ENGINE_COMPONENT(BoxGachaHeroScript, engine::Component)
 public:
  static constexpr int kSize = 150;

  static void Bind(engine::ClassBinder<BoxGachaHeroScript>& b);
  // A cell under `parent`, hidden until filled; its widgets draw from `depth` up.
  static BoxGachaHeroScript* Create(engine::GameObject& parent, const std::string& name, int depth = 30);

  // nCurrent is the stock left, nMax the full stock.
  void SetButtonHero(const HeroBaseInfo& info, int nCurrent, int nMax, bool isFustion, bool isEffect);
  void SetButtonPiece(int nId, int nCurrent, int nMax, int nPieceCount, bool isEffect);
  void SetButtonOP(int nId, int nCurrent, int nMax, int nPieceCount, bool isEffect);
  void OnClick();
  engine::Routine UpdateTime();
  void RefreshDim();

  const std::string& type() const { return m_strType; }
  int count() const { return m_nCount; }
  int maxCount() const { return m_nMaxCount; }
  bool flashShown() const { return i_objFlash->activeSelf(); }
  float gauge() const { return i_sliderCount->value(); }
  const engine::ui::Label* countLabel() const { return i_labelCount; }
  float alpha() const { return i_spriteBG->alpha(); }

  engine::GameObject* i_objHero = nullptr;
  engine::GameObject* i_objPiece = nullptr;
  engine::GameObject* i_objOption = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spriteRarity[6] = {};
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::ui::Label* i_labelPieceCount = nullptr;
  engine::ui::Sprite* i_spriteGauge = nullptr;
  engine::ui::ProgressBar* i_sliderCount = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::GameObject* i_objFlash = nullptr;
  OptionCardObject i_option;

 protected:
  void OnEnable() override;

 private:
  // The flash and gauge step every face ends with.
  void Finish(bool flash, int nCurrent, int nMax);
  void TintGauge();

  HeroBaseInfo m_heroInfo;
  bool m_hasHero = false;  // m_heroInfo holds the hero last shown
  bool m_isFustion = false;
  std::string m_strType;
  int m_nHeroId = 0;  // the piece's or option card's id
  int m_nCount = 0;
  int m_nMaxCount = 0;
};

}  // namespace gacha
