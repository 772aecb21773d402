/*
 * Draws the hero cells and team rows of the sky arena. A row is first filled from a line-up with
 * SetTeam, which works without any battle unit; SetTeamLink then ties a cell to a unit, and from
 * there Refresh copies the unit's life, skill cool-down and state into the cell. Unlinking stops
 * the copying and leaves the last picture in place. Cells and rows build their own widgets, so the
 * other methods need Build to have run.
 */
#include "battle/hud/SkyArenaRows.h"

#include "battle/unit/CAIBaseScript.h"
#include "core/assets/CThumbnailManager.h"
#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "data/tables/CGameData.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITween.h"

using engine::Color;
using engine::GameObject;
using engine::ui::Format;
using engine::ui::Sprite;

namespace {

constexpr int kStars = 6;
const Color kGrey(0.5f, 0.5f, 0.5f, 1.0f);

// The game states in which linked cells are updated; in any other state they keep their last
// picture.
bool Following(GameStatus s) {
  return s == GameStatus::GAME || s == GameStatus::SKILL_TIME || s == GameStatus::NEXT_WAVE;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// A hero cell

void InGameSkyHeroScript::Build() {
  GameObject* o = &gameObject();
  m_spritebg = o->GetComponent<Sprite>();
  // A sprite already on the object is kept with its own size, colour and depth; the defaults are
  // for a bare object.
  if (!m_spritebg) {
    m_spritebg = o->AddComponent<Sprite>();
    m_spritebg->SetSize(76, 92);
    m_spritebg->SetSpriteName("img_hero");
    m_spritebg->SetColor(Color::FromBytes(0x30, 0x38, 0x4c));
    m_spritebg->SetDepth(10);
  }
  i_spriteHero = layerui::MakeSprite("Hero", o, {0, 6, 0}, 64, 64, "hero_thumb", Color::White(), 11);
  i_buffIcon = layerui::MakeSprite("Buff", o, {-26, 32, 0}, 16, 16, "icon_small_normal", Color::White(), 13);
  // Six stars, 10 apart, from x = -25 to x = 25, so the strip is centred on the cell.
  for (int i = 0; i < kStars; ++i)
    i_spriteRarity.push_back(layerui::MakeSprite("Star", o, {-25.0f + 10.0f * i, -26, 0}, 10, 10, "icon_star",
                                                 Color(1, 0.85f, 0.2f), 12));
  i_spriteHP = layerui::MakeSprite("HP", o, {0, -34, 0}, kBarWidth, 6, "play_mini_hp01", Color(0.3f, 0.85f, 0.3f), 12);
  i_spriteSkillGage = layerui::MakeSprite("Skill", o, {0, -41, 0}, kBarWidth, 4, "play_mini_skill",
                                          Color(0.3f, 0.7f, 1), 12);
  // A cell opens with its first tween ("ShowHeroes").
  auto* open = o->AddComponent<engine::ui::TweenScale>();
  // The start scale matches the one HideHeroes sets, so a hidden cell widens from zero without a
  // jump.
  open->from = {0, 1, 1};
  open->to = {1, 1, 1};
  open->duration = 0.25f;
  open->SetEnabled(false);
}

// The link goes as well, otherwise the next Refresh would switch the bars and the portrait back
// on.
void InGameSkyHeroScript::SetEmpty() {
  m_scriptHero = nullptr;
  i_spriteHero->SetAlpha(0.0f);
  for (Sprite* s : i_spriteRarity) s->gameObject().SetActive(false);
  i_spriteHP->SetEnabled(false);
  i_spriteSkillGage->SetEnabled(false);
  i_buffIcon->SetEnabled(false);
}

// Two facts are packed into one number: the units digit is 1 for the first kind and 2 for the
// second, and a BEASTKIN hero adds 10. A BEASTKIN hero of the second kind gives 12,
// "icon_small_skydebuff". When both kinds match, the first wins.
std::string InGameSkyHeroScript::BuffIconFor(const HeroInfo& hero, int nBan1, int nBan2) {
  int k = 0;
  if (CUtils::IsSkyArenaBuff(hero, nBan1)) k = 1;
  else if (CUtils::IsSkyArenaBuff(hero, nBan2)) k = 2;
  if (hero.nUnitSType == UnitSType::BEASTKIN) k += 10;
  switch (k) {
    case 1: return "icon_small_buff";
    case 2: return "icon_small_debuff";
    case 10: return "icon_small_sky";
    case 11: return "icon_small_skybuff";
    case 12: return "icon_small_skydebuff";
    default: return "icon_small_normal";
  }
}

void InGameSkyHeroScript::SetSkyArenaBuff(const HeroInfo& hero) {
  const CGameManager& gm = CGameManager::Instance();
  i_buffIcon->SetEnabled(true);
  i_buffIcon->SetSpriteName(BuffIconFor(hero, gm.ChampionBan1(), gm.ChampionBan2()));
  CUtils::ResizeSprite(*i_buffIcon, 16, false);
}

void InGameSkyHeroScript::SetHeroData(const HeroInfo& hero) {
  // Full white also brings back the alpha that SetEmpty set to 0.
  i_spriteHero->SetColor(Color::White());
  CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, hero.nDesignId, hero.nType);
  for (Sprite* s : i_spriteRarity) s->gameObject().SetActive(true);
  CUtils::SetStar(hero, i_spriteRarity, nullptr);
  for (Sprite* s : i_spriteRarity) s->SetColor(Color::White());
  i_spriteSkillGage->SetEnabled(true);
  i_spriteHP->SetEnabled(true);
  // Before any unit is linked the cell shows the start of a battle: full life and an empty skill
  // bar.
  i_spriteHP->SetWidth(kBarWidth);
  i_spriteSkillGage->SetWidth(0);
  SetSkyArenaBuff(hero);
}

// The fraction is cut off, not rounded: 30 of 100 gives 18.6, so 18 pixels, and 1 of 100 gives
// 0.62, so an empty bar for a unit that still lives.
int InGameSkyHeroScript::HPWidth(int nLife, int nMaxHP) {
  if (nMaxHP <= 0) return 0;
  return static_cast<int>(static_cast<float>(nLife) / static_cast<float>(nMaxHP) * kBarWidth);
}

// Exactly a fifth already counts as low: 20 of 100 gives "play_mini_hp02", 21 of 100
// "play_mini_hp01".
const char* InGameSkyHeroScript::HPSpriteFor(int nLife, int nMaxHP) {
  const float r = nMaxHP > 0 ? static_cast<float>(nLife) / static_cast<float>(nMaxHP) : 0.0f;
  return r > 0.2f ? "play_mini_hp01" : "play_mini_hp02";
}

// fCool is the time still to wait, so the bar fills as it falls: 10 of 10 gives 0, 2.5 of 10 gives
// 46 of the 62 pixels. The test for a maximum of 0 or less also avoids a division by zero.
int InGameSkyHeroScript::SkillWidth(float fCool, float fMaxCool) {
  if (fCool == 0.0f || fMaxCool <= 0.0f) return kBarWidth;
  return static_cast<int>((fMaxCool - fCool) / fMaxCool * kBarWidth);
}

// A unit without hero data keeps the thumbnail, stars and bonus icon the cell already shows. The
// bar widths set here hold until the first Refresh in a followed state.
void InGameSkyHeroScript::SetHeroLink(CAIBaseScript& unit) {
  m_scriptHero = &unit;
  i_spriteHero->SetColor(Color::White());
  if (unit.State() == AIState::Die) SetDie();
  else
    for (Sprite* s : i_spriteRarity) s->SetColor(Color::White());
  if (unit.m_heroData) {
    CThumbnailManager::Instance().SetHeroThumb(i_spriteHero, unit.m_heroData->nDesignId, unit.m_heroData->nType);
    CUtils::SetStar(*unit.m_heroData, i_spriteRarity, nullptr);
  }
  i_spriteSkillGage->SetWidth(0);
  i_spriteHP->SetWidth(HPWidth(unit.NLife(), unit.m_heroStat.nHP));
  if (unit.m_heroData) SetSkyArenaBuff(*unit.m_heroData);
}

void InGameSkyHeroScript::SetDie() {
  i_spriteHero->SetColor(kGrey);
  // Has to follow SetColor, whose grey carries an alpha of 1 and would overwrite the 0.2.
  i_spriteHero->SetAlpha(0.2f);
  i_spriteSkillGage->SetEnabled(false);
  i_spriteHP->SetEnabled(false);
  for (Sprite* s : i_spriteRarity) s->SetColor(kGrey);
  if (m_spritebg) m_spritebg->SetSpriteName("img_hero");
}

// Does nothing for an unlinked cell, so pictures set by SetHeroData or SetEmpty stay. A dead unit
// returns early, before the lines that would switch its bars on again.
void InGameSkyHeroScript::Refresh() {
  CAIBaseScript* unit = m_scriptHero.Get();
  if (!unit || !Following(CGameManager::Instance().m_gameStatus)) return;
  const int life = unit->NLife();
  const int max = unit->m_heroStat.nHP;
  i_spriteHP->SetWidth(HPWidth(life, max));
  i_spriteHP->SetSpriteName(HPSpriteFor(life, max));
  if (unit->State() == AIState::Die) {
    SetDie();
    return;
  }
  // Turns back on the bars and the portrait colour that SetDie took away, for a unit that lives
  // again.
  i_spriteSkillGage->SetEnabled(true);
  i_spriteHP->SetEnabled(true);
  i_spriteHero->SetColor(Color::White());
  i_spriteSkillGage->SetWidth(SkillWidth(unit->FSkillCool(), unit->FSkillMaxCool()));
  if (m_spritebg) m_spritebg->SetSpriteName(unit->m_isEnableSkill ? "img_hero_glow" : "img_hero");
}

// ---------------------------------------------------------------------------------------------
// A team row

void InGameSkyTeamScript::Build() {
  GameObject* o = &gameObject();
  i_spriteBG = layerui::MakeSprite("BG", o, {0, 0, 0}, 300, 110, "img_frame_left", Color(0.1f, 0.12f, 0.2f, 0.85f), 8);
  i_labelTeamNo = layerui::MakeLabel("TeamNo", o, {-100, 48, 0}, 100, 20, 16, 12);
  i_spriteBuff = layerui::MakeSprite("Buff", o, {120, 40, 0}, 28, 28, "buff_01", Color::White(), 12);
  i_spriteBuff->SetEnabled(false);
  for (int i = 0; i < kCells; ++i) {
    GameObject* cell = GameObject::Create("Hero", o);
    // The cells stand at x = -86, 0 and 86; their order is the index SetTeamLink expects.
    cell->transform().SetLocalPosition({-86.0f + 86.0f * i, -4, 0});
    i_heroes.push_back(cell->AddComponent<InGameSkyHeroScript>());
  }
}

// Teams count from 1, so team 2 takes entries 3 to 5; with a line-up of five heroes it gets only
// entries 3 and 4. A null line-up or a team below 1 gives an empty list, which SetTeam shows as
// empty cells.
std::vector<HeroInfo> InGameSkyTeamScript::TeamOf(const std::vector<HeroInfo>* lineUp, int nTeam) {
  std::vector<HeroInfo> team;
  if (!lineUp || nTeam < 1) return team;
  for (int i = 3 * (nTeam - 1); i < 3 * nTeam && i < static_cast<int>(lineUp->size()); ++i)
    team.push_back((*lineUp)[i]);
  return team;
}

void InGameSkyTeamScript::SetTeam(const std::vector<HeroInfo>& heroes, int nTeam) {
  i_labelTeamNo->SetText(Format("Team {0}", nTeam));
  for (int i = 0; i < static_cast<int>(i_heroes.size()); ++i) {
    if (i < static_cast<int>(heroes.size())) i_heroes[i]->SetHeroData(heroes[i]);
    else i_heroes[i]->SetEmpty();
  }
  // The icon stays hidden until SetBuffIcon, so a refilled row doesn't show the buff of an earlier
  // team.
  if (i_spriteBuff) i_spriteBuff->SetEnabled(false);
}

void InGameSkyTeamScript::SetTeamActive() { i_spriteBG->SetSpriteName("img_frame_left_active"); }

void InGameSkyTeamScript::SetTeamLink(CAIBaseScript& unit, int nIndex) {
  if (nIndex >= 0 && nIndex < static_cast<int>(i_heroes.size())) i_heroes[nIndex]->SetHeroLink(unit);
}

void InGameSkyTeamScript::HideHeroes() {
  for (InGameSkyHeroScript* h : i_heroes) h->gameObject().transform().SetLocalScale({0, 1, 1});
}

void InGameSkyTeamScript::ShowHeroes() {
  for (InGameSkyHeroScript* h : i_heroes) {
    // The first tween found is taken to be the opening one from the cell's Build; a tween placed
    // before it would be played instead.
    auto tweens = engine::ui::UITweener::Under(&h->gameObject(), std::nullopt, true);
    if (!tweens.empty()) tweens.front()->PlayForward();
  }
}

void InGameSkyTeamScript::SetTeamUnLink() {
  i_spriteBG->SetSpriteName("img_frame_left");
  for (InGameSkyHeroScript* h : i_heroes) h->RemoveHeroLink();
  // The buff icon stays visible but grey; SetBuffIcon takes the grey off again.
  if (i_spriteBuff) i_spriteBuff->SetGrey(true);
}

// A buff of type 7 gives "buff_07" for number 12 and "buff_red_07" for number 103. A number
// without a table row falls back to type 0 but still picks its prefix.
std::string InGameSkyTeamScript::BuffSprite(int nBuffNo) {
  const auto* row = CGameManager::Instance().GameData().dicSkyArenaWaveBuff.Find(nBuffNo);
  const int type = row && *row ? (*row)->nBuffType : 0;
  return Format(nBuffNo < 100 ? "buff_{0:D2}" : "buff_red_{0:D2}", type);
}

void InGameSkyTeamScript::SetBuffIcon(int nBuffNo) {
  if (!i_spriteBuff) return;
  i_spriteBuff->SetEnabled(true);
  i_spriteBuff->SetGrey(false);
  i_spriteBuff->SetColor(Color::White());
  i_spriteBuff->SetSpriteName(BuffSprite(nBuffNo));
}

void InGameSkyTeamScript::SetTeamDie() {
  i_spriteBG->SetSpriteName("img_frame_left");
  for (InGameSkyHeroScript* h : i_heroes) h->SetDie();
  i_spriteBG->SetGrey(true);
  // The argument true takes in inactive objects too, so hidden sprites are also grey if they are
  // shown later.
  for (Sprite* s : gameObject().GetComponentsInChildren<Sprite>(true)) s->SetGrey(true);
}
