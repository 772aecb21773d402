// The box page of the summon screen's box gachas (the box kinds, the collab gacha, the option
// box and the special token box): the box level, draws per purchase and price, one cell per
// prize with its stock gauge, the whole box's gauge, the draw and change-box buttons, the texts,
// and a detail popup with the same cells. GachaPanel makes one on its box page and one on its
// option-box page and hands each box answer to SetData.
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "gacha/summon/BoxGachaHeroScript.h"
#include "net/commands/BoxGachaCommands.h"

namespace gacha {

class GachaBoxGacha : public engine::Component {
  ENGINE_COMPONENT(GachaBoxGacha, engine::Component)
 public:
  static constexpr int kSlots = 4;  // prize slots of the stage list

  static void Bind(engine::ClassBinder<GachaBoxGacha>& b);
  // The page under `parent`; its buttons call `onDraw` and `onChange` (the summon screen's draw
  // and change of box).
  static GachaBoxGacha* Make(engine::GameObject& parent, std::function<void()> onDraw, std::function<void()> onChange);

  // Fills the page from a box answer; nIdx is the box id (a collab gacha's id x 10 + its step),
  // bEffect true for the refresh after a draw (fallen counts flash and slide).
  void SetData(const net::boxgacha::BoxAnswer& box, int nIdx, bool bEffect);
  // A box answer that could not be read: no cells, an empty gauge, no buttons.
  void ShowEmpty(int nIdx);
  void ShowDetail();
  void HideDetail();
  void OnFinishHideDetail();
  void OnClickHelp();
  void TintColor();
  void ForceTintBgColor(engine::Color c);
  static engine::Color GetBgTintColor(int boxId);

  static int RemainCount() { return s_remainCount; }
  static void SetRemainCount(int n) { s_remainCount = n; }

  int lastStage() const { return m_nTotalChangeCount; }
  int boxId() const { return m_nIdx; }
  const std::vector<BoxGachaHeroScript*>& cells() const { return i_boxGachaHeroes; }
  const std::vector<BoxGachaHeroScript*>& detailCells() const { return i_boxDetailGachaHeroes; }

  engine::ui::Sprite* i_spriteTitle = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  std::vector<BoxGachaHeroScript*> i_boxGachaHeroes;
  engine::ui::Grid* i_tableBoxGachaHero = nullptr;
  engine::ui::Label* i_labelSuperRare = nullptr;
  engine::ui::ProgressBar* i_sliderCount = nullptr;
  engine::ui::Sprite* i_spriteGauge = nullptr;
  engine::ui::Label* i_labelCount = nullptr;
  engine::ui::Label* i_labelTitle = nullptr;
  engine::ui::Label* i_labelDesc = nullptr;
  engine::ui::Label* i_labelGachaSet = nullptr;
  engine::ui::Sprite* i_spriteGachaGems = nullptr;
  engine::ui::Label* i_labelGachaGems = nullptr;
  engine::ui::Label* i_labelNextButton = nullptr;
  engine::GameObject* i_objGacha = nullptr;
  engine::GameObject* i_objNextButton = nullptr;
  engine::GameObject* i_objDetailPopup = nullptr;
  engine::ui::Sprite* i_spriteDetailPopupBG = nullptr;
  engine::ui::Label* i_labelDetailDesc = nullptr;
  std::vector<BoxGachaHeroScript*> i_boxDetailGachaHeroes;
  engine::ui::Grid* i_tableBoxDetailGachaHero = nullptr;
  engine::GameObject* i_objSubHeroStar = nullptr;
  engine::GameObject* i_objEvent = nullptr;

 private:
  // One slot of the stage list as SetData reads it.
  struct Slot {
    int id = 0;
    int stock = 0;
    int pieces = 0;
    int drawn = 0;
    std::string type;
  };
  void FillCells(const std::vector<BoxGachaHeroScript*>& cells, const std::vector<Slot>& slots, std::size_t listSize,
                 const std::vector<int>& fusion, bool bEffect);

  int m_nTotalChangeCount = 0;  // "LAST_STAGE" of the last answer
  int m_nIdx = 0;               // the box id of the last SetData
  inline static int s_remainCount = 0;
};

}  // namespace gacha
