// The result popup's fixture: a headless client on the virtual clock with a seeded random
// source, hand-made heroes and design rows, and a receiver that records the calls by name it
// gets (the summon screen's retries, "FinishedGacha").
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/game/CGameManager.h"
#include "data/game/HeroInfo.h"
#include "engine/objects/GameObject.h"
#include "engine/time/Time.h"
#include "gacha/results/GachaPopupUI.h"
#include "gacha/results/GachaResultDetail.h"
#include "gacha/results/GachaTessar.h"
#include "lobby/LobbyHooks.h"
#include "support/HeadlessClient.h"
#include "support/StandInCells.h"

namespace gachatest {

// Records the methods called on it by name, in order.
class Receiver : public engine::Component {
  ENGINE_COMPONENT(Receiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<Receiver>& b) {
    b.Method("FinishedGacha", &Receiver::FinishedGacha);
    b.Method("DoProcessGacha", &Receiver::DoProcessGacha);
    b.Method("DoEventGacha", &Receiver::DoEventGacha);
    b.Method("OnClickInfinityGacha", &Receiver::OnClickInfinityGacha);
    b.Method("GetInfinityGacha", &Receiver::GetInfinityGacha);
  }
  std::vector<std::string> calls;
  void FinishedGacha() { calls.push_back("FinishedGacha"); }
  void DoProcessGacha() { calls.push_back("DoProcessGacha"); }
  void DoEventGacha() { calls.push_back("DoEventGacha"); }
  void OnClickInfinityGacha() { calls.push_back("OnClickInfinityGacha"); }
  void GetInfinityGacha() { calls.push_back("GetInfinityGacha"); }
};

class ResultPopupTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  ResultPopupTest() : client_({.seed = 7, .silentClips = true}) {
    receiverObject_ = engine::GameObject::Create("GachaPanel");
    receiver_ = receiverObject_->AddComponent<Receiver>();
    testsupport::InstallStandInCells();
  }
  ~ResultPopupTest() override {
    gacha::GachaResultDetail::SummonScreen() = nullptr;
    engine::Time::SetTimeScale(1.0f);
  }

  // A hero of the draw; its design row says whether it is new to the player.
  static HeroInfo Hero(int heroId, int rarity = 3, int skins = 0, bool isNew = false) {
    auto row = std::make_shared<HeroBaseInfo>();
    row->nHeroId = heroId;
    row->nRarity = rarity;
    row->isNew = isNew;
    CGameManager::Instance().GameData().dicHeroDesc.Set(heroId, row);
    HeroInfo h;
    h.nId = heroId * 10;
    h.nHeroId = heroId;
    h.nDesignId = heroId;
    h.nRarity = rarity;
    h.nFusionCount = rarity;
    h.nMaxEvolutionRarirty = 6;
    h.nSkinCount = skins;
    h.nType = 1;
    return h;
  }
  static std::vector<HeroInfo> Heroes(std::initializer_list<int> ids) {
    std::vector<HeroInfo> out;
    for (int id : ids) out.push_back(Hero(id));
    return out;
  }

  gacha::GachaPopupUI& Popup() { return gacha::GachaPopupUI::Instance(); }
  gacha::GachaResultDetail& Page() { return Popup().resultPage(); }
  std::vector<std::string>& CardCalls() { return LobbyHooks::Current().neighbours.heroCellStandIn->calls; }

  // A plain hero show (no special hero, no flags) with the receiver.
  void Show(const std::vector<HeroInfo>& heroes, const std::vector<std::string>& pieces = {}, int special = 0,
            bool superRare = false, bool infinity = false) {
    Popup().ShowGachaResult({.heroes = heroes,
                             .pieces = pieces,
                             .goldGacha = true,
                             .receiver = receiverObject_,
                             .specialHeroId = special,
                             .superRare = superRare,
                             .infinity = infinity});
  }
  // Taps the box through the tap path until it opens; true when it did.
  bool OpenBoxByTaps() {
    for (int i = 0; i < 10 && Popup().touchCount() > 0; ++i)
      if (!client_.Tap("Box")) return false;
    return Popup().touchCount() == 0;
  }
  // Runs frames of 1/60 s until the condition holds; the seconds it took, -1 past the limit.
  double Until(const std::function<bool()>& done, double limit = 30.0) {
    for (int i = 0; i <= static_cast<int>(limit / kFrame); ++i) {
      if (done()) return i * kFrame;
      client_.Steps(1, kFrame);
    }
    return -1.0;
  }
  void Seconds(double s) { client_.Steps(static_cast<int>(s / kFrame + 0.5), kFrame); }
  bool TokensOut() const {
    for (const auto* t : gacha::GachaPopupUI::Instance().tessars())
      if (t->gameObject().activeSelf()) return true;
    return false;
  }
  bool PageShows() { return Page().gameObject().activeInHierarchy(); }
  // From a show's start to its result page, by taps on the box and the automatic start.
  void ToResultPage() {
    ASSERT_TRUE(OpenBoxByTaps());
    ASSERT_GE(Until([&] { return PageShows(); }), 0.0);
  }

  testsupport::HeadlessClient client_;
  engine::GameObject* receiverObject_ = nullptr;
  Receiver* receiver_ = nullptr;
};

}  // namespace gachatest
