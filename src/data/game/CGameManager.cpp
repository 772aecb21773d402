#include "data/game/CGameManager.h"

#include <algorithm>

namespace {
// Clamps to lo..hi the way the game does: below lo gives lo, else above hi gives hi (so a
// range whose hi is below lo gives hi for every value from lo up).
int ClampGame(int v, int lo, int hi) {
  if (v < lo) return lo;
  if (v > hi) return hi;
  return v;
}
}  // namespace

CGameManager::CGameManager() : m_gameData(std::make_shared<CGameData>()) {}

void CGameManager::Awake() {
  CSingletonGameObj::Awake();
  m_currentStageDrops.clear();
}

int CGameManager::Setting(const std::string& key, int fallback) const {
  const std::int32_t* v = m_gameData->dicZLSetting.Find(key);
  return v ? *v : fallback;
}

int CGameManager::InfinityLevel() const { return ClampGame(m_nInfinityLevel, 1, Setting("INFINITY_OPEN")); }

void CGameManager::SetInfinityLevel(int level) { m_nInfinityLevel = ClampGame(level, 1, Setting("INFINITY_OPEN")); }

int CGameManager::GetMaxRegion() const { return Setting("WORLD_OPEN"); }

int CGameManager::CurrentNormalRegion() const { return ClampGame(m_nCurrentNormalStageId / 1000, 1, GetMaxRegion()); }

int CGameManager::CurrentHardRegion() const {
  return ClampGame(m_nCurrentHardStageId / 1000 - 100, 1, std::min(m_nCurrentNormalStageId / 1000 - 1, GetMaxRegion()));
}

int CGameManager::ClearHardRegion() const { return ClampGame(m_nCurrentHardStageId / 1000 - 101, 0, GetMaxRegion()); }

int CGameManager::CurrentHellRegion() const {
  return ClampGame(m_nCurrentHellStageId / 1000 - 200, 1, std::min(m_nCurrentHardStageId / 1000 - 1, GetMaxRegion()));
}

int CGameManager::ClearHellRegion() const { return ClampGame(m_nCurrentHellStageId / 1000 - 201, 0, GetMaxRegion()); }
