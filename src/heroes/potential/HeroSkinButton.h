// One look on the skin panel: the default look (type 1) or a skin with its portrait and its
// bonus (flat attack, defence and HP, or a special ability), whether it is owned, and the
// selection frame; a tap tells the panel ("OnSelectSkin" with its type).
#pragma once

#include "engine/objects/Component.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace heroes {

class HeroSkinButton : public engine::Component {
  ENGINE_COMPONENT(HeroSkinButton, engine::Component)
 public:
  static constexpr int kHeight = 88;  // the cell's frame; cells stand 92 apart
  static constexpr int kIcon = 76;    // the hero's thumbnail
  static void Bind(engine::ClassBinder<HeroSkinButton>& b);
  static HeroSkinButton* Make(engine::GameObject& parent, int index);

  // Draws skin type `skinType` of design row `heroId`; false (and hidden) when a skin above the
  // default look has no record.
  bool SetInfo(int heroId, int skinType, bool isOwnedHero, bool isSelected, engine::GameObject* panel);
  void OnSelected(bool isSelected);
  void OnClick();

  bool isGet() const { return m_isGet; }
  engine::ui::Label* title() const { return i_labelTitle; }
  engine::ui::Label* attack() const { return i_labelAttack; }
  engine::ui::Label* unique() const { return i_labelUnique; }
  engine::ui::Label* status() const { return i_labelStatus; }
  bool statusShown() const { return i_objStatus->activeSelf(); }
  bool selectedFrame() const { return i_spriteGuideOn->gameObject().activeSelf(); }

 private:
  void Build();
  engine::GameObject* i_objThumb = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  engine::ui::Sprite* i_spriteGuide = nullptr;
  engine::ui::Sprite* i_spriteUnitType = nullptr;
  engine::GameObject* i_objImage = nullptr;
  engine::ui::Sprite* i_spriteImageIcon = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelAttack = nullptr;
  engine::ui::Label* i_labelDefense = nullptr;
  engine::ui::Label* i_labelHP = nullptr;
  engine::GameObject* i_objStatus = nullptr;
  engine::ui::Label* i_labelStatus = nullptr;
  engine::ui::Sprite* i_spriteGuideOn = nullptr;
  engine::ui::Sprite* i_spriteGuideOff = nullptr;
  engine::GameObject* i_objStat = nullptr;
  engine::GameObject* i_objUnique = nullptr;
  engine::ui::Label* i_labelUnique = nullptr;
  int m_nSkinType = 1;
  engine::GameObject* m_objReceiver = nullptr;
  bool m_isGet = false;
};

}  // namespace heroes
