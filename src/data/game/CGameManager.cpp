/*
 * Loads the static tables and answers questions that depend on them, alongside scene changes and
 * device events. ReloadData resets lobby-to-battle fields, installs an empty CGameData, refreshes
 * the checksum list, then gives the table loader callbacks that fetch, check and decode each text.
 * The level and region getters clamp stored ids against limits from the settings table in that
 * same store, so their answers can change after a reload. Pausing and quitting both report through
 * DataHooks::focusListener.
 */
#include "data/game/CGameManager.h"

#include <algorithm>

#include "core/assets/CAssetBundleManager.h"
#include "core/assets/ZLSettings.h"
#include "core/fade/Initiate.h"
#include "core/ui/LoadingUI.h"
#include "data/game/DataHooks.h"
#include "data/rules/CUtils.h"
#include "data/tables/TableLoad.h"
#include "engine/application/Device.h"
#include "engine/application/Engine.h"
#include "engine/application/Log.h"
#include "engine/crypto/TableEnvelope.h"
#include "engine/settings/StoredSettings.h"
#include "engine/ui/Localization.h"

namespace {
// Clamps to lo..hi the way the game does: below lo gives lo, else above hi gives hi (so a
// range whose hi is below lo gives hi for every value from lo up).
int ClampGame(int v, int lo, int hi) {
  // The order of the tests matters when hi is below lo: for 1..0, 0 gives 1 and 5 gives 0.
  // std::clamp is undefined for such a range.
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
}  // namespace

CGameManager::CGameManager() : m_gameData(std::make_shared<CGameData>()) {}

void CGameManager::Awake() {
  CSingletonGameObj::Awake();
  m_currentStageDrops.clear();
  SetScreenTimeout();
}

void CGameManager::SetScreenTimeout() {
  engine::Device::SetScreenNeverSleeps(engine::StoredSettings::Current().GetInt("SCREEN_SAVE", 0) == 1);
}

void CGameManager::OnApplicationPause(bool paused) {
  if (const auto& listener = DataHooks::Current().focusListener) listener(!paused);
}

engine::Routine CGameManager::ExitGame() {
  if (const auto& listener = DataHooks::Current().focusListener) listener(false);
  co_await engine::WaitSeconds(0.5f);
  if (engine::Engine* e = engine::Engine::Current()) e->Quit();
}

void CGameManager::LoadScene(const std::string& strSceneName, bool isLoading) {
  if (!isLoading) {
    // The direct path leaves m_strNextScene as it was.
    Initiate::Fade(strSceneName, engine::Color::Black(), 2.0f, 2.0f);
    return;
  }
  m_strNextScene = strSceneName;
  LoadingUI::Instance().Show();
  Initiate::Fade("LoadingScene", engine::Color::Black(), 10.0f, 100.0f);
}

int CGameManager::Setting(const std::string& key, int fallback) const {
  const std::int32_t* v = m_gameData->dicZLSetting.Find(key);
  return v ? *v : fallback;
}

// Clamped on reading too, since the field is public and starts at 0, which reads as 1.
int CGameManager::InfinityLevel() const { return ClampGame(m_nInfinityLevel, 1, Setting("INFINITY_OPEN")); }

void CGameManager::SetInfinityLevel(int level) { m_nInfinityLevel = ClampGame(level, 1, Setting("INFINITY_OPEN")); }

int CGameManager::GetMaxRegion() const { return Setting("WORLD_OPEN"); }

// The thousands of a stage id are its region: 3021 gives 3, and the initial 0 is raised to 1.
int CGameManager::CurrentNormalRegion() const { return ClampGame(m_nCurrentNormalStageId / 1000, 1, GetMaxRegion()); }

int CGameManager::CurrentHardRegion() const {
  // Hard ids count regions from 101, and the result is also capped at one below the normal region:
  // hard 103012 gives 3, but with normal stage 3021 the cap makes it 2.
  return ClampGame(m_nCurrentHardStageId / 1000 - 100, 1, std::min(m_nCurrentNormalStageId / 1000 - 1, GetMaxRegion()));
}

// One less than the id's own region, with 0 allowed: 103012 gives 2 and 101012 gives 0.
int CGameManager::ClearHardRegion() const { return ClampGame(m_nCurrentHardStageId / 1000 - 101, 0, GetMaxRegion()); }

int CGameManager::CurrentHellRegion() const {
  return ClampGame(m_nCurrentHellStageId / 1000 - 200, 1, std::min(m_nCurrentHardStageId / 1000 - 1, GetMaxRegion()));
}

int CGameManager::ClearHellRegion() const { return ClampGame(m_nCurrentHellStageId / 1000 - 201, 0, GetMaxRegion()); }

// ---------------------------------------------------------------------------------------------
// Static tables

void CGameManager::DataCheckerLoad() {
  // Emptied before the lookup, so a missing "patch" asset leaves no entries from an earlier load.
  m_data = OrderedMap<std::string, std::string>();
  const auto text = CAssetBundleManager::Instance().LoadText("patch", ASSETPATH::ZLDATA);
  if (!text) return;
  for (auto& [name, sum] : engine::crypto::ParseChecksumList(*text)) m_data.Set(name, sum);
}

bool CGameManager::ReloadData() {
  m_isStageAuto = false;
  m_nStageAutoMax = 0;
  m_nStageAutoCount = 0;
  m_isStageAutoStamina = false;
  m_isStageAutoLose = true;
  m_nCurrentNormalStageId = 0;
  m_nCurrentHardStageId = 0;
  m_nNextMenu = LobbyMenu::MAIN;
  m_gameStatus = GameStatus::LOBBY;
  m_strNextScene.clear();
  m_nCurrentDoor = 1;
  m_isFriendRequest = false;
  m_isGameTipPopup = false;
  m_nFirstClearStageId = 0;
  m_nLastStageId = 0;
  m_nLastStageLevel = StageLevel::NORMAL;
  m_nMemoryChapter = 0;
  m_nMemoryStageLevel = StageLevel::NORMAL;

  // A new store replaces the old one, so references taken from GameData() before this point do not
  // see the reloaded tables.
  m_gameData = std::make_shared<CGameData>();
  DataCheckerLoad();

  const CAssetBundleManager& assets = CAssetBundleManager::Instance();
  const std::string key = ZLSettings::Instance().mainKey;
  tables::TableSource source;
  // The callback borrows the local key by reference, so source must not be used after this method
  // returns.
  source.body = [this, &assets, &key](std::string_view name, bool testChecksum) -> std::optional<std::string> {
    const std::string tableName(name);
    const auto text = assets.LoadText(tableName, ASSETPATH::ZLDATA);
    if (!text) {
      engine::log::Warning("table " + tableName + ": no such asset");
      return std::nullopt;
    }
    if (testChecksum) {
      // The sum is taken over the text as stored, before decoding, and compared only when the
      // loader asks for it and the list names the table.
      if (const std::string* expected = m_data.Find(tableName); expected && CUtils::MD5(*text) != *expected) {
        engine::log::Warning("table " + tableName + ": checksum does not match the patch list");
        return std::nullopt;
      }
    }
    // Any decoding, cipher or check failure fails the table: a table never loads silently empty.
    engine::crypto::TableRows rows;
    const auto result = engine::crypto::DecodeTable(*text, key, &rows);
    if (!result.ok()) {
      engine::log::Warning("table " + tableName + ": " + result.message);
      return std::nullopt;
    }
    return rows.body();
  };
  source.plainText = [&assets](std::string_view name) { return assets.LoadText(std::string(name), ASSETPATH::ZLDATA); };
  auto& settings = engine::StoredSettings::Current();
  // A stored locale takes precedence over the device's.
  source.localeCode = CUtils::GetLocalizationPostFix(settings.HasKey("ZL_Locale") ? settings.GetString("ZL_Locale")
                                                                                  : CUtils::GetDeviceLocale());
  source.localize = [](std::string_view k) { return engine::ui::Localization::Get(k); };
  // The new store is already in place, so a false result does not bring the previous tables back.
  return tables::LoadTables(*m_gameData, source);
}
