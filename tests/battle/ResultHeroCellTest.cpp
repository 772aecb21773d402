// The result screens' hero cell: the experience bar's text and fill, its one-second run from the
// experience before the battle to the owned hero's now with the level text following it, the
// ticks of the sounding cell, the level-up mark, the guild-war cell and the touch that opens the
// hero card.
#include <gtest/gtest.h>

#include <memory>

#include "battle/hud/results/ResultHeroScript.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/application/Engine.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Format.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "support/GlobalState.h"

namespace {

using engine::ui::Format;
using engine::ui::Localization;

struct Cell {
  engine::Engine engine{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 7}};
  ResultHeroScript* cell = nullptr;
  HeroInfo hero;
  Cell() {
    testsupport::ResetGlobalState();
    CGameData& data = CGameManager::Instance().GameData();
    data.heroRankUpdata = {0, 100, 300, 600, 1000};
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = 201;
    row->nMaxLevel = 4;
    data.dicHeroDesc.Set(201, row);
    engine::Time::SetTimeScale(1.0f);
    cell = engine::GameObject::Create("Cell")->AddComponent<ResultHeroScript>();
    hero.nId = 7001;
    hero.nHeroId = 201;
    hero.nDesignId = 201;
    hero.nType = 1;
  }
  // The owned hero after the battle, and the record from before it.
  void Start(int before, int after, bool sound = true, StageType type = StageType::NORMAL) {
    MyHeroInfo owned;
    owned.nId = 7001;
    owned.nHeroId = 201;
    owned.nExp = after;
    CUserData::Instance().userInfoData.heroList.Set(7001, owned);
    hero.nExp = before;
    hero.nLevel = CUtils::GetHeroLevelByExp(201, before);
    cell->SetHero(hero, sound, type);
  }
  void Run(double seconds) {
    for (double t = 0; t < seconds; t += 1.0 / 30.0) engine.Frame();
  }
  std::string Exp() const { return cell->i_labelExp->text(); }
  std::string Level() const { return cell->i_labelDesc->text(); }
  bool Mark() const { return cell->i_objLevelUpLabel->activeSelf() && cell->i_objLevelUpEffect->activeSelf(); }
};

std::string Lv(int level) { return Format("{0}.{1}", Localization::Get("BASIC_LV"), level); }
std::string LvMax() { return Format("{0}.{1}", Localization::Get("BASIC_LV"), Localization::Get("BASIC_SMALL_MAX")); }

TEST(ResultHeroCell, BarTextAndFillForAnExperienceTotal) {
  Cell k;
  k.Start(0, 0);
  const std::string max = Format("[ffff00]{0}[-]", Localization::Get("BASIC_MAX"));
  struct Case {
    int exp;
    std::string text;
    float fill;
    std::string level;
  };
  const Case cases[] = {
      {150, "50/200", 0.25f, Lv(2)}, {0, "0/100", 0.0f, Lv(1)}, {599, "299/300", 299.0f / 300.0f, Lv(3)},
      {600, max, 1.0f, LvMax()},    // the maximum level
      {5000, max, 1.0f, LvMax()},   // above the table
      {-5, "-5/100", 0.0f, Lv(1)},  // below it: the first level
  };
  for (const Case& c : cases) {
    k.cell->SetEXPUI(c.exp, 4);
    EXPECT_EQ(k.Exp(), c.text) << c.exp;
    EXPECT_FLOAT_EQ(k.cell->i_sliderExp->fillAmount(), c.fill) << c.exp;
    EXPECT_EQ(k.Level(), c.level) << c.exp;
  }
}

TEST(ResultHeroCell, TheBarRunsOneSecondAfterHalfASecondAndMarksALevelRise) {
  struct Case {
    int before, after;
    bool sound;
    bool mark;
    std::string endText;
    std::string endLevel;
    int ticksAtMost;  // -1: exactly one tick
  };
  const Case cases[] = {
      {150, 150, true, false, "50/200", Lv(2), -1},   // no change: one tick on the first frame only
      {150, 250, true, false, "150/200", Lv(2), 31},  // moves within the level
      {150, 350, true, true, "50/300", Lv(3), 31},    // crosses a level: the mark at the end
      {150, 350, false, true, "50/300", Lv(3), 0},    // a silent cell never ticks
  };
  for (const Case& c : cases) {
    Cell k;
    k.Start(c.before, c.after, c.sound);
    k.Run(0.45);
    EXPECT_EQ(k.Exp(), Format("{0}/200", c.before - 100)) << c.after;  // still waiting
    k.Run(0.6);
    EXPECT_FALSE(k.Mark()) << c.after;  // the mark only at the end
    k.Run(0.6);
    EXPECT_EQ(k.Exp(), c.endText) << c.after;
    EXPECT_EQ(k.Level(), c.endLevel) << c.after;
    EXPECT_EQ(k.Mark(), c.mark) << c.after;
    if (c.ticksAtMost < 0) EXPECT_EQ(k.cell->m_nTicks, 1) << c.after;
    else if (c.ticksAtMost == 0) EXPECT_EQ(k.cell->m_nTicks, 0) << c.after;
    else EXPECT_GT(k.cell->m_nTicks, 20) << c.after;
  }
}

TEST(ResultHeroCell, AGuildWarCellKeepsItsBarStillAndShowsNoDeadMark) {
  Cell k;
  k.cell->SetDie(true);
  EXPECT_FLOAT_EQ(k.cell->i_objBody->GetComponent<engine::ui::Sprite>()->color().a, 0.4f);
  k.Start(150, 350, true, StageType::GUILD_WAR);
  const std::string before = k.Exp();
  k.Run(2.0);
  EXPECT_EQ(k.Exp(), before);
  EXPECT_EQ(k.Level(), Lv(2));
  EXPECT_FALSE(k.cell->i_objDie->activeSelf());
  EXPECT_FLOAT_EQ(k.cell->i_objBody->GetComponent<engine::ui::Sprite>()->color().a, 1.0f);
  EXPECT_FALSE(k.Mark());
}

TEST(ResultHeroCell, ATapOrALongTouchOpensTheCardAndADragCancels) {
  Cell k;
  int cards = 0;
  k.cell->onShowCard = [&](const HeroInfo& h) {
    EXPECT_EQ(h.nId, 7001);
    ++cards;
  };
  k.cell->OnPress(true);
  k.cell->OnPress(false);  // nothing shown yet: no hero
  EXPECT_EQ(cards, 0);
  k.Start(150, 150);
  k.cell->OnPress(true);
  k.cell->OnPress(false);
  EXPECT_EQ(cards, 1);
  k.cell->OnPress(true);
  k.Run(1.2);  // held past a second
  EXPECT_EQ(cards, 2);
  k.cell->OnPress(false);  // the release after a long touch opens nothing more
  EXPECT_EQ(cards, 2);
  k.cell->OnPress(true);
  k.cell->OnDrag();
  k.cell->OnPress(false);
  EXPECT_EQ(cards, 2);
}

}  // namespace
