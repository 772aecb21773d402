// The packed sample data, served by the sandbox on a loopback port, goes through the client's
// own download road: the server list names the patch server, the patch and main lists name
// the bundles, the asset store downloads them through its cache, and the game manager loads
// every table from them. A sample row that the loaders refuse, a bundle the lists lose or a
// key the client and the sandbox disagree on all fail here.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Server.h"
#include "core/assets/CAssetBundleManager.h"
#include "core/assets/ZLSettings.h"
#include "data/game/CGameManager.h"
#include "data/rules/CUtils.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/figure/SkeletonData.h"
#include "engine/http/HttpClient.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"
#include "support/GlobalState.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// The download screen's part: records what the asset store reports.
class DownloadReceiver : public engine::Component {
  ENGINE_COMPONENT(DownloadReceiver, engine::Component)
 public:
  static void Bind(engine::ClassBinder<DownloadReceiver>& b) {
    b.Method("ShowDownloadBar", &DownloadReceiver::ShowDownloadBar);
    b.Method("SuccessDownloadAsset", &DownloadReceiver::Success);
    b.Method("FailDownloadAsset", &DownloadReceiver::Fail);
    b.Method("RetryDownloadAsset", &DownloadReceiver::Retry);
  }
  std::optional<std::string> result;  // the last final report
  void ShowDownloadBar(const std::string&) {}
  void Success() { result = "SuccessDownloadAsset"; }
  void Fail() { result = "FailDownloadAsset"; }
  void Retry() { result = "RetryDownloadAsset"; }
};

// The hero ids the client names itself: the loading screen's showcase hero and tutorial
// leader, the rest of the tutorial team, the tower hero, the VIP level rewards and the heroes
// whose pieces those levels give, the heroes whose names title the hero gift's two chains, and
// the winged hero 728 (stamp boards, a guild member's leader).
constexpr int kFixedHeroes[] = {429, 664, 531, 671, 685, 494, 19,  359,    400, 184, 417, 188, 365, 449,
                                374, 414, 393, 410, 377, 17,  416, 187,    364, 448, 373, 413, 392, 409,
                                376, 130, 140, 159, 1,   171, 161, 219,    5,   169, 134, 9,   214, 163,
                                361, 193, 170, 210, 190, 173, 27,  999999, 15,  181, 728};

// Texts the client looks up by key (a sample of each family).
constexpr const char* kCodeKeys[] = {"DAY",
                                     "HOUR",
                                     "HOUR2",
                                     "MINUTE",
                                     "SECOND",
                                     "BASIC_SMALL_MAX",
                                     "BASIC_OK",
                                     "BASIC_CANCEL",
                                     "BASIC_CLOSE",
                                     "BASIC_LV",
                                     "ALERT",
                                     "ERROR_DATA_FILE",
                                     "CHECK_DATA_FILE",
                                     "MAIN_DATA_DOWNLOAD_ALERT",
                                     "SERVERERROR_MAINTENANCE",
                                     "SERVERERROR_PARAMS",
                                     "SERVERERROR_AUTH",
                                     "LOADING_TIP_1",
                                     "ALERT_GET_ITEM",
                                     "ALERT_GET_HERO",
                                     "ALERT_MODETIME_REFRESH",
                                     "ITEM_TITLE_J",
                                     "USER_BAN_INFO_1"};

std::string SampleFileText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream body;
  body << in.rdbuf();
  return body.str();
}

class SampleDataLoad : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = new sandbox::Server();
    ASSERT_GT(server_->Start(0), 0) << server_->error();
  }
  static void TearDownTestSuite() {
    server_->Stop();
    delete server_;
    server_ = nullptr;
  }

  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("tessar-e2e-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    previousSink_ = engine::log::SetSink([this](engine::log::Level, std::string_view line) {
      log_ += std::string(line) + "\n";
    });
    engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.dataDir = dir_.string()});
  }
  void TearDown() override {
    engine_.reset();
    testsupport::ResetGlobalState();
    engine::log::SetSink(previousSink_);
    fs::remove_all(dir_);
  }

  static std::string Get(engine::http::HttpClient& client, const std::string& url) {
    std::optional<engine::http::Response> got;
    client.Get(
        url, [&](const engine::http::Response& r) { got = r; }, 10.0);
    EXPECT_TRUE(client.RunUntilIdle(10.0)) << url;
    EXPECT_TRUE(got && got->ok()) << url << ": " << (got ? got->errorText : "no answer");
    return got ? got->body : std::string();
  }

  // Runs frames of the virtual clock until the receiver hears a final report, at most 5000
  // (a frame with a download out waits for it to move on, so a few frames carry a bundle).
  std::string WaitForReport(DownloadReceiver& receiver) {
    for (int i = 0; i < 5000 && !receiver.result; ++i) engine_->Frame();
    return receiver.result.value_or("no report");
  }

  // The title screen's road: server list -> patch server -> patch list, then main list; every
  // bundle of the locale through the asset store. Returns the number of bundles loaded.
  int DownloadEverything(const std::string& locale) {
    const ZLSettings& settings = ZLSettings::Instance();
    EXPECT_EQ(settings.mainKey.size(), 32u) << "the client's settings asset is missing";
    engine::http::HttpClient client;
    json servers;
    try {
      servers = json::parse(Get(client, server_->BaseAddress() + "/serverlist_v2.json"));
    } catch (const json::exception& e) {
      ADD_FAILURE() << "server list: " << e.what();
      return 0;
    }
    const std::string patchBase = servers.value("patchserver", "") + "/Aos/" + settings.dataVersion + "/";
    const std::string mainBase = servers.value("updateserver", "") + "/Aos/" + std::to_string(settings.cdnDataVersion) +
                                 "/";
    const std::string ticks = std::to_string(CAssetBundleManager::UtcTicks());

    auto& assets = CAssetBundleManager::Instance();
    auto* receiver = engine::GameObject::Create("title")->AddComponent<DownloadReceiver>();
    int loaded = 0;
    for (const auto& [list, base] :
         {std::pair{"PatchList_Aos.txt", patchBase}, std::pair{"MainList_Aos.txt", mainBase}}) {
      bool ok = false;
      const auto entries = CAssetBundleManager::ParsePatchList(Get(client, patchBase + list + "?pv=" + ticks), &ok);
      EXPECT_TRUE(ok) << list;
      EXPECT_FALSE(entries.empty()) << list;
      for (const PatchListEntry& entry : entries) {
        if (!CAssetBundleManager::EntryForLocale(entry, locale)) continue;
        assets.SetBundleURL(base);
        receiver->result.reset();
        if (entry.ca >= 1) {
          assets.DownloadBundle(entry.file, &receiver->gameObject());
        } else {
          assets.DownloadBundleCache(entry.file, entry.version, &receiver->gameObject(), entry.crc);
        }
        EXPECT_EQ(WaitForReport(*receiver), "SuccessDownloadAsset") << entry.file << "\n" << log_;
        ++loaded;
      }
    }
    EXPECT_EQ(static_cast<int>(assets.LoadedBundleCount()), loaded);
    return loaded;
  }

  // Selects the locale as the settings screen stores it, makes its texts current from the
  // downloaded bundle, and loads the tables.
  bool LoadFor(const std::string& locale) {
    engine::StoredSettings::Current().SetString("ZL_Locale", locale);
    const auto csv = CAssetBundleManager::Instance().LoadText("Localization_" + locale, ASSETPATH::NONE);
    EXPECT_TRUE(csv.has_value()) << "no texts for " << locale;
    if (csv) engine::ui::Localization::LoadCsv(locale, *csv);
    engine::ui::Localization::SetLocale(locale);
    return CGameManager::Instance().ReloadData();
  }

  static sandbox::Server* server_;
  fs::path dir_;
  std::string log_;
  engine::log::Sink previousSink_;
  std::unique_ptr<engine::Engine> engine_;
};
sandbox::Server* SampleDataLoad::server_ = nullptr;

TEST_F(SampleDataLoad, EveryTableLoadsThroughTheDownloadRoad) {
  // Tables, English texts and figures: three bundles (the Korean texts are not fetched).
  EXPECT_EQ(DownloadEverything("EN_US"), 3);
  ASSERT_TRUE(LoadFor("EN_US")) << log_;
  EXPECT_EQ(log_.find("table "), std::string::npos) << "a table logged a fault:\n" << log_;

  const CGameData& data = CGameManager::Instance().GameData();
  EXPECT_GE(data.dicHeroDesc.size(), 30u);
  for (int id : kFixedHeroes) EXPECT_TRUE(data.dicHeroDesc.Contains(id)) << "hero " << id;
  std::set<Properties> elements;
  std::set<UnitType> kinds;
  for (const auto& [id, hero] : data.dicHeroDesc) {
    elements.insert(hero->nProperty);
    kinds.insert(hero->nUnitType);
    EXPECT_TRUE(data.dicHeroSkillDesc.Contains(hero->nActiveSkillId)) << "active skill of hero " << id;
    EXPECT_TRUE(data.dicHeroLeaderSkillDesc.Contains(hero->nLeaderSkillId)) << "leader skill of hero " << id;
  }
  // The five elements, and the element-Z sample hero that may not lead or train.
  EXPECT_EQ(elements, (std::set<Properties>{Properties::F, Properties::W, Properties::T, Properties::K, Properties::L,
                                            Properties::Z}));
  for (UnitType t : {UnitType::A, UnitType::B, UnitType::C, UnitType::D, UnitType::E, UnitType::G, UnitType::P})
    EXPECT_TRUE(kinds.count(t)) << static_cast<int>(t);
  ASSERT_TRUE(data.dicHeroDesc.Contains(494));
  EXPECT_EQ((*data.dicHeroDesc.Find(494))->nUnitType, UnitType::BT);
  EXPECT_EQ((*data.dicHeroDesc.Find(429))->strName, "Aria");

  // The tutorial stage, the sample lost stage and both story chapters, every wave filled and
  // every pattern known.
  std::vector<int> stages = {1001, 60011};
  for (int chapter : {101, 102})
    for (int s = 1; s <= 5; ++s) stages.push_back(chapter * 10 + s);
  for (int id : stages) {
    const auto* found = data.dicStageData.Find(id);
    ASSERT_NE(found, nullptr) << "stage " << id;
    const StageInfo& stage = **found;
    EXPECT_GT(stage.nWaveCount, 0) << id;
    ASSERT_EQ(stage.strPatterns.size(), static_cast<std::size_t>(stage.nWaveCount)) << id;
    for (const auto& wave : stage.strPatterns) {
      EXPECT_FALSE(wave.empty()) << "stage " << id << " has an empty wave";
      for (const std::string& token : wave) {
        if (token[0] == 'H' || token[0] == 'G') {
          EXPECT_TRUE(data.dicEnemyDesc.Contains(std::stoi(token.substr(1)))) << id << " " << token;
        } else {
          const auto* candidates = data.dicStagePatternData.Find(std::to_string(stage.nChapterId) + "_" + token);
          ASSERT_NE(candidates, nullptr) << id << " " << token;
          EXPECT_FALSE(candidates->empty()) << id << " " << token;
          for (const std::string& c : *candidates)  // "<enemy id>_<level>"
            EXPECT_TRUE(data.dicEnemyDesc.Contains(std::stoi(c))) << id << " " << token << " " << c;
        }
      }
    }
  }
  // Each sample lost area leads with its boss hero, then one reward code a column.
  for (int area : {6001, 6002}) {
    const auto* row = data.dicLostInfoData.Find(area);
    ASSERT_NE(row, nullptr) << area;
    ASSERT_GE(row->size(), 2u) << area;
    EXPECT_TRUE(data.dicHeroDesc.Contains(std::stoi((*row)[0]))) << area << " boss " << (*row)[0];
    for (std::size_t j = 1; j < row->size(); ++j)
      EXPECT_TRUE(std::isupper(static_cast<unsigned char>((*row)[j][0]))) << area << " reward " << (*row)[j];
  }
  EXPECT_EQ((*data.dicStageData.Find(1011))->stageQuests.size(), 3u);
  EXPECT_TRUE(data.dicStageData.Contains(999999));  // the infinity tower

  // Every hero and enemy has its figure in the main bundle, and it reads as skeleton data.
  const auto figureOf = [](const std::string& name) -> std::string {
    const auto asset = CAssetBundleManager::Instance().Load(name, engine::assets::AssetKind::Figure,
                                                            ASSETPATH::HERO_ASSET);
    if (!asset || !asset->fromBundle) return "no figure " + name;
    std::string error;
    return engine::figure::SkeletonData::Parse(asset->bytes, &error) ? std::string() : name + ": " + error;
  };
  for (const auto& [id, hero] : data.dicHeroDesc) EXPECT_EQ(figureOf(CUtils::GetHeroSkeletonId(*hero)), "") << id;
  for (const auto& [id, enemy] : data.dicEnemyDesc)
    EXPECT_EQ(figureOf(CUtils::GetHeroSkeletonId(enemy->nRarity, 0, enemy->nDesignId, 0, true)), "") << id;
  EXPECT_EQ(figureOf("ZodoRuza"), "");  // the companion on the figure of hero 728

  EXPECT_TRUE(data.dicMainQuestData.Contains("M0"));
  EXPECT_FALSE(data.userRankUpdata.empty());
  EXPECT_FALSE(data.heroRankUpdata.empty());
  for (const char* key : {"WORLD_OPEN", "INFINITY_OPEN", "SKY_ARENA_HP", "RANKING_TIME", "SPECIAL1_TIME",
                          "SPECIAL2_TIME", "BLACK_MARKET1_TIME", "BLACK_MARKET2_TIME", "BLACK_MARKET3_TIME",
                          "BLACK_MARKET4_TIME", "MAZE_TIME", "TRANS_COST_1", "TRANS_COST_2"})
    EXPECT_TRUE(data.dicZLSetting.Contains(key)) << key;
  for (int level = 20; level <= 25; ++level) {
    const auto* price = data.dicItemPriceData.Find("OPTION_UPGRADE_COST_" + std::to_string(level));
    ASSERT_NE(price, nullptr) << level;
    EXPECT_EQ(std::count((*price)->strServerCode.begin(), (*price)->strServerCode.end(), '|'), 3) << level;
  }

  // Every item a sample account holds opens a full detail: an item has its item-info row (whose
  // where-to-get fills the detail's list for the card packs, which the guild war gives), its
  // title and its description; hero pieces share the pieces' own title and description.
  std::set<std::string> held;
  for (const auto& file : fs::directory_iterator(sandbox::DefaultDataDir() / "accounts")) {
    json account;
    try {
      account = json::parse(SampleFileText(file.path()));
    } catch (const json::exception& e) {
      ADD_FAILURE() << file.path() << ": " << e.what();
      continue;
    }
    const json items = account.value("user_data", json::object()).value("itemList", json::array());
    for (const json& item : items)
      if (item.contains("ITEM_ID") && item["ITEM_ID"].is_string()) held.insert(item["ITEM_ID"].get<std::string>());
  }
  for (const char* pack : {"P21", "P22", "P23"})
    if (held.count(pack)) {
      const auto* row = data.dicItemInfoData.Find(std::stoi(pack + 1));
      ASSERT_TRUE(row && *row) << pack;
      EXPECT_FALSE((*row)->dropInfoList.empty()) << pack;
    }
  EXPECT_TRUE(held.count("P21")) << "no sample account holds a card pack";
  for (const std::string& code : held) {
    ASSERT_GE(code.size(), 2u) << code;
    if (code[0] == 'J') continue;  // pieces: the hero's name in the pieces' own title
    ASSERT_EQ(code[0], 'P') << code;
    const int id = std::stoi(code.substr(1));
    const auto* row = data.dicItemInfoData.Find(id);
    EXPECT_TRUE(row && *row) << "no item-info row for " << code;
    for (const char* kind : {"ITEM_TITLE_", "ITEM_DESC_"})
      EXPECT_TRUE(engine::ui::Localization::Exists(kind + code)) << kind << code;
  }
  for (const char* key : {"ITEM_TITLE_J", "ITEM_DESC_J"}) EXPECT_TRUE(engine::ui::Localization::Exists(key)) << key;
}

TEST_F(SampleDataLoad, EachLocaleHasItsTextsAndBadWords) {
  struct Case {
    const char* locale;
    const char* bad;
    const char* clean;
    const char* heroName;
  } cases[] = {
      {"EN_US", "you are an IDIOT", "good morning", "Aria"},
      {"KO_KR", "\xEC\x9D\xB4 \xEB\xB0\x94\xEB\xB3\xB4\xEC\x95\xBC",
       "\xEC\x95\x88\xEB\x85\x95\xED\x95\x98\xEC\x84\xB8\xEC\x9A\x94",
       "\xEC\x95\x84\xEB\xA6\xAC\xEC\x95\x84"},  // "이 바보야", "안녕하세요", "아리아"
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    CAssetBundleManager::Instance().UnLoadAll();
    DownloadEverything(c.locale);  // the second round comes from the download cache
    ASSERT_TRUE(LoadFor(c.locale)) << log_;
    EXPECT_FALSE(CUtils::CheckBadWord(c.bad, false));
    EXPECT_TRUE(CUtils::CheckBadWord(c.clean, false));
    EXPECT_FALSE(CUtils::CheckBadWord("admin", true));  // the nickname list
    EXPECT_EQ((*CGameManager::Instance().GameData().dicHeroDesc.Find(429))->strName, c.heroName);
    for (const char* key : kCodeKeys) EXPECT_TRUE(engine::ui::Localization::Exists(key)) << key;
    for (const auto& [id, hero] : CGameManager::Instance().GameData().dicHeroDesc)
      EXPECT_EQ(hero->strName.rfind("HERO_NAME_", 0), std::string::npos) << "no name for hero " << id;
  }
}

}  // namespace
