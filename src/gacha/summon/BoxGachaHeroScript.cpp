/*
 * Draws one cell of a box gacha, which shows a hero, a hero piece or an option card above a gauge
 * of current against maximum count. Create builds all three faces hidden; a SetButton call shows
 * one of them and ends in Finish, which either sets the gauge at once or lights the flash and lets
 * UpdateTime slide it. The count from the previous call stays in m_nCount and is what the next
 * call is compared with, so Finish stores the new one only after that comparison. m_strType
 * remembers the face for OnClick.
 */
#include "gacha/summon/BoxGachaHeroScript.h"

#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/rules/CUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Format.h"
#include "gacha/summon/GaugeSlide.h"
#include "lobby/LobbyHooks.h"

using namespace engine;
using namespace engine::ui;

namespace gacha {

namespace {
const Color kRed = Color::FromBytes(0xe0, 0x40, 0x40);
// Must equal the name in Bind and in Finish's StartRoutine, or the stop there would miss the
// running slide.
const engine::RoutineName kUpdateTime("UpdateTime");
}  // namespace

void BoxGachaHeroScript::Bind(ClassBinder<BoxGachaHeroScript>& b) {
  b.Method("OnClick", &BoxGachaHeroScript::OnClick);
  b.Method("RefreshDim", &BoxGachaHeroScript::RefreshDim);
  b.Routine("UpdateTime", &BoxGachaHeroScript::UpdateTime);
}

// Makes the object and fills the fields after AddComponent, so the component exists for a moment
// with null widgets. The widgets made here take the depths from the given one up to five above it;
// the count label is the topmost.
BoxGachaHeroScript* BoxGachaHeroScript::Create(GameObject& parent, const std::string& name, int depth) {
  GameObject* o = GameObject::Create(name, &parent);
  auto* c = o->AddComponent<BoxGachaHeroScript>();
  Ref<BoxGachaHeroScript> self(c);
  Button* bg = layerui::MakeButton(
      "BG", o, {0, 10, 0}, kSize - 10, kSize - 30, "",
      [self] {
        if (BoxGachaHeroScript* s = self.Get()) s->OnClick();
      },
      nullptr, depth);
  c->i_spriteBG = bg->gameObject().GetComponent<Sprite>();
  c->i_objHero = GameObject::Create("Hero", o);
  c->i_objHero->transform().SetLocalPosition({0, 10, 0});
  c->i_spriteIcon = layerui::MakeSprite("Icon", c->i_objHero, {-5, 0, 0}, 100, 100, "hero_thumb", Color::White(),
                                        depth + 1);
  for (int i = 0; i < 6; ++i)
    c->i_spriteRarity[i] = layerui::MakeSprite(("Star" + std::to_string(i)).c_str(), c->i_objHero,
                                               {-50.0f + 16.0f * static_cast<float>(i), 48, 0}, 14, 14,
                                               "team_thumb_star_gold", Color::White(), depth + 3);
  c->i_spriteGuide = layerui::MakeSprite("Guide", c->i_objHero, {-50, -38, 0}, 26, 26, "guide_F", Color::White(),
                                         depth + 3);
  c->i_spriteUnitType = layerui::MakeSprite("UnitType", c->i_objHero, {48, -38, 0}, 26, 26, "unit_A", Color::White(),
                                            depth + 3);
  c->i_objPiece = GameObject::Create("Piece", o);
  c->i_objPiece->transform().SetLocalPosition({0, 10, 0});
  c->i_spritePieceIcon = layerui::MakeSprite("PieceIcon", c->i_objPiece, {0, 0, 0}, 90, 90, "hero_thumb",
                                             Color::White(), depth + 1);
  c->i_labelPieceCount = layerui::MakeLabel("PieceCount", c->i_objPiece, {30, -38, 0}, 70, 26, 20, depth + 3);
  c->i_objOption = GameObject::Create("Option", o);
  c->i_objOption->transform().SetLocalPosition({0, 10, 0});
  c->i_option = MakeOptionCardObject(*c->i_objOption, "Card", {0, 0, 0}, 96, depth + 1);
  c->i_objFlash = &layerui::MakeSprite("Flash", o, {0, 10, 0}, kSize - 6, kSize - 26, "box_flash",
                                       Color::FromBytes(0xff, 0xf0, 0xa0, 0x90), depth + 4)
                       ->gameObject();
  Sprite* back = layerui::MakeSprite("GaugeBack", o, {0, -62, 0}, kSize - 16, 18, "gauge_back",
                                     Color::FromBytes(0x18, 0x18, 0x20), depth + 1);
  c->i_spriteGauge = layerui::MakeSprite("Gauge", &back->gameObject(), {0, 0, 0}, kSize - 16, 18, "gauge_front",
                                         Color::White(), depth + 2);
  c->i_sliderCount = back->gameObject().AddComponent<ProgressBar>();
  // The width must stay that of the gauge sprite above, since it stands for a full bar.
  c->i_sliderCount->SetForeground(c->i_spriteGauge, kSize - 16);
  c->i_labelCount = layerui::MakeLabel("Count", o, {0, -62, 0}, kSize - 20, 18, 16, depth + 5,
                                       Color::FromBytes(0x20, 0x20, 0x20));
  // No face shows until the first SetButton call chooses one.
  c->i_objHero->SetActive(false);
  c->i_objPiece->SetActive(false);
  c->i_objOption->SetActive(false);
  c->i_objFlash->SetActive(false);
  return c;
}

void BoxGachaHeroScript::OnEnable() {
  // The null check covers a call that comes before Create has set the field. Otherwise each
  // enabling starts with the flash off, whatever state it was left in.
  if (i_objFlash) i_objFlash->SetActive(false);
}

void BoxGachaHeroScript::SetButtonHero(const HeroBaseInfo& info, int nCurrent, int nMax, bool isFustion,
                                       bool isEffect) {
  // Must be worked out before the fields below are overwritten. It keeps a cell reused for another
  // hero from flashing just because that hero's count is lower.
  const bool sameHero = m_hasHero && m_strType == "H" && m_heroInfo.nHeroId == info.nHeroId;
  m_strType = "H";
  i_objHero->SetActive(true);
  i_objPiece->SetActive(false);
  i_objOption->SetActive(false);
  CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, info.nDesignId, 1);
  i_spriteIcon->transform().SetLocalPosition({-5, 0, 0});
  i_spriteIcon->SetSize(100, 100);
  i_spriteUnitType->SetEnabled(true);
  i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(info.nUnitType));
  i_spriteUnitType->MakePixelPerfect();
  // With rarity 3 and a maximum of 5, stars 0 to 2 are gold (red when isFustion is set), 3 and 4
  // are clear and the sixth is off.
  for (int i = 0; i < 6; ++i) {
    i_spriteRarity[i]->SetEnabled(i < info.nMaxEvolutionRarirty);
    i_spriteRarity[i]->SetSpriteName(i < info.nRarity ? (isFustion ? "team_thumb_star_red" : "team_thumb_star_gold")
                                                      : "team_thumb_star_clear");
  }
  i_spriteGuide->SetEnabled(true);
  i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(info.nProperty));
  m_isFustion = isFustion;
  m_heroInfo = info;
  m_hasHero = true;
  // Flashes only on a drop: from 5 to 3 with isEffect set it does, from 3 to 3 or from 3 to 5 it
  // does not.
  Finish(sameHero && nCurrent < m_nCount && isEffect, nCurrent, nMax);
}

void BoxGachaHeroScript::SetButtonPiece(int nId, int nCurrent, int nMax, int nPieceCount, bool isEffect) {
  // OnClick later hands this id to the item page; the hero face keeps its whole m_heroInfo
  // instead.
  m_nHeroId = nId;
  m_strType = "J";
  i_objPiece->SetActive(true);
  i_objHero->SetActive(false);
  i_objOption->SetActive(false);
  CThumbnailManager::Instance().SetHeroThumb(i_spritePieceIcon, CUtils::GetHeroRealSpriteName(nId), 1);
  i_spritePieceIcon->MakePixelPerfect();
  if (i_labelPieceCount) i_labelPieceCount->SetText(Format("x{0}", nPieceCount));
  Finish(nCurrent < m_nCount && isEffect, nCurrent, nMax);
}

void BoxGachaHeroScript::SetButtonOP(int nId, int nCurrent, int nMax, int, bool isEffect) {
  // For this face the field holds the option card's id, which OnClick passes on as text.
  m_nHeroId = nId;
  m_strType = "O";
  i_objOption->SetActive(true);
  ShowOptionCard(i_option, nId, false);
  i_objHero->SetActive(false);
  i_objPiece->SetActive(false);
  if (i_labelPieceCount) i_labelPieceCount->SetText("");
  Finish(nCurrent < m_nCount && isEffect, nCurrent, nMax);
}

// The shared end of the three SetButton calls. On a flash the gauge and its text keep their old
// values here, so that UpdateTime can move the bar from them.
void BoxGachaHeroScript::Finish(bool flash, int nCurrent, int nMax) {
  if (flash) {
    i_objFlash->SetActive(true);
    // A slide still running is stopped first, so that two routines never move the same gauge.
    StopRoutine(kUpdateTime);
    // Stored before the routine starts, because UpdateTime works out its target from these fields.
    m_nCount = nCurrent;
    m_nMaxCount = nMax;
    StartRoutine("UpdateTime");
  } else {
    i_objFlash->SetActive(false);
    // A maximum of 0 gives an empty bar instead of a division by zero; 3 of 10 gives 0.3.
    i_sliderCount->SetValue(nMax == 0 ? 0.0f : static_cast<float>(nCurrent) / static_cast<float>(nMax));
    i_labelCount->SetText(Format("{0}/{1}", nCurrent, nMax));
  }
  // On a flash this still sees the old value; UpdateTime tints again after the slide.
  TintGauge();
  m_nCount = nCurrent;
  m_nMaxCount = nMax;
  RefreshDim();
}

// Exactly half counts as enough: 4 of 10 is red, 5 of 10 is white.
void BoxGachaHeroScript::TintGauge() { i_spriteGauge->SetColor(i_sliderCount->value() < 0.5f ? kRed : Color::White()); }

// A count of 0 fades the background and the piece icon to half; the hero and option faces keep
// their own alpha.
void BoxGachaHeroScript::RefreshDim() {
  const float a = m_nCount != 0 ? 1.0f : 0.5f;
  i_spriteBG->SetAlpha(a);
  i_spritePieceIcon->SetAlpha(a);
}

// Going from 5 of 10 to 3 of 10, the bar is sent to 0.3 while the text still reads "5/10"; then
// the text becomes "3/10", the bar turns red and the flash stays two more seconds.
Routine BoxGachaHeroScript::UpdateTime() {
  const float target = m_nMaxCount == 0 ? 0.0f : static_cast<float>(m_nCount) / static_cast<float>(m_nMaxCount);
  co_await SlideGauge(Ref<ProgressBar>(i_sliderCount), target, false);
  i_labelCount->SetText(Format("{0}/{1}", m_nCount, m_nMaxCount));
  TintGauge();
  co_await WaitSeconds(2.0f);
  i_objFlash->SetActive(false);
  RefreshDim();
}

// Opens the page that fits the face shown; a type other than these three only plays the sound. A
// hero passes its rarity when m_isFustion is set, otherwise 0.
void BoxGachaHeroScript::OnClick() {
  CSoundManager::Instance().PlayUISound(UISound::CLICK, true);
  if (m_strType == "H") {
    LobbyHooks::Current().neighbours.HeroCard().ShowShopHero(m_heroInfo, 1, m_isFustion ? m_heroInfo.nRarity : 0);
  } else if (m_strType == "J") {
    LobbyHooks::Current().neighbours.ItemDetailUI().ShowMode(m_nHeroId, 0, true);
  } else if (m_strType == "O") {
    LobbyHooks::Current().neighbours.ItemDetailUI().ShowCardInfo(std::to_string(m_nHeroId), false, 0, nullptr);
  }
}

}  // namespace gacha
