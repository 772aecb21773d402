// Small reads the battle controller's files share: whether a unit still stands in the fight,
// and the battle status kept on the game manager.
#pragma once

#include "battle/unit/CAIBaseScript.h"
#include "data/game/CGameManager.h"

namespace controller_common {

inline bool IsAlive(const CAIBaseScript* u) { return u && u->State() != AIState::Die; }
inline GameStatus Status() { return CGameManager::Instance().m_gameStatus; }
inline void SetStatus(GameStatus s) { CGameManager::Instance().m_gameStatus = s; }

}  // namespace controller_common
