// The hero card's side panels and the temple on the virtual clock, optionally against the
// sandbox (member 1001) so the commands a panel sends are seen as the world server receives
// them; design rows and owned heroes are put in the player model by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ui/ToastUI.h"
#include "data/game/CGameManager.h"
#include "data/player/CUserData.h"
#include "engine/objects/GameObject.h"
#include "heroes/card/HeroCardHost.h"
#include "support/HeadlessClient.h"
#include "support/sandbox/SandboxWorld.h"

namespace herotest {

// The card the panels talk to: what they asked of it.
class FakeCard : public heroes::HeroCardHost {
 public:
  HeroInfo hero;
  std::vector<std::string> calls;
  const HeroInfo& CardHero() const override { return hero; }
  engine::GameObject* object = nullptr;  // the card's own object, when a test gives one
  engine::GameObject* CardObject() override { return object; }
  engine::GameObject* receiver = nullptr;
  engine::GameObject* Receiver() override { return receiver; }
  void SetHero(const HeroInfo& h) override { calls.push_back("SetHero " + std::to_string(h.nType)); }
  void Refresh() override { calls.push_back("Refresh"); }
  void CloseSkin() override { calls.push_back("CloseSkin"); }
  void SetRewardStatus() override { calls.push_back("SetRewardStatus"); }
};

class HeroPanelsTest : public ::testing::Test {
 protected:
  explicit HeroPanelsTest(bool withServer = false)
      : world_(withServer ? std::make_unique<testsupport::SandboxWorld>() : nullptr),
        client_(testsupport::ClientOptions{.frameLength = 1.0 / 60.0, .seed = 7, .silentClips = true}) {
    if (world_) {
      EXPECT_TRUE(world_->Start()) << world_->server().error();
      world_->SignIn();
    }
    root_ = engine::GameObject::Create("UIRoot");
  }

  // A design row of its own base hero.
  static HeroBaseInfo& Design(int heroId, int baseId = 0) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nBaseHeroId = baseId ? baseId : heroId;
    row->nDesignId = heroId;
    row->nRarity = 3;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
    return *row;
  }
  static void Items(const std::string& code, int count) {
    CUserData::Instance().userInfoData.itemList.Set(code, count);
  }

  // The queries the world server received for one command path, in order.
  std::vector<std::string> Sent(const std::string& path) const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals())
      if (a.path == path) out.push_back(a.query);
    return out;
  }
  std::vector<std::string> Paths() const {
    std::vector<std::string> out;
    for (const auto& a : world_->server().WorldArrivals()) out.push_back(a.path);
    return out;
  }
  // Real-time frames until the condition holds (with the server), else virtual frames.
  bool Until(const std::function<bool()>& done, double limit = 5.0) {
    if (world_) return world_->RunUntil(client_.engine(), done, limit);
    return client_.FramesUntil(done, static_cast<int>(limit * 60));
  }
  void Seconds(double s) { client_.Steps(static_cast<int>(s * 60.0 + 0.5), 1.0 / 60.0); }
  static std::string Toast() { return ToastUI::IsVisible() ? ToastUI::Instance().descLabel()->text() : std::string(); }

  std::unique_ptr<testsupport::SandboxWorld> world_;  // outlives the engine
  testsupport::HeadlessClient client_;
  engine::GameObject* root_ = nullptr;
};

class HeroPanelsServerTest : public HeroPanelsTest {
 protected:
  HeroPanelsServerTest() : HeroPanelsTest(true) {}
};

}  // namespace herotest
