// The set-up buffs: the luck bands, transcendence mana by fusion, the order of the leader and
// helper skills' side-wide effects, the field each side-wide type writes, and which heroes a
// leader skill's target reaches.
#include <gtest/gtest.h>

#include "data/tables/LeaderSkillInfo.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using controller_test::Stage;
using controller_test::TeamHero;

// Takes the hero by value and returns the changed copy, so the caller's hero stays as it was.
HeroInfo WithLeader(HeroInfo h, int type, int target = 0, float power = 0.0f) {
  controller_test::GiveLeaderSkill(h, type, target, power);
  return h;
}

// The luck values sit on the edges of the bands: 20 and 21, 60 and 61, and 81. Either factor may
// carry the band, so the check accepts both.
TEST(SetUpBuff, LuckBandsGoOnExactlyOneFactor) {
  const std::pair<int, float> bands[] = {{20, -0.08f}, {21, -0.05f}, {60, 0.0f}, {61, 0.1f}, {81, 0.2f}};
  ControllerFixture f;
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}, 1013));
  CAIBaseScript* u = c->m_objMyHeros[0].Get();
  for (const auto& [luck, band] : bands) {
    CGameManager::Instance().m_nCurrentStageLuckPoint = luck;
    // Repeated on the same unit because the choice of factor may differ from call to call. The
    // exact comparison also shows that SetLuckPoint replaces the factors: added up, -0.08 would be
    // -0.16 after two calls.
    for (int i = 0; i < 8; ++i) {
      c->SetLuckPoint(*u);
      // One factor carries the band, the other is 0.
      EXPECT_TRUE((u->m_fCriticalFactor == band && u->m_fAvoidFactor == 0.0f) ||
                  (u->m_fAvoidFactor == band && u->m_fCriticalFactor == 0.0f))
          << luck;
    }
  }
  // A tutorial account on the first stage: both -0.2; a duel stage: both 0.
  CUserData::Instance().userInfoData.isTutorial = true;
  // Both conditions are needed together here: the tutorial flag set above and this stage id.
  c->m_currentStageInfo->nId = 1001;
  c->SetLuckPoint(*u);
  EXPECT_FLOAT_EQ(u->m_fCriticalFactor, -0.2f);
  EXPECT_FLOAT_EQ(u->m_fAvoidFactor, -0.2f);
  // The tutorial flag and stage id 1001 are still set, so this also shows that the duel stage type
  // takes precedence over them.
  c->m_currentStageInfo->nStageType = StageType::PVP;
  c->SetLuckPoint(*u);
  EXPECT_EQ(u->m_fCriticalFactor, 0.0f);
  EXPECT_EQ(u->m_fAvoidFactor, 0.0f);
}

// Each counted entry adds a tenth of the mana reached so far and drops the fraction, so 121
// becomes 133 and 133 becomes 146. A simple sum of four tenths would give 140.
TEST(SetUpBuff, TranscendenceCountsOnlyFromFusionSeven) {
  const struct {
    int fusion, rarity, maxMana;
  } cases[] = {{6, 3, 100}, {9, 5, 146}};  // 100 -> 110 -> 121 -> 133 -> 146
  for (const auto& k : cases) {
    ControllerFixture f;
    CUserData::Instance().userInfoData.nMana = 100;
    HeroInfo h = TeamHero(201);
    h.nFusionCount = k.fusion;
    h.nRarity = k.rarity;
    // Six equal entries, of which four count at fusion 9 with rarity 5 and none at fusion 6.
    h.listTransBuff = {"35_0.1", "35_0.1", "35_0.1", "35_0.1", "35_0.1", "35_0.1"};
    CGameManager::Instance().m_playerInfoData = PlayerInfo({h}, {});
    CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
    EXPECT_EQ(c->m_nMaxMana, k.maxMana) << k.fusion;
  }
}

// Type 213 sets the field to 5 and type 225 to 3. With both in play it reads 5 whichever of the
// two the leader holds, so 225 does not lower a 5 already there. WithLeader gives power 0 here, so
// neither number comes from the power.
TEST(SetUpBuff, TheLeaderComesBeforeTheHelper) {
  const struct {
    int leader, helper;
    float buff213;
  } cases[] = {{213, 225, 5.0f}, {225, 213, 5.0f}, {225, 0, 3.0f}};
  for (const auto& k : cases) {
    ControllerFixture f;
    HelperHeroInfo lent;
    // With type 0 the helper's skill would be ignored, as the last block of this test shows.
    lent.nHelperType = 1;
    CUserData::Instance().userInfoData.helperInfo = lent;
    CGameManager::Instance().m_playerInfoData = PlayerInfo({WithLeader(TeamHero(201), k.leader)},
                                                           {WithLeader(TeamHero(202), k.helper)});
    CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
    EXPECT_FLOAT_EQ(c->m_fLeaderBuff213, k.buff213) << k.leader << " " << k.helper;
  }
  // A helper of type 0 lends nothing.
  ControllerFixture f;
  // Type 14 on the team leader adds one revival, so a count of 0 shows that the helper's skill was
  // left out.
  CGameManager::Instance().m_playerInfoData = PlayerInfo({WithLeader(TeamHero(201), 0)},
                                                         {WithLeader(TeamHero(202), 14)});
  CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
  EXPECT_EQ(c->m_nRevival, 0);
}

// Each side-wide leader type writes its own field of the stage
// controller from the team leader's power (10) and sub-rate (0.5), against a team whose leader
// has none; type 27 raises only a helper. The types that act side-wide have no effect on the
// units: the leader's own stats stay those of the plain set-up.
TEST(SetUpBuff, EachSideWideLeaderTypeWritesItsField) {
  using Read = float (*)(const CGameController&);
  // Sets up a stage whose leader has the given type; type 0 stands for a leader without a skill.
  // The controller returned lives in the caller's fixture, which must outlast its use.
  const auto setUp = [](ControllerFixture& f, int type) {
    HeroInfo lead = WithLeader(TeamHero(201), type, 0, 10.0f);
    if (lead.leaderSkillInfo) lead.leaderSkillInfo->fSubSkillRate = 0.5f;
    CGameManager::Instance().m_playerInfoData = PlayerInfo({type == 0 ? TeamHero(201) : lead}, {});
    return f.SetUp(Stage({{"H1101_5"}}));
  };
  // The values of a set-up without a leader skill, measured rather than written down, so that the
  // table can state its expectations as changes from them.
  struct {
    AIInfo stats;
    float maxMana, timer, hpItem, weakHP;
    int revival, bonusHP;
  } plain;
  {
    // The block ends this fixture before the cases build theirs. The values are copied out, so
    // they stay valid after it.
    ControllerFixture f;
    const CGameController& c = *setUp(f, 0);
    plain = {c.m_objMyHeros[0].Get()->m_heroStat,
             float(c.m_nMaxMana),
             c.m_fManaTimer,
             c.m_fHPItemFactor,
             c.m_fEnemyWeakHPFactor,
             c.m_nRevival,
             c.m_nBonusHPItem};
  }
  const float maxMana = plain.maxMana, timer = plain.timer;
  const AIInfo& plainStats = plain.stats;
  // Types in one list share a field and a value, and type 8 has two rows because it writes two
  // fields. The readers turn flags and counts into floats so that one function type fits them all.
  // For types 97 and 229 the timer is cut by 10 * 0.01 * 0.5, leaving 0.95 of it.
  const struct {
    std::vector<int> types;
    Read read;
    float value;
  } cases[] = {
      {{7}, [](const CGameController& c) { return c.m_fHPItemFactor; }, plain.hpItem + 0.1f},
      {{8}, [](const CGameController& c) { return float(c.m_nMaxMana); }, maxMana + float(int(0.1f * maxMana))},
      {{8}, [](const CGameController& c) { return c.m_fManaTimer; }, 0.5f * timer},
      {{11}, [](const CGameController& c) { return float(c.m_nLeaderSkill); }, 11.0f},
      {{14, 79}, [](const CGameController& c) { return float(c.m_nRevival); }, float(plain.revival + 1)},
      {{15}, [](const CGameController& c) { return float(c.m_isBossFullCharging); }, 1.0f},
      {{20, 121, 193}, [](const CGameController& c) { return float(c.m_isFury); }, 1.0f},
      {{24}, [](const CGameController& c) { return float(c.m_nBonusHPItem); }, float(plain.bonusHP + 10)},
      {{27}, [](const CGameController& c) { return float(c.m_isBlockHPItem); }, 0.0f},
      {{28}, [](const CGameController& c) { return float(c.m_nLeaderRevival); }, 2.0f},
      {{32}, [](const CGameController& c) { return c.m_fLeaderBuff32; }, 10.0f},
      {{90}, [](const CGameController& c) { return c.m_fEnemyWeakHPFactor; }, plain.weakHP * 0.85f},
      {{97, 229}, [](const CGameController& c) { return c.m_fManaTimer; }, (1.0f - 10.0f * 0.01f * 0.5f) * timer},
      {{187}, [](const CGameController& c) { return c.m_fLeaderBuff187; }, 10.0f},
      {{196, 221}, [](const CGameController& c) { return float(c.m_nEnemyWeakStatusFactor); }, 1.0f},
      {{202}, [](const CGameController& c) { return float(c.m_nEnemyLBuffStatusFactor202); }, 1.0f},
      {{209}, [](const CGameController& c) { return c.m_fLeaderBuff209; }, 10.0f * 0.5f * 0.01f},
      {{213}, [](const CGameController& c) { return c.m_fLeaderBuff213; }, 5.0f},
      {{222}, [](const CGameController& c) { return c.m_fLeaderBuff222; }, 10.0f},
      {{224}, [](const CGameController& c) { return c.m_fLeaderBuff224; }, 0.5f},
      {{225}, [](const CGameController& c) { return c.m_fLeaderBuff213; }, 3.0f},
  };
  for (const auto& k : cases)
    for (const int type : k.types) {
      // A new fixture for each type, or a field written by one type could be taken for the work of
      // the next.
      ControllerFixture f;
      const CGameController& c = *setUp(f, type);
      EXPECT_FLOAT_EQ(k.read(c), k.value) << "type " << type;
      // Comparing with the plain set-up catches a side-wide type that also changes the leader's
      // own stats.
      const AIInfo& s = c.m_objMyHeros[0].Get()->m_heroStat;
      EXPECT_EQ(s.nAttack, plainStats.nAttack) << "type " << type;
      EXPECT_EQ(s.nDefense, plainStats.nDefense) << "type " << type;
      EXPECT_EQ(s.nHP, plainStats.nHP) << "type " << type;
      EXPECT_FLOAT_EQ(s.fCriticalFactor, plainStats.fCriticalFactor) << "type " << type;
    }
}

// The team leader's stat types raise each unit its target reaches by the share the hero card
// shows; a unit of another element keeps its stats.
TEST(SetUpBuff, LeaderStatTypesRaiseTheUnitsTheirTargetReaches) {
  struct Stats {
    int attack, defence, hp, life;
    float critical;
  };
  // Returns plain copies of the numbers, because the fixture and its units are gone when the
  // lambda returns.
  const auto setUp = [](int type) {
    ControllerFixture f;
    HeroInfo fire = TeamHero(201), water = TeamHero(202);
    fire.nProperty = Properties::F;
    water.nProperty = Properties::W;
    fire.nDefense = water.nDefense = 50;  // the seeded hero has none
    // Target 2 reaches the Fire hero but not the Water hero, so the second unit serves as the
    // control. The power 0.2 is a share of the stat, a fifth more.
    CGameManager::Instance().m_playerInfoData = PlayerInfo({type == 0 ? fire : WithLeader(fire, type, 2, 0.2f), water},
                                                           {});
    CGameController* c = f.SetUp(Stage({{"H1101_5"}}));
    std::vector<Stats> units;
    for (const auto& r : c->m_objMyHeros) {
      const AIInfo& s = r.Get()->m_heroStat;
      units.push_back({s.nAttack, s.nDefense, s.nHP, r.Get()->m_nLife, s.fCriticalFactor});
    }
    return units;
  };
  const std::vector<Stats> before = setUp(0);
  ASSERT_EQ(before.size(), 2u);
  // A raise of zero defence is still zero, and type 2 would then pass without having done
  // anything.
  ASSERT_GT(before[0].defence, 0);
  // Computes in float and drops the fraction, so that the expected numbers are cut the way a
  // whole-number stat is: a defence of 50 becomes 60.
  const auto up = [](int v) { return static_cast<int>(static_cast<float>(v) * 1.2f); };
  const Stats& b = before[0];
  const struct {
    int type;
    Stats fire;
  } cases[] = {
      {1, {up(b.attack), b.defence, b.hp, b.life, b.critical}},
      {2, {b.attack, up(b.defence), b.hp, b.life, b.critical}},
      {3, {b.attack, b.defence, up(b.hp), up(b.hp), b.critical}},  // a unit at full life stays full
      {4, {b.attack, b.defence, b.hp, b.life, b.critical + 0.2f}},
  };
  for (const auto& k : cases) {
    const std::vector<Stats> after = setUp(k.type);
    ASSERT_EQ(after.size(), 2u);
    EXPECT_EQ(after[0].attack, k.fire.attack) << k.type;
    EXPECT_EQ(after[0].defence, k.fire.defence) << k.type;
    EXPECT_EQ(after[0].hp, k.fire.hp) << k.type;
    EXPECT_EQ(after[0].life, k.fire.life) << k.type;
    EXPECT_FLOAT_EQ(after[0].critical, k.fire.critical) << k.type;
    // The Water hero is not a Fire hero: the leader skill misses it.
    EXPECT_EQ(after[1].attack, before[1].attack) << k.type;
    EXPECT_EQ(after[1].defence, before[1].defence) << k.type;
    EXPECT_EQ(after[1].hp, before[1].hp) << k.type;
    EXPECT_FLOAT_EQ(after[1].critical, before[1].critical) << k.type;
  }
}

// CheckSkillTarget needs no stage: it judges one hero, and for some targets the whole team, from
// the data passed in.
TEST(SetUpBuff, SkillTargetsByElementKindAndTeam) {
  auto hero = [](Properties p, UnitType t, int base = 0, UnitSType s = UnitSType::NONE) {
    HeroInfo h;
    h.nProperty = p;
    h.nUnitType = t;
    h.nBaseHeroId = base;
    h.nUnitSType = s;
    return h;
  };
  const HeroInfo fireA = hero(Properties::F, UnitType::A);
  const HeroInfo waterD = hero(Properties::W, UnitType::D);
  // Five different elements, one hero with base id 451 and two of the BEASTKIN kind, so that
  // targets which look at the team have something to find.
  const std::vector<HeroInfo> mixed = {fireA, waterD, hero(Properties::T, UnitType::C, 451),
                                       hero(Properties::K, UnitType::P, 0, UnitSType::BEASTKIN),
                                       hero(Properties::L, UnitType::P, 0, UnitSType::BEASTKIN)};
  // The hero and team members are references, so the heroes and the team above must outlive the
  // table.
  const struct {
    int target;
    const HeroInfo& h;
    const std::vector<HeroInfo>& team;
    int want;
  } cases[] = {
      {1, fireA, mixed, 1},  {100, waterD, mixed, 1}, {2, fireA, mixed, 1},   {2, waterD, mixed, 0},
      {8, waterD, mixed, 1}, {8, fireA, mixed, 0},    {11, waterD, mixed, 1}, {13, fireA, mixed, 1},
      {23, fireA, mixed, 1}, {24, fireA, mixed, 0},   {25, fireA, mixed, 1},  {81, fireA, mixed, 1},
      {82, fireA, mixed, 0}, {159, fireA, mixed, 1},  {206, fireA, mixed, 2}, {217, fireA, mixed, 0},
      {19, fireA, mixed, 1}, {999, fireA, mixed, 0},
  };
  // The result is a number and not just a yes or no: target 206 gives 2 for this team. An unknown
  // target such as 999 reaches nobody and gives 0.
  for (const auto& k : cases) EXPECT_EQ(CGameController::CheckSkillTarget(k.target, k.h, k.team), k.want) << k.target;
}

}  // namespace
