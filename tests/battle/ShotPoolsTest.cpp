// The shots and effects the unit kinds take from the battle's real pool (its prefill table and
// the shared templates, not a test pool): each unit kind strikes once in a scene built from the
// real pool, and every shot, effect and skill effect the sample tables' heroes, enemies and
// skills name has a template and a pool (a shot key one that carries its shot).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/controller/CBattleTemplates.h"
#include "battle/controller/CGameSpawnSystem.h"
#include "battle/controller/CUnitBody.h"
#include "battle/kinds/CRangedHeroScript.h"
#include "battle/kinds/CUnitKindSteps.h"
#include "battle/shots/CMagicShotObjScript.h"
#include "battle/shots/CShotObjScript.h"
#include "battle/shots/CTargetShotObjScript.h"
#include "data/tables/HeroRowCheck.h"
#include "data/tables/TableLoad.h"
#include "engine/objects/FrameCaches.h"
#include "engine/render/Effects.h"
#include "support/SourceTree.h"
#include "support/battle/ControllerFakes.h"

namespace {

using controller_test::ControllerFixture;
using engine::GameObject;

// The unit template of a kind, as the controller picks it (a dragon fights for the enemy only).
const char* KindKey(UnitType t) {
  switch (t) {
    case UnitType::A:
    case UnitType::B: return CBattleTemplates::kMelee;
    case UnitType::C:
    case UnitType::E: return CBattleTemplates::kRanged;
    case UnitType::D: return CBattleTemplates::kSupport;
    case UnitType::P: return CBattleTemplates::kPassiveMelee;
    case UnitType::G: return CBattleTemplates::kDragon;
    case UnitType::BT: return CBattleTemplates::kTower;
    default: return nullptr;
  }
}

// A scene on the real pool: the ports outlive the fixture's engine.
struct PoolScene {
  battle_test::FakeController controller;
  battle_test::FakeHud hud;
  battle_test::FakeSound sound;
  ControllerFixture f{true};

  // A unit of the kind's template taken from the pool and set up the way the controller does.
  CAIBaseScript* Put(const HeroInfo& h, bool isTeam, float x, bool go) {
    GameObject* o = f.pool->GetObject(KindKey(h.nUnitType));
    if (!o) return nullptr;
    o->SetActive(true);
    auto* body = o->GetComponent<CUnitBody>();
    auto* unit = o->GetComponent<CAIBaseScript>();
    body->SetHero(h, !isTeam);
    unit->SetLinks(&controller, &hud, f.pool, body->Port());
    unit->SetSound(&sound);
    unit->SetData(h, 0, isTeam, false, engine::Vec3(x, 0, 0));
    unit->Ready(false, false);
    if (go) unit->Go();
    return unit;
  }
};

HeroInfo Hero(int id, UnitType kind) {
  CGameManager::Instance().GameData().dicHeroDesc.Set(id, controller_test::Row(id, kind));
  HeroInfo h = controller_test::TeamHero(id);
  h.nHP = 1000000;
  h.fAttackDistance = kind == UnitType::BT || kind == UnitType::G ? 5.0f : 3.0f;
  h.fAttackRange = 1.0f;
  return h;
}

TEST(ShotPools, EachUnitKindStrikesOnceWithTheRealPool) {
  struct Case {
    const char* name;
    int id;
    UnitType kind;
    bool isTeam;
    const char* shot;  // the key the strike takes, when it flies
  };
  const Case cases[] = {
      {"melee", 201, UnitType::A, true, nullptr},
      {"passive melee", 205, UnitType::P, true, nullptr},
      {"ranged arrow", 203, UnitType::C, true, "arrow_f"},
      {"ranged ball", 187, UnitType::C, true, "ball"},
      {"ranged bullet", 227, UnitType::C, true, "bullet"},
      {"ranged bolt", 209, UnitType::E, true, "magic_f_att"},
      {"ranged own bolt", 518, UnitType::E, true, "magic_518"},
      // The heroes whose shots are their own: each kind's set-up pools them.
      {"ranged own arrow 291", 291, UnitType::C, true, "arrow_291"},
      {"ranged own arrow 292", 292, UnitType::C, true, "arrow_292"},
      {"ranged own bullet", 520, UnitType::C, true, "bullet_520"},
      {"ranged lance", 446, UnitType::C, true, "lance"},
      {"ranged own magic", 710, UnitType::E, true, "magic_710"},
      {"support", 204, UnitType::D, true, "heal_att"},
      {"support note", 522, UnitType::D, true, "note"},
      {"dragon", 1400, UnitType::G, false, nullptr},
      {"tower", 206, UnitType::BT, true, "target_razor_team"},
      {"enemy tower", 1500, UnitType::BT, false, "target_razor_enemy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PoolScene s;
    controller_test::LogCatcher log;
    controller_test::AddTestFigures({"hero_201", "enemy_201", "hero_203", "hero_204", "hero_205", "hero_206",
                                     "hero_187", "hero_227", "hero_209", "hero_518", "hero_522", "enemy_1400",
                                     "enemy_1500", "hero_291", "hero_292", "hero_520", "hero_446", "hero_710"});
    const HeroInfo striker = Hero(c.id, c.kind);
    HeroInfo target = Hero(201, UnitType::A);
    target.nAttack = 0;
    const float side = c.isTeam ? 1.0f : -1.0f;
    CAIBaseScript* unit = s.Put(striker, c.isTeam, 0.0f, true);
    CAIBaseScript* foe = s.Put(target, !c.isTeam, 2.5f * side, false);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(foe, nullptr);
    const int life = foe->NLife();
    for (int i = 0; i < 30 * 8 && foe->NLife() == life; ++i) s.f.engine.Frame();
    EXPECT_LT(foe->NLife(), life);
    EXPECT_GE(unit->m_nAttackCount, 1);
    if (c.shot) {
      EXPECT_TRUE(s.f.pool->HasPool(c.shot)) << c.shot;
    }
    EXPECT_EQ(log.Count("no pool"), 0) << log.Text();
  }
}

// A shot skill's first key (a skill effect with no template of its own) flies from every kind
// that fires it, as the shot its SkillShot takes, and the shot gives its object back when it has
// landed.
TEST(ShotPools, AShotSkillsFirstKeyFliesAndComesBack) {
  struct Case {
    const char* name;
    int id;
    UnitType kind;
    bool magic;  // the shot the kind's SkillShot takes
  };
  const Case cases[] = {
      {"ranged arrow", 203, UnitType::C, false},
      {"ranged bolt", 209, UnitType::E, true},
      {"support", 204, UnitType::D, true},
      {"melee", 201, UnitType::A, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PoolScene s;
    controller_test::AddTestFigures({"hero_201", "hero_203", "hero_204", "hero_209"});
    HeroInfo striker = Hero(c.id, c.kind);
    auto skill = std::make_shared<ActiveSkillInfo>();
    skill->nSkillId = 4941;
    skill->nSkillType = SkillType::SHOT;
    skill->strSkillEffect1 = "fx_skill_shot";
    striker.activeSkillInfo = skill;
    HeroInfo target = Hero(201, UnitType::A);
    target.nAttack = 0;
    CAIBaseScript* unit = s.Put(striker, true, 0.0f, false);
    CAIBaseScript* foe = s.Put(target, false, 4.0f, false);
    ASSERT_NE(unit, nullptr);
    ASSERT_NE(foe, nullptr);
    ASSERT_TRUE(s.f.pool->HasPool("fx_skill_shot"));
    const int made = s.f.pool->FreeCount("fx_skill_shot");
    unit->m_isSkillMode = true;
    unit->SkillShot();
    GameObject* shot = nullptr;
    for (GameObject* o : s.f.pool->gameObject().transform().children())
      if (o->name() == "fx_skill_shot" && o->activeSelf()) shot = o;
    ASSERT_NE(shot, nullptr) << "the shot was not fired";
    EXPECT_EQ(shot->GetComponent<CMagicShotObjScript>() != nullptr, c.magic);
    EXPECT_EQ(shot->GetComponent<CShotObjScript>() != nullptr, !c.magic);
    float furthest = shot->transform().position().x;
    for (int i = 0; i < 30 * 4 && shot->activeSelf(); ++i) {
      s.f.engine.Frame();
      furthest = std::max(furthest, shot->transform().position().x);
    }
    EXPECT_GT(furthest, 1.0f) << "the shot did not fly";
    for (int i = 0; i < 30 * 2; ++i) s.f.engine.Frame();
    EXPECT_FALSE(shot->activeSelf());
    EXPECT_EQ(s.f.pool->FreeCount("fx_skill_shot"), made) << "the shot's object did not come back";
  }
}

// ---------------------------------------------------------------------------------------------
// The sample tables

std::filesystem::path SandboxTables() {
  const std::filesystem::path source = testsupport::SourceTree();
  return source / "sandbox" / "data" / "tables";
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The packer writes each hero row's check cell; the sample source leaves it to the packer.
std::string WithRowChecks(const std::string& tsv) {
  std::string out;
  std::istringstream lines(tsv);
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> cells;
    for (std::size_t start = 0;;) {
      const std::size_t tab = line.find('\t', start);
      cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    if (cells.size() > tables::kHeroCheckColumn) {
      cells[tables::kHeroCheckColumn].clear();
      const std::vector<std::string_view> views(cells.begin(), cells.end());
      cells[tables::kHeroCheckColumn] = std::to_string(tables::HeroRowCheck(views));
    }
    for (std::size_t i = 0; i < cells.size(); ++i) out += (i ? "\t" : "") + cells[i];
    out += '\n';
  }
  return out;
}

enum class Shot { None, Straight, Magic, Target };

struct Named {
  std::string key;
  ASSETPATH path;
  Shot shot;
  std::string by;  // the row that names it
};

// What a unit of this row takes from the pool on its normal strikes, on that side.
void NamedByRow(const HeroBaseInfo& row, bool isTeam, std::vector<Named>& out) {
  HeroInfo h;
  h.nHeroId = row.nHeroId;
  h.nBaseHeroId = row.nBaseHeroId;
  h.nDesignId = row.nDesignId;
  h.nType = 1;
  const Properties p = row.nProperty;
  const std::string by = (isTeam ? "hero " : "enemy ") + std::to_string(row.nHeroId);
  auto add = [&](std::string key, ASSETPATH path, Shot shot) { out.push_back({std::move(key), path, shot, by}); };
  const std::string element = unit_kind::ElementName(p);
  switch (row.nUnitType) {
    case UnitType::A:
    case UnitType::B: add("attack_" + element, ASSETPATH::EFFECT_COMMON, Shot::None); break;
    case UnitType::P: add("attack_mutuga_" + element, ASSETPATH::EFFECT_COMMON, Shot::None); break;
    case UnitType::C:
      add(CRangedHeroScript::ArrowKey(h, p), ASSETPATH::EFFECT_WEAPON,
          row.nBaseHeroId == 187 ? Shot::Magic : Shot::Straight);
      add("attack_" + element, ASSETPATH::EFFECT_COMMON, Shot::None);
      break;
    case UnitType::E:
      add(CRangedHeroScript::BoltKey(h, p), ASSETPATH::EFFECT_WEAPON, Shot::Magic);
      add(std::string("magic_") + unit_kind::ElementLetter(p) + "_att_m", ASSETPATH::EFFECT_COMMON, Shot::None);
      break;
    case UnitType::D:
      add(row.nBaseHeroId == 522 ? "note" : "heal_att", ASSETPATH::EFFECT_WEAPON, Shot::Straight);
      for (const char* k : {"heal", "heal_m", "heal_att_m"}) add(k, ASSETPATH::EFFECT_COMMON, Shot::None);
      break;
    case UnitType::G:
      if (isTeam) break;  // no dragon fights for the player
      if (const char* colour = p == Properties::F   ? "red"
                               : p == Properties::W ? "blue"
                               : p == Properties::T ? "green"
                               : p == Properties::K ? "dark"
                               : p == Properties::L ? "white"
                                                    : nullptr)
        for (const char* letter : {"a", "b", "c"})
          add(std::string("attack_g_") + colour + "_" + letter, ASSETPATH::EFFECT_COMMON, Shot::None);
      break;
    case UnitType::BT:
      add(isTeam ? "target_razor_team" : "target_razor_enemy", ASSETPATH::EFFECT_WEAPON, Shot::Target);
      add(isTeam ? "attack_target_team" : "attack_target_enemy", ASSETPATH::EFFECT_COMMON, Shot::None);
      add("skill", ASSETPATH::EFFECT_COMMON, Shot::None);
      break;
    default: break;
  }
}

// A shot hears every pause and resume of a cast and passes them to each particle system of
// its effect, switched off ones included; a system made under the effect later, one switched
// off and one destroyed between two pauses are reached or left as a fresh look finds them,
// with the frame caches on and off alike.
TEST(ShotPause, ReachesTheEffectsSystemsAsTheyChange) {
  using engine::render::ParticleSystem;
  for (const bool caches : {true, false}) {
    SCOPED_TRACE(caches ? "frame caches on" : "frame caches off");
    engine::SetFrameCaches(caches);
    engine::Engine e{engine::EngineOptions{.frameLength = 1.0 / 30.0, .seed = 1}};
    GameObject* shot = GameObject::Create("Shot");
    GameObject* fx = GameObject::Create("Fx", shot);
    auto* root = fx->AddComponent<ParticleSystem>();
    auto* spark = GameObject::Create("Spark", fx)->AddComponent<ParticleSystem>();
    auto* smoke = GameObject::Create("Smoke", fx)->AddComponent<ParticleSystem>();
    auto* frame = shot->AddComponent<CShotObjScript>();
    ASSERT_EQ(frame->particle.Get(), root);
    root->Play(true);
    frame->PauseAll(true);
    for (ParticleSystem* p : {root, spark, smoke}) EXPECT_TRUE(p->isPaused()) << p->gameObject().name();
    frame->PauseAll(false);
    for (ParticleSystem* p : {root, spark, smoke}) {
      EXPECT_TRUE(p->isPlaying()) << p->gameObject().name();
      EXPECT_EQ(p->playCount(), 2) << p->gameObject().name();
    }

    auto* late = GameObject::Create("Late", fx)->AddComponent<ParticleSystem>();
    spark->gameObject().SetActive(false);
    engine::Ref<ParticleSystem> destroyed(smoke);
    GameObject::Destroy(smoke);
    frame->PauseAll(true);
    EXPECT_TRUE(spark->isPaused()) << "switched off";
    EXPECT_FALSE(destroyed) << "destroyed at once outside a frame, so never reached";
    EXPECT_FALSE(late->isPaused()) << "never played";
    frame->PauseAll(false);
    EXPECT_TRUE(late->isPlaying());
    EXPECT_EQ(late->playCount(), 1);
    EXPECT_EQ(spark->playCount(), 3);
    EXPECT_FALSE(frame->m_isPause);
  }
  engine::SetFrameCaches(true);
}

TEST(ShotPools, EveryKeyTheSampleRowsNameHasATemplateAndAPool) {
  const auto dir = SandboxTables();
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no sample tables at " << dir;
  CGameData data;
  for (const char* name : {"heroData", "enemyData", "heroNewASkillData"}) {
    std::string body = ReadAll(dir / (std::string(name) + ".tsv"));
    if (std::string_view(name) == "heroData") body = WithRowChecks(body);
    ASSERT_TRUE(tables::LoadTable(data, name, body, [](std::string_view k) { return std::string(k); })) << name;
  }
  ASSERT_GT(data.dicHeroDesc.size(), 0u);
  ASSERT_GT(data.dicEnemyDesc.size(), 0u);

  std::vector<Named> named;
  for (const auto& [id, row] : data.dicHeroDesc) NamedByRow(*row, true, named);
  for (const auto& [id, row] : data.dicEnemyDesc) NamedByRow(*row, false, named);
  ControllerFixture f{true};
  // A unit's set-up pools its skill's effects; every skill row's effects must be poolable so.
  for (const auto& [id, skill] : data.dicHeroSkillDesc)
    for (const std::string* key :
         {&skill->strSkillEffect1, &skill->strSkillEffect2, &skill->strSkillEffect3, &skill->strSkillEffect4})
      if (!key->empty()) {
        f.pool->AllocateObj(*key, ASSETPATH::EFFECT_SKILL, 1);
        named.push_back({*key, ASSETPATH::EFFECT_SKILL, Shot::None, "skill " + std::to_string(id)});
      }

  std::set<std::string> seen;
  for (const Named& n : named) {
    if (!seen.insert(n.key).second) continue;
    EXPECT_TRUE(CBattleTemplates::Shared().Has(n.path, n.key)) << n.key << " of " << n.by;
    ASSERT_TRUE(f.pool->HasPool(n.key)) << n.key << " of " << n.by;
    GameObject* o = f.pool->GetObject(n.key);
    ASSERT_NE(o, nullptr) << n.key;
    switch (n.shot) {
      case Shot::Straight: EXPECT_NE(o->GetComponent<CShotObjScript>(), nullptr) << n.key; break;
      case Shot::Magic: EXPECT_NE(o->GetComponent<CMagicShotObjScript>(), nullptr) << n.key; break;
      case Shot::Target: EXPECT_NE(o->GetComponent<CTargetShotObjScript>(), nullptr) << n.key; break;
      case Shot::None: break;
    }
    f.pool->ReturnObject(o);
  }
}

}  // namespace
