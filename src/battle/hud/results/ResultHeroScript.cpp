/*
 * Draws a hero's result card and animates the experience gained in the battle. SetHero copies the
 * hero as passed in and starts ExpBar, which runs from that copy's experience to the value now
 * held in CUserData, calling SetEXPUI on each frame. The caller therefore has to pass the hero as
 * it was before the gain, or the bar has nothing to travel. Apart from this, OnPress, OnDrag and
 * Update share the press state and open the hero card through ShowCard.
 */
#include "battle/hud/results/ResultHeroScript.h"

#include <cmath>

#include "battle/hud/BattleHooks.h"
#include "core/assets/CSoundManager.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/player/MyHeroInfo.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Localization;

namespace {

std::string LevelText(int heroId, int level) {
  return Format("{0}.{1}", Localization::Get("BASIC_LV"), CUtils::GetHeroLevelText(heroId, level));
}

}  // namespace

void ResultHeroScript::Build() {
  // The body is the first widget made and serves as the built mark; a second pass would push six
  // more stars into i_spriteRarity.
  if (i_objBody) return;
  GameObject* root = &gameObject();
  const Color text = Color::FromBytes(0xe8, 0xec, 0xf4);
  i_objBody = &layerui::MakeSprite("Body", root, {0, 0, 0}, kWidth, kHeight, "result_hero_bg",
                                   Color::FromBytes(0x2a, 0x32, 0x4a), 41)
                   ->gameObject();
  i_spriteIcon = layerui::MakeSprite("Icon", i_objBody, {-5, 0, 0}, 100, 100, "", Color::White(), 42);
  i_spriteUnitType = layerui::MakeSprite("UnitType", i_objBody, {-40, 40, 0}, 24, 24, "", Color::White(), 43);
  i_spriteGuide = layerui::MakeSprite("Guide", i_objBody, {40, 40, 0}, 24, 24, "", Color::White(), 43);
  i_spritePotential = layerui::MakeSprite("Potential", i_objBody, {40, 12, 0}, 24, 24, "", Color::White(), 43);
  // Six stars start at x -40 and step by 13, so the last one stands at 25, left of the skin count
  // at 42.
  for (int i = 0; i < 6; ++i)
    i_spriteRarity.push_back(layerui::MakeSprite("Star", i_objBody, {-40.0f + 13.0f * static_cast<float>(i), -30, 0},
                                                 14, 14, "icon_star", Color::White(), 43));
  i_labelSkinCount = layerui::MakeLabel("SkinCount", i_objBody, {42, -30, 0}, 30, 20, 14, 43, text);
  i_labelDesc = layerui::MakeLabel("Level", i_objBody, {0, -48, 0}, kWidth, 22, 18, 44, text);
  layerui::MakeSprite("ExpBack", i_objBody, {0, -70, 0}, kWidth, 12, "result_bar_bg", Color(0, 0, 0, 0.7f), 42);
  // The bar is 4 units smaller than its backing in width and height, which leaves a rim of 2 units
  // all round.
  i_sliderExp = layerui::MakeSprite("Exp", i_objBody, {0, -70, 0}, kWidth - 4, 8, "result_bar",
                                    Color::FromBytes(0x6f, 0xd0, 0x5a), 43);
  i_sliderExp->SetType(engine::ui::SpriteType::Filled);
  i_labelExp = layerui::MakeLabel("ExpText", i_objBody, {0, -86, 0}, kWidth, 18, 14, 44, text);
  // The level-up mark stands just above the card, clear of its frame: the result screens keep a
  // gap of 30 units between the cards and the player's block above them.
  i_objLevelUpLabel = &layerui::MakeLabel("LevelUp", i_objBody, {0, kHeight / 2 + 15, 0}, kWidth, 24, 20, 45,
                                          Color::FromBytes(0xff, 0xd8, 0x6b))
                           ->gameObject();
  i_objLevelUpLabel->GetComponent<engine::ui::Label>()->SetText("LEVEL UP!");
  // The translucent glow lies over the icon and its badges but under the level-up text at depth 45
  // and the KO text at 46.
  i_objLevelUpEffect = &layerui::MakeSprite("LevelUpEffect", i_objBody, {0, 0, 0}, kWidth, kHeight, "result_hero_glow",
                                            Color(1.0f, 0.85f, 0.4f, 0.25f), 44)
                            ->gameObject();
  i_objDie = &layerui::MakeLabel("Die", i_objBody, {0, 0, 0}, kWidth, 30, 20, 46, Color::FromBytes(0xff, 0x50, 0x50))
                  ->gameObject();
  i_objDie->GetComponent<engine::ui::Label>()->SetText("KO");
  i_objDie->SetActive(false);
  EnableLevelUpUI(false);
}

// Gives 0 when the hero has no description row. SetEXPUI then finds no level below the maximum and
// shows the full bar with the maximum text.
int ResultHeroScript::MaxLevel() const {
  const auto* row = CGameManager::Instance().GameData().dicHeroDesc.Find(m_heroInfo.nHeroId);
  return (row && *row) ? (*row)->nMaxLevel : 0;
}

void ResultHeroScript::SetHero(const HeroInfo& heroInfo, bool isSound, StageType stageType) {
  Build();
  m_isSound = isSound;
  m_nTicks = 0;
  if (i_objBody) i_objBody->SetActive(true);
  EnableLevelUpUI(false);
  // The card keeps its own copy, since ExpBar and ShowCard read it long after this call returns.
  m_heroInfo = heroInfo;
  m_hasHero = true;
  if (i_spriteIcon) {
    CThumbnailManager::Instance().SetHeroThumb(i_spriteIcon, heroInfo.nDesignId, heroInfo.nType);
    // Place and size are set again after the thumbnail, so the icon keeps its 100 by 100 frame
    // whichever picture was loaded.
    i_spriteIcon->gameObject().transform().SetLocalPosition({-5, 0, 0});
    i_spriteIcon->SetSize(100, 100);
  }
  if (i_spriteUnitType) {
    i_spriteUnitType->SetSpriteName(CUtils::GetUnitIconName(heroInfo.nUnitType));
    i_spriteUnitType->MakePixelPerfect();
  }
  if (i_spritePotential) i_spritePotential->SetSpriteName(CUtils::GetPotential(heroInfo.nSubStat1));
  CUtils::SetStar(heroInfo, i_spriteRarity, i_labelSkinCount);
  if (i_spriteGuide) i_spriteGuide->SetSpriteName(CUtils::GetPropertyGuideName(heroInfo.nProperty));
  if (i_labelDesc) i_labelDesc->SetText(LevelText(heroInfo.nHeroId, heroInfo.nLevel));
  // Comes before the stage check so that a reused card drops its running bar animation in a guild
  // war too. A guild war card then stops here and shows no experience.
  StopAllRoutines();
  if (stageType == StageType::GUILD_WAR) {
    SetDie(false);
    return;
  }
  SetEXPUI(heroInfo.nExp, MaxLevel());
  StartRoutine(ExpBar());
}

// Turns a running experience total into level, text and bar. If level 5 starts at 1000 and level 6
// at 1500, a total of 1200 shows "200/500" and a fill of 0.4. Without the experience label nothing
// is updated, the bar and level text included.
void ResultHeroScript::SetEXPUI(int nExp, int nMaxLevel) {
  if (!i_labelExp) return;
  int level = CUtils::GetHeroLevelByExp(m_heroInfo.nHeroId, nExp);
  if (level == 0) {
    // Outside the level table: above it the hero is at its maximum, below it at the first level.
    const auto& table = CGameManager::Instance().GameData().heroRankUpdata;
    // The last table entry decides which end was passed; an empty table falls back to level 1.
    level = !table.empty() && nExp >= table.back() ? nMaxLevel : 1;
  }
  if (level < nMaxLevel) {
    const int from = CUtils::GetHeroExpByLevel(level);
    const int span = CUtils::GetHeroExpByLevel(level + 1) - from;
    i_labelExp->SetText(Format("{0}/{1}", nExp - from, span));
    // A span of 0 (a total outside the table) shows an empty bar rather than dividing by it.
    if (i_sliderExp)
      i_sliderExp->SetFillAmount(span != 0 ? static_cast<float>(nExp - from) / static_cast<float>(span) : 0.0f);
  } else {
    i_labelExp->SetText(Format("[ffff00]{0}[-]", Localization::Get("BASIC_MAX")));
    if (i_sliderExp) i_sliderExp->SetFillAmount(1.0f);
  }
  // The level text comes from the total just shown, not from the stored level, so it climbs along
  // with the bar during ExpBar.
  if (i_labelDesc) i_labelDesc->SetText(LevelText(m_heroInfo.nHeroId, level));
}

engine::Routine ResultHeroScript::ExpBar() {
  co_await engine::WaitSeconds(0.5f);
  const int from = m_heroInfo.nExp;
  // The stored hero is looked up by nId after the half-second wait, and its experience is copied
  // out at once so that no pointer is held over the following frames. A hero missing from the
  // user's list keeps its old total and the bar stands still.
  const MyHeroInfo* now = CUserData::Instance().userInfoData.heroList.Find(m_heroInfo.nId);
  const int to = now ? now->nExp : from;
  const int maxLevel = MaxLevel();
  int last = 0;
  // Runs for about one second of scaled time. Going from 1000 to 1500, t = 0.25 shows 1125. The
  // frame that carries t past 1 is still drawn with k held at exactly 1, so the bar finishes at
  // its end point and does not overshoot.
  for (float t = 0.0f; t <= 1.0f;) {
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
    const float k = t < 1.0f ? t : 1.0f;
    const int e = static_cast<int>(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * k);
    SetEXPUI(e, maxLevel);
    // After the first pass the sound plays only on frames where the whole number has changed, so a
    // slow climb ticks less often than the frame rate.
    if (m_isSound && e != last) {
      CSoundManager::Instance().PlayUISound(UISound::POINT);
      ++m_nTicks;
    }
    last = e;
  }
  // Compares with the level stored in the copy, so the mark appears once after the bar has
  // finished, however many levels were gained.
  if (CUtils::GetHeroLevelByExp(m_heroInfo.nHeroId, to) > m_heroInfo.nLevel) {
    if (m_isSound) CSoundManager::Instance().PlayUISound(UISound::LEVEL_UP);
    EnableLevelUpUI(true);
  }
}

void ResultHeroScript::EnableLevelUpUI(bool bShow) {
  if (!i_objLevelUpLabel || !i_objLevelUpEffect) return;
  i_objLevelUpLabel->SetActive(bShow);
  i_objLevelUpEffect->SetActive(bShow);
}

// Shows the KO text and fades the card's background to 0.4; passing false restores full opacity.
void ResultHeroScript::SetDie(bool bDie) {
  if (!i_objDie) return;
  i_objDie->SetActive(bDie);
  if (i_objBody)
    if (auto* body = i_objBody->GetComponent<engine::ui::Sprite>()) body->SetAlpha(bDie ? 0.4f : 1.0f);
}

void ResultHeroScript::OnPress(bool pressed) {
  if (pressed) {
    m_fTouchTime = 0.0f;
    m_isPress = true;
  } else if (m_isPress) {
    // A release opens the card only while the press is still pending. OnDrag and the long touch in
    // Update both clear the flag, so a drag opens nothing and a long touch does not open the card
    // a second time on release.
    m_isPress = false;
    ShowCard();
  }
}

void ResultHeroScript::OnDrag() {
  m_isPress = false;
  m_fTouchTime = 0.0f;
}

void ResultHeroScript::Update() {
  if (!m_isPress) return;
  // Uses unscaled time, so the length of a long touch stays the same when the game runs slowed or
  // sped up.
  m_fTouchTime += engine::Time::unscaledDeltaTime();
  if (m_fTouchTime > kLongTouch) {
    m_isPress = false;
    ShowCard();
  }
}

void ResultHeroScript::ShowCard() {
  // Until SetHero has run, m_heroInfo holds no real hero to show. A handler in onShowCard replaces
  // the default hook; the two are never both called.
  if (!m_hasHero) return;
  if (onShowCard) onShowCard(m_heroInfo);
  else BattleHooks::ShowHeroCard(m_heroInfo, true);
}
