/*
 * Builds one result cell and takes it through three states: closed, revealed and open to taps.
 * SetHeroTessar or SetPiece stores the data, loads the pictures under a cap and shuts off the tap.
 * Show then lifts the cap, by a routine for a hero and directly for a piece. SetShowHeroActive
 * comes last and lets OnClick open the details. The flag m_isHero, written by the two setters,
 * decides which half of the cell Show and OnClick use, so a setter has to run before them.
 */
#include "gacha/results/GachaTessarResult.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/application/Log.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "heroes/tokens/TessarLooks.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

void GachaTessarResult::Bind(ClassBinder<GachaTessarResult>& b) { b.Method("OnClick", &GachaTessarResult::OnClick); }

GachaTessarResult* GachaTessarResult::Create(GameObject& parent, int index) {
  GameObject* o = GameObject::Create("Cell" + std::to_string(index), &parent);
  auto* c = o->AddComponent<GachaTessarResult>();
  // The whole cell takes the tap; the parts sit above its plate.
  Sprite* plate = layerui::MakeSprite("Plate", o, {0, 0, 0}, 120, 140, "tessar_slot", Color::White(), 10);
  c->plate_ = plate;
  // The button's handler holds a Ref and checks it, so a tap that arrives after the cell is gone
  // does nothing.
  Ref<GachaTessarResult> self(c);
  plate->gameObject().AddComponent<Button>()->AddOnClick([self] {
    if (GachaTessarResult* cell = self.Get()) cell->OnClick();
  });
  // Closed cells let a tap through to the page behind them (the skip).
  plate->SetTouchable(false);

  c->i_objHero = GameObject::Create("Hero", o);
  c->i_spritePropertyBG = layerui::MakeSprite("PropertyBG", c->i_objHero, {0, 10, 0}, 100, 100, "tessar_mini_bg_a_00",
                                              Color::White(), 12);
  c->i_spriteIcon = layerui::MakeSprite("Icon", c->i_objHero, {0, 10, 0}, 88, 88, "000", Color::White(), 14);
  c->i_spriteGuideProperty = layerui::MakeSprite("Ring", c->i_objHero, {0, 10, 0}, 104, 104, "tessar_mini_ring_00",
                                                 Color::White(), 13);
  c->i_spriteTessar = layerui::MakeSprite("Frame", c->i_objHero, {0, 10, 0}, 108, 108, "tessar_mini_4_a",
                                          Color::White(), 11);
  c->i_spriteHideCap = layerui::MakeSprite("Cap", c->i_objHero, {0, 10, 0}, 100, 100, "tessar_mini_4_b", Color::White(),
                                           15);
  GameObject* stars = GameObject::Create("Stars", c->i_objHero);
  stars->transform().SetLocalPosition({0, -56, 0});
  // Seven stars spaced 15 apart around the centre: index 0 sits at -45, index 3 at 0 and index 6
  // at 45.
  for (int i = 0; i < kStarSlots; ++i)
    c->i_spriteRarity.push_back(layerui::MakeSprite("Star", stars, {(i - 3) * 15.0f, 0, 0}, 18, 18,
                                                    "team_thumb_star_clear", Color::White(), 16));
  c->i_objNew = GameObject::Create("New", c->i_objHero);
  c->i_objNew->transform().SetLocalPosition({34, 52, 0});
  layerui::MakeSprite("Badge", c->i_objNew, {0, 0, 0}, 52, 24, "gacha_result_new", Color::White(), 17);
  layerui::MakeLabel("Text", c->i_objNew, {0, 0, 0}, 48, 22, 16, 18)->SetText("NEW");

  c->i_objPiece = GameObject::Create("Piece", o);
  c->i_spritePieceIcon = layerui::MakeSprite("PieceIcon", c->i_objPiece, {0, 10, 0}, 88, 88, "000", Color::White(), 12);
  layerui::MakeSprite("PieceMark", c->i_objPiece, {30, 40, 0}, 30, 30, "icon_piece", Color::White(), 13);
  c->i_labelPieceCount = layerui::MakeLabel("PieceCount", c->i_objPiece, {0, -50, 0}, 100, 26, 20, 14);
  Sprite* pieceCap = layerui::MakeSprite("PieceCap", c->i_objPiece, {0, 10, 0}, 100, 100, "tessar_cap", Color::White(),
                                         15);
  c->i_objPieceHideCap = &pieceCap->gameObject();

  c->i_objSuccess = GameObject::Create("Success", o);
  layerui::MakeSprite("Glow", c->i_objSuccess, {0, 10, 0}, 124, 124, "gacha_result_glow", Color{1, 1, 0.8f, 0.35f}, 9);
  c->i_objSuccessPrizm = GameObject::Create("SuccessPrizm", o);
  c->i_objPrizmCount = GameObject::Create("PrizmCount", o);
  c->i_labelPrizmCount = layerui::MakeLabel("Count", c->i_objPrizmCount, {0, -50, 0}, 100, 26, 20, 19);
  for (GameObject* g : {c->i_objSuccess, c->i_objSuccessPrizm, c->i_objPrizmCount, c->i_objNew, c->i_objPiece})
    g->SetActive(false);
  return c;
}

void GachaTessarResult::SetShowHeroActive() {
  // The flag and the plate change together: the plate lets the touch arrive, the flag lets OnClick
  // act on it.
  m_isClick = true;
  plate_->SetTouchable(true);
}

void GachaTessarResult::SetHeroTessar(const HeroInfo& heroInfo) {
  m_isHero = true;
  m_isClick = false;
  plate_->SetTouchable(false);
  for (GameObject* g : {i_objSuccess, i_objSuccessPrizm, i_objPrizmCount}) g->SetActive(false);
  // Kept as a copy, because the reveal and the tap read it long after this call.
  m_heroInfo = heroInfo;
  i_objHero->SetActive(true);
  i_objPiece->SetActive(false);
  i_spriteHideCap->SetEnabled(true);
  i_objNew->SetActive(false);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, heroInfo.nDesignId, 1);
  // Stars, ring and background would give the hero away through a closed cell, so they stay off
  // until ShowHeroTessar turns them on; their element sprites are already chosen below.
  for (Sprite* s : i_spriteRarity) s->SetEnabled(false);
  i_spritePropertyBG->SetEnabled(false);
  i_spriteGuideProperty->SetEnabled(false);
  const heroes::ElementLook element = heroes::ElementSprites(heroInfo.nProperty);
  i_spriteGuideProperty->SetSpriteName(element.ring);
  i_spritePropertyBG->SetSpriteName(element.background);
  // For a rarity without a look, the frame and cap of the cell's last hero remain.
  if (const auto look = heroes::RaritySprites(heroInfo.nRarity)) {
    i_spriteTessar->SetSpriteName(look->frame);
    i_spriteHideCap->SetSpriteName(look->cap);
  }
}

void GachaTessarResult::SetPiece(const std::string& strPiece) {
  if (strPiece.empty()) return;
  m_isHero = false;
  m_isClick = false;
  plate_->SetTouchable(false);
  for (GameObject* g : {i_objSuccess, i_objSuccessPrizm, i_objPrizmCount}) g->SetActive(false);
  // Drops the last hero's data, so heroInfo() does not report a hero on a piece cell.
  m_heroInfo = HeroInfo{};
  i_objHero->SetActive(false);
  i_objPiece->SetActive(true);
  i_objPieceHideCap->SetActive(true);
  // Cuts the leading letter. A letter followed by "123_5" leaves "123_5": the bar is at index 3,
  // the id is 123 and the count 5.
  const std::string body = strPiece.substr(1);
  const auto bar = body.find('_');
  m_nHeroId = CUtils::ParseInt(body.substr(0, bar));
  // Without a bar the whole rest is read as the id, and the count is 0.
  m_nCount = bar == std::string::npos ? 0 : CUtils::ParseInt(body.substr(bar + 1));
  CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(m_nHeroId), 1);
  i_labelPieceCount->SetText(Format("x{0}", m_nCount));
}

// Relies on m_isHero from the last setter; isNew matters for heroes only.
void GachaTessarResult::Show(bool isNew) {
  if (m_isHero) StartRoutine(ShowHeroTessar(isNew));
  else ShowPieceIcon();
}

void GachaTessarResult::ShowPieceIcon() {
  i_objSuccess->SetActive(true);
  i_objPieceHideCap->SetActive(false);
}

Routine GachaTessarResult::ShowHeroTessar(bool isNew) {
  i_objSuccess->SetActive(true);
  i_objPrizmCount->SetActive(false);
  i_spriteHideCap->SetEnabled(false);
  i_objNew->SetActive(isNew);
  i_spritePropertyBG->SetEnabled(true);
  i_spriteGuideProperty->SetEnabled(true);
  const HeroInfo& h = m_heroInfo;
  for (int i = 0; i < static_cast<int>(i_spriteRarity.size()); ++i) {
    Sprite* star = i_spriteRarity[i];
    // Slots from the hero's evolution limit upward are hidden, so a limit of 5 shows indices 0 to
    // 4.
    if (i >= h.nMaxEvolutionRarirty) {
      star->SetEnabled(false);
      continue;
    }
    star->SetEnabled(true);
    // Fused stars come first. With rarity 4, fusion 2 and limit 6: indices 0 and 1 are red, 2 and
    // 3 gold, 4 and 5 clear.
    if (i < h.nFusionCount) {
      // Fusion beyond the rarity turns the leading stars blue, one for each step of excess. With
      // rarity 4 and fusion 6, indices 0 and 1 are blue and 2 to 5 red.
      const bool blue = h.nRarity < h.nFusionCount && i < h.nFusionCount - h.nRarity;
      star->SetSpriteName(blue ? "team_thumb_star_blue" : "team_thumb_star_red");
    } else {
      star->SetSpriteName(i < h.nRarity ? "team_thumb_star_gold" : "team_thumb_star_clear");
    }
  }
  // The one suspension point; without a co_ keyword in its body this function would not be a
  // coroutine and would have no Routine to return.
  co_await NextFrame();
}

void GachaTessarResult::OnClick() {
  // Bind also exposes this method by name, so the flag is tested here and not left to the plate's
  // touch setting alone.
  if (!m_isClick) {
    engine::log::Trace("gacha result", "a cell tapped before the reveal ended opens nothing");
    return;
  }
  CSoundManager::Instance().PlayUISound(UISound::CLICK);
  lobby::IHeroCellScreens& screens = LobbyHooks::Current().neighbours.HeroCellScreens();
  // The screen gets the address of the cell's own copy, which the next SetHeroTessar or SetPiece
  // overwrites.
  if (m_isHero) screens.ShowMode(&m_heroInfo, nullptr, true);
  else screens.ItemShowMode(m_nHeroId, m_nCount, true);
}

}  // namespace gacha
