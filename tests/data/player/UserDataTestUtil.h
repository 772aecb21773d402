// Shared set-up of the player-model tests: a fixed device clock, a small set of design
// tables (heroes, skins, potentials, quests, stages, option cards) and recording services.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CTimerManager.h"
#include "engine/application/Engine.h"
#include "engine/time/WallClock.h"
#include "support/HeadlessClient.h"

namespace user_data_test {

// 2024-06-01 00:00:00 UTC.
inline std::int64_t T0() { return engine::DateTime::FromCivil(2024, 6, 1).UnixSeconds(); }

// Returns a row that is in no table yet; the caller files it under its id. Fields not set here
// keep the struct's own defaults, so SetUp gives nMileage in a separate pass.
inline std::shared_ptr<HeroBaseInfo> HeroRow(int id, int rarity, const char* name, int version) {
  auto h = std::make_shared<HeroBaseInfo>();
  h->nHeroId = id;
  h->nRarity = rarity;
  h->strName = name;
  h->nVersion = version;
  h->isCollection = true;
  return h;
}

// The type defaults to NORMAL, so a caller names it just for a special stage, as SetUp does for
// 2020.
inline std::shared_ptr<StageInfo> StageRow(int id, int chapter, StageLevel level, StageType type = StageType::NORMAL) {
  auto s = std::make_shared<StageInfo>();
  s->nId = id;
  s->nChapterId = chapter;
  s->nStageLevel = level;
  s->nStageType = type;
  return s;
}

// The goal is the count the quest asks for, such as 30 for M3; the caller picks the main or the
// sub quest table.
inline std::shared_ptr<QuestInfo> QuestRow(const char* id, QuestType type, int goal) {
  auto q = std::make_shared<QuestInfo>();
  q->strId = id;
  q->nQuestType = type;
  q->nMissionGoal = goal;
  return q;
}

struct UserDataFixture : ::testing::Test {
  void SetUp() override {
    engine::WallClock::SetZoneOffset(0);
    // The zone is set to zero and the clock to T0, so a time read in a test does not depend on the
    // machine's zone or date.
    engine::WallClock::SetDeviceTime(static_cast<double>(T0()));
    // The recorder keeps a pointer to calls, which Logged() searches later. Assigning the whole
    // service set also replaces localize, so the stub on the next line has to come after it.
    user.m_services = UserDataServices::Recording(&calls);
    // The stub shows the key and both argument slots: key "K" gives "<K:{0}|{1}>", so an expected
    // text reveals which key was asked for and which values were filled in.
    user.m_services.localize = [](const std::string& key) { return "<" + key + ":{0}|{1}>"; };

    CGameData& d = tables();
    d.dicHeroDesc.Add(101, HeroRow(101, 3, "Aria", 10));
    d.dicHeroDesc.Add(102, HeroRow(102, 4, "Boro", 13));
    d.dicHeroDesc.Add(181, HeroRow(181, 2, "Cael", 1));
    // Find's result is used without a null check, so this list may only hold ids added just above.
    for (int id : {101, 102, 181}) d.dicHeroDesc.Find(id)->get()->nMileage = 7;
    auto skin = std::make_shared<HeroSkinInfo>();
    skin->nHeroId = 101;
    skin->nSkinId = 3;
    // The key joins hero id and skin id, so it must agree with nHeroId 101 and nSkinId 3 of the
    // row.
    d.dicHeroSkinData.Add("101_3", skin);
    // The two versions, 5 and 20, lie on either side of hero 101's own version, 10.
    for (auto [key, version] : {std::pair{"101_1", 5}, std::pair{"101_2", 20}}) {
      auto p = std::make_shared<HeroPotentialInfo>();
      p->nVersion = version;
      d.dicHeroPotentialData.Add(key, p);
    }
    d.dicMainQuestData.Add("M0", QuestRow("M0", QuestType::TUTORIAL, 1));
    d.dicMainQuestData.Add("M3", QuestRow("M3", QuestType::STAGE_CLEAR, 30));
    d.dicSubQuestData.Add("S1", QuestRow("S1", QuestType::GET_COIN, 5));
    // Chapter 201 gets nine normal stages, 2011 to 2019. Stage 2020 follows on by number but
    // belongs to chapter 202 and is SPECIAL.
    for (int id = 2011; id <= 2019; ++id) d.dicStageData.Add(id, StageRow(id, 201, StageLevel::NORMAL));
    d.dicStageData.Add(2020, StageRow(2020, 202, StageLevel::NORMAL, StageType::SPECIAL));
    for (int id = 5011; id <= 5013; ++id) d.dicStageData.Add(id, StageRow(id, 501, StageLevel::HARD));
    for (int id = 7011; id <= 7012; ++id) d.dicStageData.Add(id, StageRow(id, 701, StageLevel::HELL));
    auto option = std::make_shared<OptionInfo>();
    option->nId = 30512;
    option->nLevel = 3;
    d.dicOptionData.Add(30512, option);
  }

  CGameData& tables() { return CGameManager::Instance().GameData(); }

  // Applies one answer given as JSON text ({"user_data": {...}, ...}).
  bool Load(const std::string& answer, std::string* error = nullptr) {
    // Malformed text makes parse throw, and a missing "user_data" makes at() throw, so a mistyped
    // answer ends the test with an exception instead of looking like a refused load.
    const nlohmann::json root = nlohmann::json::parse(answer);
    return user.LoadUserData(root, root.at("user_data"), error);
  }
  bool LoadData(const std::string& userData, std::string* error = nullptr) {
    // Wraps the bare object as a successful answer: {"a":1} becomes
    // {"result":1,"user_data":{"a":1}}.
    return Load(R"({"result":1,"user_data":)" + userData + "}", error);
  }
  bool Logged(const std::string& line) const {
    // Compares whole lines, and one match is enough; the order and number of the calls are not
    // checked.
    for (const auto& c : calls) {
      if (c == line) return true;
    }
    return false;
  }

  // Declared before the engine reference, because members are initialised in order of declaration
  // and engine is taken from client.
  testsupport::HeadlessClient client{{.platform = false}};
  engine::Engine& engine = client.engine();
  CUserData& user = CUserData::Instance();
  CTimerManager& timer = CTimerManager::Instance();
  UserInfo& u = CUserData::Instance().userInfoData;
  std::vector<std::string> calls;
};

}  // namespace user_data_test
