// The lobby with the collection book installed: design heroes and option cards put in the
// tables by hand, a tutorial overlay that records its steps, and helpers to open the book and
// reach its pages. With the server, the sandbox answers the book's reward commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/CSoundManager.h"
#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/ui/Finder.h"
#include "inventory/collection/CollectionCards.h"
#include "inventory/collection/CollectionHeroes.h"
#include "inventory/collection/CollectionPanel.h"
#include "inventory/collection/CollectionSets.h"
#include "inventory/collection/CollectionSetup.h"
#include "lobby/LobbyFixture.h"
#include "support/SampleTexts.h"

namespace collectiontest {

// The tutorial overlay: the steps shown, and whether it says one is on screen.
class RecordingTutorial : public lobby::ITutorialUI {
 public:
  std::vector<int> shown;
  bool showing = false;
  void ShowTutorial(int step) override { shown.push_back(step); }
  bool IsShowing() const override { return showing; }
};

class CollectionTest : public lobbytest::LobbyTest {
 protected:
  explicit CollectionTest(bool withServer = false, const std::function<void()>& more = {})
      : LobbyTest(withServer, [more] {
          inventory::InstallCollection();
          if (more) more();
        }) {
    EXPECT_TRUE(testsupport::LoadSampleTexts());
    CSoundManager::Instance().LoadSound();
    LobbyHooks::Current().neighbours.tutorial = tutorial_;
    // Every tutorial step but the book's is done, so the lobby starts no other one.
    CUserData::Instance().userInfoData.strTutorialDone = std::string(50, '1');
    CUserData::Instance().userInfoData.strTutorialDone2 = std::string(60, '1');
    CUserData::Instance().userInfoData.strTutorialDone2[inventory::CollectionPanel::kTutorialDone - 51] = '0';
  }

  // A collectible design hero.
  static HeroBaseInfo& Hero(int id, UnitType type = UnitType::A, int getStatus = 1, int fusionStatus = 0) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = id;
    row->nBaseHeroId = id;
    row->nDesignId = id;
    row->nRarity = 3;
    row->nMaxEvolutionRarirty = 5;
    row->nMaxLevel = 60;
    row->nUnitType = type;
    row->nCollectionId = id;
    row->isCollection = true;
    row->nGetStatus = getStatus;
    row->nFusionStatus = fusionStatus;
    CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
    return *row;
  }
  static OptionInfo& Card(int id, int rarity = 3, int level = 1) {
    auto row = std::make_shared<OptionInfo>();
    row->nId = id;
    row->nRarity = rarity;
    row->nLevel = level;
    row->isCollection = true;
    CGameManager::Instance().GameData().dicOptionData.Set(id, row);
    return *row;
  }
  // A group of the group page (its table: coins, gems, points and item counts).
  static CollectionInfo& Group(int id, std::vector<int> heroes, int status = 0) {
    auto row = std::make_shared<CollectionInfo>();
    row->nId = id;
    row->nHeroes = std::move(heroes);
    row->nItems.assign(12, 0);
    row->nStatus = status;
    CGameManager::Instance().GameData().dicCollectionGroupData.Set(id, row);
    return *row;
  }
  // A set of the set page (its table: a reward code).
  static CollectionInfo& Set(int id, std::vector<int> heroes, int status = 0, std::string reward = "P7_3") {
    auto row = std::make_shared<CollectionInfo>();
    row->nId = id;
    row->nHeroes = std::move(heroes);
    row->nStatus = status;
    row->strReward = std::move(reward);
    CGameManager::Instance().GameData().dicCollectionListData.Set(id, row);
    return *row;
  }

  // Opens the book from the lobby and lets its entrance end.
  inventory::CollectionPanel& Book() {
    engine::GameObject* p = OpenMenu(LobbyMenu::COLLECTION);
    Seconds(0.5);
    EXPECT_TRUE(p);
    return *p->GetComponent<inventory::CollectionPanel>();
  }
  bool Tap(std::string_view what) {
    const bool found = client_.Tap(what);
    client_.Frames(10);
    return found;
  }
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }
  // The hero ids of a page's rows in order (0 for a blank row).
  static std::vector<int> HeroIds(const inventory::CollectionHeroes& page) {
    std::vector<int> out;
    for (const auto& r : page.rows()) out.push_back(r.hero ? r.hero->nHeroId : 0);
    return out;
  }
  static std::vector<int> CardIds(const inventory::CollectionCards& page) {
    std::vector<int> out;
    for (const auto& r : page.rows()) out.push_back(r.cardId);
    return out;
  }
  std::vector<std::string>& CardCalls() { return LobbyHooks::Current().neighbours.heroCellStandIn->calls; }

  std::shared_ptr<RecordingTutorial> tutorial_ = std::make_shared<RecordingTutorial>();
};

}  // namespace collectiontest
