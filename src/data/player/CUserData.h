// The client's copy of the player's account: one plain singleton kept for the whole run.
// Answers that carry "user_data" update it; screens and rule functions read it in place.
#pragma once

#include "core/base/CSingleton.h"
#include "data/player/UserInfo.h"

class CUserData : public CSingleton<CUserData> {
 public:
  UserInfo userInfoData;

  // A copy of the whole account record.
  UserInfo UserInfoData() const { return userInfoData; }
  // True once per log-in that carried "LOGIN_STATUS"; reading clears it.
  bool IsFirstLogin() {
    const bool first = m_isFirstLogin;
    m_isFirstLogin = false;
    return first;
  }
  int NHeroVersion() const { return m_nHeroVersion; }

  // Adds stamina credited by the local stamina timer (the caller caps it).
  void SetUserStaminaByLocalTimer(int nStamina) { userInfoData.nCurrentStamina += nStamina; }

  bool m_isFirstLogin = false;
  int m_nHeroVersion = 0;
};
