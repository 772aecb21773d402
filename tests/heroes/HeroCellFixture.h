// A hero cell on the virtual clock with a fake owner screen, a few account heroes and their
// design rows (base hero ids), and the screens it opens recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/rules/CUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/time/WallClock.h"
#include "heroes/cell/HeroButtonScript.h"
#include "lobby/LobbyHooks.h"
#include "support/HeadlessClient.h"

namespace herotest {

// The owner screen of every mode, with the figures a test sets.
class FakeOwner : public engine::Component, public lobby::HeroCellOwner {
  ENGINE_COMPONENT(FakeOwner, engine::Component)
 public:
  // The strings are the names the owner's handlers are called by at run time, so the handlers
  // themselves can stay private. Changing a string cuts the link without a compile error.
  static void Bind(engine::ClassBinder<FakeOwner>& b) {
    b.Method("JoinSelectPosition", &FakeOwner::Join);
    b.Method("SwapSelectPosition", &FakeOwner::Swap);
    b.Method("SelectBase", &FakeOwner::Base);
    b.Method("OnSelectHero", &FakeOwner::Pick);
  }
  // Inventory ids by slot, with 0 for an empty slot; tests may give fewer than five.
  std::vector<int> team;
  // The guild-war teams laid end to end, five slots each: index 0 opens team 1 and index 5 opens
  // team 2.
  std::vector<int> list;
  // Not owned: tests point it at records that the fixture's `heroes_` keeps alive.
  const HeroInfo* selected = nullptr;
  bool selectMode = false;
  bool compareMode = false;
  int cost = 0;
  int remind = 0;
  int guildCost = 100;
  int totalCost = 0;
  int helperBase = 0;
  int roomLevel = 0;
  int trainingKind = 13;
  const HeroInfo* base = nullptr;
  int reopen = 0;
  std::vector<std::string> calls;

  std::vector<int> CurrentTeam() const override { return team; }
  const HeroInfo* SelectedHero() const override { return selected; }
  bool IsSelectMode() const override { return selectMode; }
  bool IsCompareMode() const override { return compareMode; }
  int CurrentCost() const override { return cost; }
  int ArenaRemindCost() const override { return remind; }
  int GuildwarCost() const override { return guildCost; }
  int TotalCost() const override { return totalCost; }
  std::vector<int> TeamList() const override { return list; }
  int GetHelperDuplicateCheck() const override { return helperBase; }
  void SetReOpenItemId(int id) override { reopen = id; }
  int TrainingRoomLevel() const override { return roomLevel; }
  int TrainingKind() const override { return trainingKind; }
  const HeroInfo* TrainingBaseHero() const override { return base; }

 private:
  void Join(const engine::Value& v) { calls.push_back("Join " + Id(v)); }
  void Swap(const engine::Value& v) { calls.push_back("Swap " + Id(v)); }
  void Base(const engine::Value& v) { calls.push_back("SelectBase " + Id(v)); }
  void Pick(const engine::Value& v) { calls.push_back("OnSelectHero " + Id(v)); }
  // Goes from the value to its object, the cell script on it and that cell's hero. A missing link
  // anywhere gives "none", so a wrong argument shows up in `calls` instead of crashing.
  static std::string Id(const engine::Value& v) {
    auto* o = v.AsObject();
    auto* cell = o ? o->GetComponent<heroes::HeroButtonScript>() : nullptr;
    return cell && cell->hero() ? std::to_string(cell->hero()->nId) : "none";
  }
};

class HeroCellTest : public ::testing::Test {
 protected:
  // The client is built in the initializer list, so the engine runs before the body creates
  // objects. The account's cost of 80 is the cap the pickers count from: a team cost of 50 leaves
  // 30, so a hero of cost 31 is refused.
  HeroCellTest() : client_(testsupport::ClientOptions{.frameLength = 0.25, .seed = 3, .silentClips = true}) {
    root_ = engine::GameObject::Create("UIRoot");
    ownerObj_ = engine::GameObject::Create("Owner", root_);
    owner_ = ownerObj_->AddComponent<FakeOwner>();
    cellObj_ = heroes::HeroButtonScript::MakeCell(*root_);
    cell_ = cellObj_->GetComponent<heroes::HeroButtonScript>();
    CUserData::Instance().userInfoData.nCost = 80;
  }

  // An account hero of inventory id `id`, design id `heroId` of base hero `baseId`.
  HeroInfo& Hero(int id, int heroId, int baseId, int cost = 10) {
    auto& design = CGameManager::Instance().GameData().dicHeroDesc;
    // The first call for a design id writes its row. A later call with another `baseId` leaves
    // that row alone, though the returned record carries the new base id.
    if (!design.Find(heroId)) {
      auto row = std::make_shared<HeroBaseInfo>();
      row->nBaseHeroId = baseId;
      design.Set(heroId, row);
    }
    // With an id of 0 or less the hero is shown but not owned: no account entry is made.
    if (id > 0) {
      MyHeroInfo mine;
      mine.nId = id;
      mine.nHeroId = heroId;
      CUserData::Instance().userInfoData.heroList.Set(id, mine);
    }
    // Each record has its own allocation, so references handed out earlier stay valid when the
    // vector grows.
    auto h = std::make_unique<HeroInfo>();
    h->nId = id;
    h->nHeroId = heroId;
    h->nBaseHeroId = baseId;
    h->nCost = cost;
    h->nRarity = 3;
    heroes_.push_back(std::move(h));
    return *heroes_.back();
  }
  heroes::CellRow Row(const HeroInfo* hero, std::string sort = "LEVEL") {
    return heroes::CellRow(hero, std::move(sort), ownerObj_);
  }
  // Returned by reference, so a test can clear the recorded calls between cases.
  std::vector<std::string>& Screens() { return LobbyHooks::Current().neighbours.heroCellStandIn->calls; }

  testsupport::HeadlessClient client_;
  engine::GameObject* root_ = nullptr;
  engine::GameObject* ownerObj_ = nullptr;
  FakeOwner* owner_ = nullptr;
  engine::GameObject* cellObj_ = nullptr;
  heroes::HeroButtonScript* cell_ = nullptr;
  std::vector<std::unique_ptr<HeroInfo>> heroes_;
};

}  // namespace herotest
