// The revenge popup's page (the common popup's menu REVENGE), opened from a battle mail: the
// revenge opens the pillage panel against the attacker while no shield holds them, and the
// replay reads the raid's replay text (PvpReplayText) and starts the replay battle through
// CGameManager::PVPReplayStart. A damaged or missing replay only toasts.
#pragma once

#include <cstdint>
#include <string>

#include "core/ui/PopupMenuPanels.h"
#include "engine/objects/Component.h"

namespace modes {

class RevengeDetail : public engine::Component, public popupmenu::IRevengePanel {
  ENGINE_COMPONENT(RevengeDetail, engine::Component)
 public:
  static void Bind(engine::ClassBinder<RevengeDetail>& b);
  static void Register();

  void SetRevengeData(std::int64_t targetUserId, std::int64_t messageId, int shieldTime,
                      const std::string& replayData) override;
  void OnClickRevenge();
  void OnClickReplay();
  void OnClickClose();

  bool isRevenge() const { return m_isRevenge; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  std::int64_t m_nTargetUserId = 0;
  std::int64_t m_nMessageId = 0;
  bool m_isRevenge = false;
  std::string m_strReplayData;
};

}  // namespace modes
