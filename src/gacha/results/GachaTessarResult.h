// One cell of the hero draw's result page: a hero token (thumbnail, stars, element ring and
// background, rarity frame with its cap, the new mark) or a hero-piece icon with its count. It
// is set up closed, revealed one by one by the page, and opens the hero card or the piece's
// item detail when tapped after the reveal.
#pragma once

#include <string>
#include <vector>

#include "data/game/HeroInfo.h"
#include "engine/objects/Component.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace gacha {

class GachaTessarResult : public engine::Component {
  ENGINE_COMPONENT(GachaTessarResult, engine::Component)
 public:
  static constexpr int kStarSlots = 7;
  static void Bind(engine::ClassBinder<GachaTessarResult>& b);
  // Builds a cell object (its parts, then this component) under parent.
  static GachaTessarResult* Create(engine::GameObject& parent, int index);

  void SetHeroTessar(const HeroInfo& heroInfo);
  // A piece code: one letter, the hero id, "_", the count. An empty code leaves the cell as it is.
  void SetPiece(const std::string& strPiece);
  void Show(bool isNew);
  void SetShowHeroActive();
  void OnClick();

  bool isHero() const { return m_isHero; }
  bool isClickable() const { return m_isClick; }
  const HeroInfo& heroInfo() const { return m_heroInfo; }
  int pieceHeroId() const { return m_nHeroId; }
  int pieceCount() const { return m_nCount; }

  engine::GameObject* i_objHero = nullptr;
  engine::GameObject* i_objPiece = nullptr;
  engine::GameObject* i_objSuccess = nullptr;
  engine::GameObject* i_objSuccessPrizm = nullptr;
  engine::GameObject* i_objPrizmCount = nullptr;
  engine::ui::Label* i_labelPrizmCount = nullptr;
  engine::ui::Sprite* i_spriteIcon = nullptr;
  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_spriteTessar = nullptr;
  engine::ui::Sprite* i_spriteHideCap = nullptr;
  engine::ui::Sprite* i_spritePropertyBG = nullptr;
  engine::ui::Sprite* i_spriteGuideProperty = nullptr;
  engine::GameObject* i_objNew = nullptr;
  engine::ui::Sprite* i_spritePieceIcon = nullptr;
  engine::ui::Label* i_labelPieceCount = nullptr;
  engine::GameObject* i_objPieceHideCap = nullptr;

 private:
  engine::Routine ShowHeroTessar(bool isNew);
  void ShowPieceIcon();

  bool m_isClick = false;
  engine::ui::Sprite* plate_ = nullptr;  // takes the cell's tap once the cell opens details
  HeroInfo m_heroInfo;
  bool m_isHero = false;
  int m_nHeroId = 0;
  int m_nCount = 0;
};

}  // namespace gacha
