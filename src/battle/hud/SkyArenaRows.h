// The sky arena's team rows: three teams of three heroes per side. A row shows its team number,
// its wave-buff icon and three hero cells; a cell linked to a battle unit follows its HP and
// skill bars each frame. The sky-arena HUD, its versus screen and its result use them.
#pragma once

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"

namespace engine::ui {
class Label;
class Sprite;
}  // namespace engine::ui

class CAIBaseScript;
class HeroInfo;

class InGameSkyHeroScript : public engine::Component {
  ENGINE_COMPONENT(InGameSkyHeroScript, engine::Component)

 public:
  static constexpr int kBarWidth = 62;
  void Build();
  // An empty cell (a line-up of fewer than nine heroes).
  void SetEmpty();
  void SetHeroData(const HeroInfo& hero);
  void SetSkyArenaBuff(const HeroInfo& hero);
  void SetHeroLink(CAIBaseScript& unit);
  void SetDie();
  void RemoveHeroLink() { m_scriptHero = nullptr; }
  // One frame of the linked unit's follow.
  void Refresh();
  // The bonus icon of a hero with the battle's bonus and malus kinds.
  static std::string BuffIconFor(const HeroInfo& hero, int nBan1, int nBan2);
  // The HP bar's width and sprite for a life over a maximum (a maximum of 0 is an empty bar).
  static int HPWidth(int nLife, int nMaxHP);
  static const char* HPSpriteFor(int nLife, int nMaxHP);
  // The skill bar's width: no cool-down is a full bar.
  static int SkillWidth(float fCool, float fMaxCool);

  std::vector<engine::ui::Sprite*> i_spriteRarity;
  engine::ui::Sprite* i_buffIcon = nullptr;
  engine::ui::Sprite* i_spriteHero = nullptr;
  engine::ui::Sprite* i_spriteHP = nullptr;
  engine::ui::Sprite* i_spriteSkillGage = nullptr;
  engine::ui::Sprite* m_spritebg = nullptr;
  engine::Ref<CAIBaseScript> m_scriptHero;

 protected:
  void Awake() override {
    if (!i_spriteHero) Build();
  }
  void LateUpdate() override { Refresh(); }
};

class InGameSkyTeamScript : public engine::Component {
  ENGINE_COMPONENT(InGameSkyTeamScript, engine::Component)

 public:
  static constexpr int kCells = 3;
  void Build();
  // The row's three heroes (missing ones leave empty cells) and its number.
  void SetTeam(const std::vector<HeroInfo>& heroes, int nTeam);
  void SetTeamActive();
  void SetTeamLink(CAIBaseScript& unit, int nIndex);
  void HideHeroes();
  void ShowHeroes();
  void SetTeamUnLink();
  void SetBuffIcon(int nBuffNo);
  void SetTeamDie();
  // The icon of a wave buff: "buff_{0:D2}" below 100, "buff_red_{0:D2}" from 100, with its type.
  static std::string BuffSprite(int nBuffNo);
  // Team t's three heroes from a line-up (entries 3(t-1) to 3(t-1)+2; fewer when it is short).
  static std::vector<HeroInfo> TeamOf(const std::vector<HeroInfo>* lineUp, int nTeam);

  engine::ui::Label* i_labelTeamNo = nullptr;
  engine::ui::Sprite* i_spriteBG = nullptr;
  std::vector<InGameSkyHeroScript*> i_heroes;
  engine::ui::Sprite* i_spriteBuff = nullptr;

 protected:
  void Awake() override {
    if (!i_spriteBG) Build();
  }
};
