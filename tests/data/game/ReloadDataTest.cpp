// Loading every table through the real envelope from the asset store, and the abort rule:
// a wrong key, a changed byte and a checksum-list mismatch stop the load at the right table.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/ZLSettings.h"
#include "data/game/CGameManager.h"
#include "data/tables/TableLoad.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/crypto/Crypto.h"
#include "engine/crypto/TableEnvelope.h"

namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

// One small row per table that needs rows to count as loaded; the rest are empty bodies.
std::map<std::string, std::string> Bodies() {
  std::map<std::string, std::string> b;
  for (const auto& step : tables::TableLoadOrder()) b[std::string(step.name)] = "";
  b["ZLInfoData"] = "WORLD_OPEN\t3\nINFINITY_OPEN\t50";
  b["userRankUpData"] = "1\t0\n2\t100";
  return b;
}

class ReloadDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ZLSettings s;
    s.mainKey = kKey;
    ZLSettings::Override(s);
    quiet = engine::log::SetSink([](engine::log::Level, std::string_view) {});
  }
  void TearDown() override {
    engine::log::SetSink(quiet);
    ZLSettings::Override(ZLSettings{});
  }

  // Seals every body, lists the named tables in "patch", and puts it all in one bundle.
  void Install(const std::map<std::string, std::string>& bodies, const std::string& sealKey = kKey,
               const std::string& corrupt = "", const std::string& badSum = "") {
    engine::assets::BundleWriter w;
    std::string patch;
    for (const auto& [name, body] : bodies) {
      if (name == "BAD_WORD_{0}") continue;
      auto sealed = engine::crypto::SealTableEnvelope(body, sealKey);
      ASSERT_TRUE(sealed.ok());
      std::string text = *sealed;
      const std::string sum = name == badSum ? std::string(32, '0') : engine::crypto::Md5Hex(text);
      patch += name + "\t" + sum + "\n";
      if (name == corrupt) text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
      ASSERT_TRUE(w.Add(name, engine::assets::AssetKind::Text, text).ok());
    }
    ASSERT_TRUE(w.Add("patch", engine::assets::AssetKind::Text, patch).ok());
    ASSERT_TRUE(w.Add("BAD_WORD_EN_US", engine::assets::AssetKind::Text, "fool\n").ok());
    auto bundle = engine::assets::Bundle::Parse(w.Finish());
    ASSERT_TRUE(bundle.ok());
    CAssetBundleManager::Instance().AddBundle(std::move(bundle).value());
  }

  engine::Engine engine;
  CGameManager& gm = CGameManager::Instance();
  engine::log::Sink quiet;
};

TEST_F(ReloadDataTest, EveryTableLoadsThroughTheEnvelopeAndTheLobbyStateIsReset) {
  Install(Bodies());
  gm.m_isStageAuto = true;
  gm.m_strNextScene = "GameScene";
  gm.m_nCurrentHellStageId = 201010;
  ASSERT_TRUE(gm.ReloadData());
  EXPECT_EQ(gm.Setting("WORLD_OPEN"), 3);
  EXPECT_EQ(gm.GameData().userRankUpdata.size(), 2u);
  EXPECT_EQ(gm.m_data.size(), tables::TableLoadOrder().size() - 1);  // every enciphered table listed
  EXPECT_FALSE(gm.m_isStageAuto);
  EXPECT_TRUE(gm.m_isStageAutoLose);
  EXPECT_TRUE(gm.m_strNextScene.empty());
  EXPECT_EQ(gm.m_nCurrentHellStageId, 201010);  // left as it was
  ASSERT_TRUE(gm.ReloadData());                 // a second load gives the same store
  EXPECT_EQ(gm.GameData().dicZLSetting.size(), 2u);
}

TEST_F(ReloadDataTest, WrongKeyStopsAtTheFirstTable) {
  Install(Bodies(), "ffffffffffffffffffffffffffffffff");
  EXPECT_FALSE(gm.ReloadData());
  EXPECT_TRUE(gm.GameData().dicZLSetting.empty());
}

TEST_F(ReloadDataTest, ChangedByteStopsTheLoadAtThatTable) {
  Install(Bodies(), kKey, "ZLInfoData");  // 12th: the first eleven loaded, no constants
  EXPECT_FALSE(gm.ReloadData());
  EXPECT_TRUE(gm.GameData().dicZLSetting.empty());
}

TEST_F(ReloadDataTest, ChecksumListMismatchStopsTheLoadAndUntestedTablesNeverFail) {
  Install(Bodies(), kKey, "", "heroSkinData");  // 17th
  EXPECT_FALSE(gm.ReloadData());
  EXPECT_EQ(gm.Setting("WORLD_OPEN"), 3);             // 12th loaded
  EXPECT_TRUE(gm.GameData().userRankUpdata.empty());  // 20th never ran

  CAssetBundleManager::Instance().UnLoadAll();
  Install(Bodies(), kKey, "", "userRankUpData");  // not tested against the list
  EXPECT_TRUE(gm.ReloadData());
}

}  // namespace
