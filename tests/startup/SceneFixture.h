// The headless client (display, input and recorded audio) for the scene tests, a fresh player
// model and game manager tables, localisation rows given in memory, a figure bundle for the
// heroes the tests show, and a recorder for the message the loading scene hands over.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/CSoundManager.h"
#include "core/ui/ModalLayer.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/application/Log.h"
#include "engine/assets/Bundle.h"
#include "engine/random/Random.h"
#include "engine/settings/StoredSettings.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Localization.h"
#include "net/CWWWConnect.h"
#include "support/HeadlessClient.h"
#include "support/LogCapture.h"

namespace scenetest {

// Records "FinishLoadingScene" with the time values at its arrival.
class FinishRecorder : public engine::Component {
  ENGINE_COMPONENT(FinishRecorder, engine::Component)
 public:
  static void Bind(engine::ClassBinder<FinishRecorder>& b) {
    b.Method("FinishLoadingScene", &FinishRecorder::FinishLoadingScene);
  }
  int calls = 0;
  float timeScale = -1.0f;
  float fixedDeltaTime = -1.0f;
  float realtime = -1.0f;
  void FinishLoadingScene() {
    ++calls;
    timeScale = engine::Time::timeScale();
    fixedDeltaTime = engine::Time::fixedDeltaTime();
    realtime = engine::Time::realtimeSinceStartup();
  }
};

using testsupport::LogCapture;

class SceneTest : public ::testing::Test {
 protected:
  explicit SceneTest(double frameLength = 0.02)
      : client_({.frameLength = frameLength, .seed = 7, .silentClips = true}) {
    engine::ui::Localization::LoadCsv("en",
                                      "LOADING_TIP_7,Plain tip {0}\n"
                                      "LOADING_TIP_49,Rankings close at {0}.\n"
                                      "LOADING_TIP_56,Specials at {0} and {1}.\n"
                                      "LOADING_TIP_60,Market at {0} {1} {2} {3}.\n"
                                      "LOADING_TIP_74,Maze resets at {0}.\n"
                                      "LOADING_TIP_200,Link your account to keep it.\n"
                                      "LOADING_TIP_201,Guest data lives on this device only.\n");
    engine::ui::Localization::SetLocale("en");
    engine::Time::SetTimeScale(1.0f);
    engine::Time::SetFixedDeltaTime(0.02f);
  }

  CGameData& tables() { return CGameManager::Instance().GameData(); }

  // A hero design row in the hero table.
  HeroBaseInfo& AddHero(int id, int rarity = 5, bool collectable = true) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = id;
    row->nDesignId = id;
    row->nRarity = rarity;
    row->isCollection = collectable;
    row->strName = "Hero " + std::to_string(id);
    HeroBaseInfo& ref = *row;
    tables().dicHeroDesc.Set(id, std::move(row));
    return ref;
  }

  // A bundle holding the figures of these design ids ("hero_<id>").
  void AddFigures(const std::vector<int>& designIds) {
    engine::assets::BundleWriter w;
    for (int id : designIds) {
      const std::string name = id < 100 ? "hero_0" + std::to_string(id) : "hero_" + std::to_string(id);
      EXPECT_TRUE(
          w.Add(name, engine::assets::AssetKind::Figure,
                R"({"skins":["normal","skin2","enchant"],"animations":{"idle":{"duration":1.0,"events":[]}}})"));
    }
    auto bundle = engine::assets::Bundle::Parse(w.Finish());
    ASSERT_TRUE(bundle.ok());
    CAssetBundleManager::Instance().AddBundle(std::move(bundle).value());
  }

  void SetGuest(bool guest) {
    if (guest) engine::StoredSettings::Current().DeleteKey("LOGIN_TYPE");
    else engine::StoredSettings::Current().SetInt("LOGIN_TYPE", 1);
  }

  void Frames(int n) { client_.Frames(n); }
  // Runs frames until the condition holds or the limit is reached; whether it held.
  template <class F>
  bool FramesUntil(F&& condition, int limit = 2000) {
    return client_.FramesUntil(std::forward<F>(condition), limit);
  }

  engine::Engine& engine() { return client_.engine(); }
  engine::render::Display& display() { return client_.display(); }
  engine::input::InputDriver& driver() { return client_.driver(); }
  engine::audio::Audio& audio() { return client_.audio(); }

 private:
  testsupport::HeadlessClient client_;
};

}  // namespace scenetest
