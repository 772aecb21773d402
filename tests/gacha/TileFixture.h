// A summon list's corner for the tile tests: a headless client with input, a UI camera the
// tiles sit under, a receiver that records the tiles' calls, and small table and event fills.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/LayerWidgets.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "data/tables/HeroBaseInfo.h"
#include "data/tables/ItemPriceInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/UICamera.h"
#include "heroes/card/HeroCardScreens.h"
#include "support/HeadlessClient.h"
#include "support/SampleTexts.h"

namespace tiletest {

// Records "OnClickMainButton" and "BoxOpen" with the name of the tile object handed over.
class TileReceiver : public engine::Component {
  ENGINE_COMPONENT(TileReceiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<TileReceiver>& b) {
    b.Method("OnClickMainButton", &TileReceiver::Main);
    b.Method("BoxOpen", &TileReceiver::Box);
  }
  std::vector<std::string> calls;
  void Main(engine::GameObject* tile) { calls.push_back("OnClickMainButton " + (tile ? tile->name() : "-")); }
  void Box(engine::GameObject* tile) { calls.push_back("BoxOpen " + (tile ? tile->name() : "-")); }
};

class TileTest : public ::testing::Test {
 protected:
  TileTest() : client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 5, .silentClips = true}) {
    testsupport::LoadSampleTexts();
    // The tiles' help buttons open the real hero card.
    heroes::InstallHeroCardFace();
    engine::GameObject* layer = engine::GameObject::Create("SummonLayer");
    camera_ = layerui::MakeCamera(layer, 30.0f);
    list_ = &camera_->gameObject();
    receiver_ = engine::GameObject::Create("Summon", list_)->AddComponent<TileReceiver>();
  }

  static EventInfo Event(GameEventType type, const std::string& v1, const std::string& v2, bool active = true) {
    EventInfo e;
    e.nSDate = 2000010100;
    e.nEDate = active ? 2099123123 : 2000010200;
    e.nDays = 7;
    e.nEventType = type;
    e.strValue1 = v1;
    e.strValue2 = v2;
    return e;
  }
  static void Events(std::vector<EventInfo> list) { CUserData::Instance().userInfoData.eventList = std::move(list); }
  static HeroBaseInfo& Hero(int id, int rarity = 3, Properties element = Properties::F) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = id;
    row->nBaseHeroId = id;
    row->nDesignId = id;
    row->nRarity = rarity;
    row->nProperty = element;
    row->strName = "Hero " + std::to_string(id);
    CGameManager::Instance().GameData().dicHeroDesc.Set(id, row);
    return *row;
  }
  // A gacha row: the tint and the hero cells ("id" or "id_1" for a chance-up hero).
  static void GachaRow(int id, std::vector<std::string> cells) {
    CGameManager::Instance().GameData().dicGachaHeroData.Set(id, std::move(cells));
  }
  static void Price(const std::string& id, const std::string& price) {
    auto row = std::make_shared<ItemPriceInfo>();
    row->strId = id;
    row->strPrice = price;
    CGameManager::Instance().GameData().dicItemPriceData.Set(id, row);
  }
  static void Items(const std::string& code, int count) {
    CUserData::Instance().userInfoData.itemList.Set(code, count);
  }

  testsupport::HeadlessClient client_;
  engine::ui::UICamera* camera_ = nullptr;
  engine::GameObject* list_ = nullptr;
  TileReceiver* receiver_ = nullptr;
};

}  // namespace tiletest
